// The fixture of the Graph class tests: graphs built through the session, and short forms of
// the calls the tests make most.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "arg_list.hpp"
#include "graph_session.hpp"
#include "zdyn/zdyn_host.hpp"
#include "zkhost/zkhost.hpp"

namespace zktest {

inline constexpr const char* kVertexClass = "zelkor.internal.container.graph.Vertex";
inline constexpr const char* kEdgeClass = "zelkor.internal.container.graph.Edge";

// Success when f raises VertexIDOutOfRange(value, next, largest), largest being the largest ID
// that the memory the process has left allows: some figure that every machine running this
// suite reaches (a million vertices) but none beyond 4,000,000,000. The figure moves as other
// processes allocate; the library's own tests fix it and name it exactly.
template <class F>
::testing::AssertionResult refusedBeyondMemory(F&& f, std::int64_t value, std::int64_t next) {
  const auto raised = caughtGraphError(std::forward<F>(f));
  if (!raised) return ::testing::AssertionFailure() << "no graph error";
  const std::string text = describeMessage(*raised);
  const std::vector<resource_core::MessageArgument>& arguments = raised->arguments;
  if (raised->messageId != "VertexIDOutOfRange" || arguments.size() != 3 ||
      arguments[0].which() != 0 || arguments[1].which() != 0 || arguments[2].which() != 0) {
    return ::testing::AssertionFailure() << "raised " << text;
  }
  const auto argument = [&](std::size_t k) { return boost::get<std::int64_t>(arguments[k]); };
  if (argument(0) != value || argument(1) != next || argument(2) <= 1000000 ||
      argument(2) >= 4000000000LL) {
    return ::testing::AssertionFailure() << "raised " << text << ", expected (" << value << ", "
                                         << next << ", a bound above 1000000 and below 4000000000)";
  }
  return ::testing::AssertionSuccess();
}

class GraphClassTest : public GraphSessionTest {
 protected:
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

  // One refused call of a table: method(argument) on the graph raises the error id with
  // exactly these arguments.
  struct RefusedCall {
    const char* name;
    const zkhost::Array* graph;
    const char* method;
    zkhost::Array argument;
    const char* id;
    std::vector<ErrorArg> expected;
  };
  template <std::size_t N>
  static void expectRefusals(const RefusedCall (&cases)[N]) {
    for (const RefusedCall& c : cases) {
      SCOPED_TRACE(c.name);
      EXPECT_TRUE(
          raisesGraphErrorWith([&] { call1(*c.graph, c.method, {c.argument}); }, c.id, c.expected));
    }
  }
};

// The fixture of tests on one small graph `g`: directed, with the vertices 0, 1 and 2 and the
// edges 0->1 and 1->2.
class PathOfThreeTest : public GraphClassTest {
 protected:
  void SetUp() override {
    GraphClassTest::SetUp();
    g = graphWithEdges(true, {{0, 1}, {1, 2}});
  }
  void TearDown() override {
    g.reset();
    GraphClassTest::TearDown();
  }

  zkhost::Array g;
};

}  // namespace zktest
