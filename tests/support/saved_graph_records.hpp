// The host structs that saving writes and loading reads, built in place for tests: vertex and
// edge record rows and the saved graph around them; and the edges of a save read back.
//
//   savedGraph(props, vertexRecords({{id, value, nullptr}}), edgeRecords({}), logicalScalar(true))
#pragma once

#include <initializer_list>
#include <ostream>
#include <vector>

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

// One edge record of a save as tests compare it: its ends, its value, and the field "x" of its
// user data (a struct with that field), -1 when it has none.
struct SavedEdge {
  double source;
  double target;
  double value;
  double datum;
  friend bool operator==(const SavedEdge& a, const SavedEdge& b) {
    return a.source == b.source && a.target == b.target && a.value == b.value && a.datum == b.datum;
  }
  friend std::ostream& operator<<(std::ostream& out, const SavedEdge& e) {
    return out << "{" << e.source << "->" << e.target << " value " << e.value << " datum "
               << e.datum << "}";
  }
};

// The edge records of a saved graph, in record order: each edge as it is stored, parallel edges
// apart.
inline std::vector<SavedEdge> savedEdgesOf(zkhost::ArrayRef saved) {
  const vxArray* edges = zkhost::fieldOf(saved, "edata");
  std::vector<SavedEdge> answer;
  const vxIndex count = vxGetNumberOfElements(edges);
  for (vxIndex k = 0; k < count; ++k) {
    const vxArray* props = zkhost::fieldOf(edges, "props", k);
    answer.push_back({zkhost::toDouble(zkhost::fieldOf(edges, "source", k)),
                      zkhost::toDouble(zkhost::fieldOf(edges, "target", k)),
                      zkhost::toDouble(zkhost::fieldOf(edges, "value", k)),
                      vxIsEmpty(props) ? -1.0 : zkhost::toDouble(zkhost::fieldOf(props, "x"))});
  }
  return answer;
}

}  // namespace zktest
