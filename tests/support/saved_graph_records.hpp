// The host structs that saving writes and loading reads, built in place for tests: vertex and
// edge record rows and the saved graph around them.
//
//   savedGraph(props, vertexRecords({{id, value, nullptr}}), edgeRecords({}), logicalScalar(true))
#pragma once

#include <initializer_list>

#include "zkhost/zkhost.hpp"

namespace zktest {

// A 1-by-N struct of vertex records ("id", "value", "props"), one row per element.
inline zkhost::Array vertexRecords(
    std::initializer_list<std::initializer_list<zkhost::ArrayRef>> elements) {
  return zkhost::structRow({"id", "value", "props"}, elements);
}

// A 1-by-N struct of edge records ("source", "target", "value", "props").
inline zkhost::Array edgeRecords(
    std::initializer_list<std::initializer_list<zkhost::ArrayRef>> elements) {
  return zkhost::structRow({"source", "target", "value", "props"}, elements);
}

// A saved graph; a null field stands for one that was never set.
inline zkhost::Array savedGraph(zkhost::ArrayRef props, zkhost::ArrayRef vdata,
                                zkhost::ArrayRef edata, zkhost::ArrayRef directed) {
  return zkhost::structScalar(
      {{"props", props}, {"vdata", vdata}, {"edata", edata}, {"directed", directed}});
}

}  // namespace zktest
