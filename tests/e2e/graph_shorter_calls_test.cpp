// Graph methods called with fewer inputs than their signatures declare, as scripts may call
// them: what a left-out input means where the method defines it, else a refusal.
#include <vector>

#include "graph_class_fixture.hpp"

namespace {

using zkhost::Array;
using zkhost::doubleScalar;
using zktest::GraphClassTest;

class GraphShorterCallsTest : public GraphClassTest {};

TEST_F(GraphShorterCallsTest, AMethodWithoutItsVertexIdsIsRefused) {
  Array g = graphWithEdges(true, {{0, 1}, {1, 2}});
  struct Case {
    const char* method;
    std::vector<Array> args;
  };
  const Case cases[] = {
      {"addEdge", zktest::argList()},
      {"addEdge", zktest::argList(doubleScalar(0))},
      {"isVertex", zktest::argList()},
      {"isEdge", zktest::argList()},
      {"vertex", zktest::argList()},
      {"edge", zktest::argList()},
      {"depthFirstTraverse", zktest::argList()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.method) + " with " + std::to_string(c.args.size()) + " inputs");
    EXPECT_GRAPH_ERROR(session().call(g, c.method, 1, zktest::argsOf(c.args)), "EmptyVertexID");
    EXPECT_EQ(number(g, "VertexCount"), 3);
    EXPECT_EQ(number(g, "EdgeCount"), 2);
  }
}

TEST_F(GraphShorterCallsTest, RemoveVertexWithoutInputAndShortestPathsWithoutTextDoNothing) {
  Array g = graphWithEdges(true, {{0, 1}});
  EXPECT_FALSE(session().call(g, "removeVertex", 0)[0]);
  EXPECT_FALSE(session().call(g, "shortestPaths", 1)[0]);
  EXPECT_EQ(number(g, "VertexCount"), 2);
  EXPECT_EQ(number(g, "EdgeCount"), 1);
}

}  // namespace
