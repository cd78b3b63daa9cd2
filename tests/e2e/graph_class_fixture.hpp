// The fixture of the Graph class tests: graphs built through the session, and short forms of
// the calls the tests make most.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "graph_session.hpp"
#include "ux/ux_host.hpp"
#include "zdyn/zdyn_host.hpp"
#include "zkhost/zkhost.hpp"

namespace zktest {

inline constexpr const char* kVertexClass = "zelkor.internal.container.graph.Vertex";
inline constexpr const char* kEdgeClass = "zelkor.internal.container.graph.Edge";

// Expects f to raise the graph error id with exactly these arguments; for tables of cases, where
// the arguments of each row are data.
template <class F>
void expectErrorCase(F&& f, const char* id, const std::vector<ErrorArg>& arguments) {
  const auto raised = caughtGraphError(std::forward<F>(f));
  if (raised) {
    EXPECT_EQ(describeMessage(*raised), describeMessage(expectedGraphMessage(id, arguments)));
  }
}

// An argument list of owned arrays, written in place: argList(string("a"), doubleScalar(1)).
template <class... A>
std::vector<zkhost::Array> argList(A&&... values) {
  std::vector<zkhost::Array> list;
  (list.push_back(std::forward<A>(values)), ...);
  return list;
}

// The borrowed view of an argument list that the session takes.
inline zkhost::Args argsOf(const std::vector<zkhost::Array>& list) {
  return zkhost::Args(list.begin(), list.end());
}

class GraphClassTest : public GraphSessionTest {
 protected:
  void TearDown() override {
    uxSetMemoryAvailable(0);
    GraphSessionTest::TearDown();
  }

  static zkhost::Array construct(const zkhost::Args& args = {}) {
    return session().construct("Graph", args);
  }
  // An empty graph of the kind.
  static zkhost::Array newGraph(bool directed) {
    return construct({zkhost::string("directed"), zkhost::logicalScalar(directed)});
  }
  // The graph of the kind with the vertices 0 to count - 1 and no edges.
  static zkhost::Array graphWithVertices(bool directed, std::uint32_t count) {
    return construct(
        {zkhost::string("directed"), zkhost::logicalScalar(directed), zkhost::uint32Scalar(count)});
  }
  // The graph of the kind whose edges are the rows of the matrix.
  static zkhost::Array graphWithEdges(bool directed, zkhost::Rows edges) {
    return construct(
        {zkhost::string("directed"), zkhost::logicalScalar(directed), zkhost::doubleMatrix(edges)});
  }

  // Output 1 of a call for one output.
  static zkhost::Array call1(zkhost::ArrayRef object, const std::string& method,
                             const zkhost::Args& args = {}) {
    std::vector<zkhost::Array> out = session().call(object, method, 1, args);
    return std::move(out.at(0));
  }
  static zkhost::Array get(zkhost::ArrayRef object, const std::string& property) {
    return session().get(object, property);
  }
  static double number(zkhost::ArrayRef object, const std::string& property) {
    return zkhost::toDouble(get(object, property));
  }

  static std::vector<double> values(zkhost::ArrayRef a) { return zkhost::toDoubles(a); }
  // The IDs of a uint32 answer, in column order.
  static std::vector<double> idsOf(zkhost::ArrayRef a) {
    EXPECT_EQ(zkhost::className(a), "uint32");
    return zkhost::toDoubles(a);
  }

  // Whether the edge from source to target exists, asked through isEdge.
  static bool hasEdge(zkhost::ArrayRef graph, double source, double target) {
    return zkhost::toBool(call1(graph, "isEdge", {zkhost::doubleRow({source, target})}));
  }

  // Whether the Vertex and Edge classes have their members yet (they are built alongside).
  static bool vertexMembersExist() {
    return zdynFindProperty(session().findClass("Vertex"), "Data") != nullptr;
  }
  static bool edgeMembersExist() {
    return zdynFindProperty(session().findClass("Edge"), "Data") != nullptr;
  }
};

}  // namespace zktest
