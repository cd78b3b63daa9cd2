// Graph.topologicalSort, Graph.depthFirstTraverse and Graph.shortestPaths through the host.
#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "cx/except.hpp"
#include "graph_class_fixture.hpp"

namespace {

using zkhost::Array;
using zkhost::doubleRow;
using zkhost::doubleScalar;
using zktest::GraphClassTest;

// Builds small graphs through the host fixture, calls a traversal method on them and compares the
// answer or the refusal. Sort answers are judged by the relative positions of an edge's two ends,
// since several orders can be valid, while depth-first answers are compared as exact ID lists.
// Each test makes its own graphs, so none relies on a graph another test has changed.
class GraphTraversalsTest : public GraphClassTest {};

// Every edge u->v has v before u in the answer (the order the graph's search finishes them).
TEST_F(GraphTraversalsTest, TopologicalSortListsEveryVertexAfterTheVerticesItLeadsTo) {
  // The same edges as in the graph below, kept as pairs for the loop; change both lists together.
  const std::vector<std::pair<double, double>> edges = {{0, 1}, {1, 2}, {0, 3}, {3, 2}, {4, 0}};
  Array g = graphWithEdges(true, {{0, 1}, {1, 2}, {0, 3}, {3, 2}, {4, 0}});
  Array order = call1(g, "topologicalSort");
  EXPECT_EQ(zkhost::dimensions(order), (std::vector<vxSize>{5, 1}));
  const std::vector<double> ids = idsOf(order);
  // Index of an ID in the answer. With 2, 1, 3, 0, 4 the edge 4->0 gives 3 < 4 and passes;
  // swapping 1 and 3 passes too, because no edge joins them.
  auto position = [&](double id) { return std::find(ids.begin(), ids.end(), id) - ids.begin(); };
  for (const auto& [u, v] : edges) {
    SCOPED_TRACE(std::to_string(u) + "->" + std::to_string(v));
    EXPECT_LT(position(v), position(u));
  }
}

TEST_F(GraphTraversalsTest, TopologicalSortOfAGraphWithoutVerticesIsEmpty) {
  EXPECT_EQ(zkhost::dimensions(call1(newGraph(true), "topologicalSort")),
            (std::vector<vxSize>{0, 1}));
}

TEST_F(GraphTraversalsTest, TopologicalSortRefusesUndirectedAndCyclicGraphs) {
  EXPECT_GRAPH_ERROR(call1(graphWithEdges(false, {{0, 1}}), "topologicalSort"),
                     "UndirectedTopoSort");
  // Direction matters even with nothing to sort: an empty undirected graph is refused, not
  // answered with a 0-by-1 array.
  EXPECT_GRAPH_ERROR(call1(newGraph(false), "topologicalSort"), "UndirectedTopoSort");
  // The search's own error leaves unconverted.
  Array cyclic = graphWithEdges(true, {{0, 1}, {1, 0}});
  // Handlers are tried in order, so the one for graph errors must come first, or a graph error
  // that is also a std::exception would reach the text comparison.
  try {
    call1(cyclic, "topologicalSort");
    ADD_FAILURE() << "a cyclic graph was sorted";
  } catch (const cx::except::IMsgIDException& e) {
    ADD_FAILURE() << "a graph error: " << zktest::describeMessage(e.messageObject());
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "The graph must be a DAG.");
  }
}

TEST_F(GraphTraversalsTest, DepthFirstTraverseAnswersTheVerticesEachStartReaches) {
  // Nothing leads to vertex 3, so the start at 0 must not list it although 3 shares the target 1.
  Array g = graphWithEdges(true, {{0, 1}, {1, 2}, {3, 1}});
  Array one = call1(g, "depthFirstTraverse", {doubleScalar(0)});
  EXPECT_EQ(idsOf(one), (std::vector<double>{0, 1, 2}));
  Array fromTwo = call1(g, "depthFirstTraverse", {zkhost::uint32Scalar(2)});
  EXPECT_EQ(idsOf(fromTwo), (std::vector<double>{2}));

  // Several starts give a column cell in the order asked. The searches are independent: vertex 2
  // appears under start 3 and again under its own.
  Array several = call1(g, "depthFirstTraverse", {doubleRow({3, 2})});
  ASSERT_EQ(zkhost::className(several), "cell");
  EXPECT_EQ(zkhost::dimensions(several), (std::vector<vxSize>{2, 1}));
  EXPECT_EQ(idsOf(zkhost::cellAt(several, 0)), (std::vector<double>{3, 1, 2}));
  EXPECT_EQ(idsOf(zkhost::cellAt(several, 1)), (std::vector<double>{2}));
}

TEST_F(GraphTraversalsTest, DepthFirstTraverseWithoutStartsAnswersNothing) {
  Array g = graphWithEdges(true, {{0, 1}});
  // An empty list gives no array at all, whatever its class; only a text with characters is
  // refused, as the next test shows.
  EXPECT_FALSE(call1(g, "depthFirstTraverse", {zkhost::emptyDouble()}));
  EXPECT_FALSE(call1(g, "depthFirstTraverse", {zkhost::zeros(vxCHAR_CLASS, {0, 0})}));
}

TEST_F(GraphTraversalsTest, DepthFirstTraverseRefusesStartsThatNameNoVertex) {
  Array g = graphWithEdges(true, {{0, 1}});
  Array empty = newGraph(true);
  struct Case {
    const char* name;
    const Array* graph;
    Array starts;
    const char* id;
    std::vector<zktest::ErrorArg> expected;
  };
  // The range arguments are the ID as read, then the lowest and highest ID of the graph: 2.5 is
  // cut to 2, which is past 1, hence 2, 0, 1.
  const Case cases[] = {
      {"no vertices", &empty, doubleScalar(0), "EmptyGraph", {}},
      {"beyond the range", &g, doubleScalar(4), "VertexIDOutOfRange", {4, 0, 1}},
      {"an ID class IDs cannot have",
       &g,
       zkhost::numericScalar(vxUINT8_CLASS, 0),
       "PartIdMustBeNumeric",
       {"uint8"}},
      // No start is read from a text: it is refused rather than answered from no list.
      {"a text", &g, zkhost::string("a"), "PartIdMustBeNumeric", {"char"}},
      {"texts", &g, zkhost::string("ab"), "PartIdMustBeNumeric", {"char"}},
      {"a struct", &g, zkhost::structScalar({}), "PartIdMustBeNumeric", {"struct"}},
      {"a fraction past the range", &g, doubleScalar(2.5), "VertexIDOutOfRange", {2, 0, 1}},
      {"NaN",
       &g,
       doubleScalar(std::numeric_limits<double>::quiet_NaN()),
       "BadVertexIDType",
       {"double"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(zktest::raisesGraphErrorWith(
        [&] { call1(*c.graph, "depthFirstTraverse", {c.starts}); }, c.id, c.expected));
  }
}

TEST_F(GraphTraversalsTest, ShortestPathsChangesNothingAndAnswersNothing) {
  Array g = graphWithEdges(true, {{0, 1}});
  EXPECT_FALSE(call1(g, "shortestPaths", {zkhost::string("dijkstra")}));
  EXPECT_EQ(number(g, "VertexCount"), 2);
  EXPECT_EQ(number(g, "EdgeCount"), 1);
}

}  // namespace
