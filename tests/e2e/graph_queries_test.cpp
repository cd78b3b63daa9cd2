// Graph.isVertex, Graph.isEdge and Graph.removeVertex through the host. Unless a case says
// otherwise the graph is directed with the vertices 0, 1 and 2 and the edges 0->1 and 1->2.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "graph_class_fixture.hpp"

namespace {

using zkhost::Array;
using zkhost::doubleRow;
using zkhost::doubleScalar;
using zkhost::string;
using zktest::argList;
using zktest::argsOf;

// Most cases use the g of the base fixture; the removal tables build a new graph for each row,
// since a removal would carry over into the next row.
class GraphQueriesTest : public zktest::PathOfThreeTest {
 protected:
  // Flattens the logical result into doubles, so tables can write 1 and 0. The shape is lost here,
  // and a test that cares about it has to check the array itself. A wrong class is reported
  // without stopping the comparison of the values.
  std::vector<double> answers(const char* method, const Array& ids) {
    Array out = call1(g, method, {ids});
    EXPECT_EQ(zkhost::className(out), "logical");
    return values(out);
  }
};

TEST_F(GraphQueriesTest, IsVertexAnswersEveryIdAndRangesAreNoError) {
  // Leaves a gap below the largest ID, so the rows can tell a removed ID (1) from one that was
  // never given out (5).
  session().call(g, "removeVertex", 0, {doubleScalar(1)});
  struct Case {
    const char* name;
    Array ids;
    std::vector<double> expected;
  };
  // Answers come in the order of the IDs: for 2, 1, 5, 0 they are 1, 0, 0, 1, because only 2 and 0
  // are live. An ID past the range is a plain 0 here, whereas isEdge raises an error for it.
  const Case cases[] = {
      {"a live ID", doubleScalar(0), {1}},
      {"a removed ID", doubleScalar(1), {0}},
      {"an ID beyond the range", doubleScalar(5), {0}},
      {"the largest ID value", zkhost::uint64Scalar(4294967295u), {0}},
      {"a row of each", doubleRow({2, 1, 5, 0}), {1, 0, 0, 1}},
      {"uint32 IDs", zkhost::uint32Row({2, 0}), {1, 1}},
      {"int32 IDs", zkhost::numericRow(vxINT32_CLASS, {0, 2}), {1, 1}},
      {"no IDs", zkhost::emptyDouble(0, 1), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Array out = call1(g, "isVertex", {c.ids});
    // The answer is a column even for a row of IDs: four IDs give 4-by-1, and none gives 0-by-1.
    EXPECT_EQ(zkhost::dimensions(out), (std::vector<vxSize>{c.expected.size(), 1}));
    EXPECT_EQ(answers("isVertex", c.ids), c.expected);
  }
}

TEST_F(GraphQueriesTest, IsEdgeAnswersEachPairOfRowsOrColumns) {
  struct Case {
    const char* name;
    Array pairs;
    std::vector<double> expected;
  };
  // The shape decides how pairs are read. The 2-by-3 matrix is read down its columns as 0->1, 1->2
  // and 2->0, giving 1, 1, 0. The 1-by-3 row is read as the single pair 0->1, and its trailing 2
  // is ignored.
  const Case cases[] = {
      {"a row pair", doubleRow({0, 1}), {1}},
      {"the reverse", doubleRow({1, 0}), {0}},
      {"rows of an N-by-2 matrix", zkhost::doubleMatrix({{0, 1}, {1, 2}, {0, 2}}), {1, 1, 0}},
      {"columns of a 2-by-N matrix", zkhost::uint32Matrix({{0, 1, 2}, {1, 2, 0}}), {1, 1, 0}},
      {"an odd last element is not read", doubleRow({0, 1, 2}), {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(answers("isEdge", c.pairs), c.expected);
  }
  // The same reversed pair that gives 0 in the directed table is found here, because an undirected
  // edge has no direction.
  Array undirected = graphWithEdges(false, {{0, 1}});
  EXPECT_TRUE(hasEdge(undirected, 1, 0));
}

TEST_F(GraphQueriesTest, IsVertexAndIsEdgeRefuseWhatNamesNoVertex) {
  Array empty = newGraph(true);
  // The rows also fix the order of the checks: on the empty graph a double raises EmptyGraph, but
  // text raises BadVertexIDType, so the type is checked first. The range arguments are the refused
  // ID, then the lowest and highest allowed. isEdge stops at the largest ID, 2, while isVertex
  // accepts up to 4294967295. The fraction -1.5 is reported as -1, cut toward zero.
  const RefusedCall cases[] = {
      {"isVertex without vertices", &empty, "isVertex", doubleScalar(0), "EmptyGraph", {}},
      {"isEdge without vertices", &empty, "isEdge", doubleRow({0, 0}), "EmptyGraph", {}},
      {"isVertex with int64",
       &g,
       "isVertex",
       zkhost::numericScalar(vxINT64_CLASS, 1),
       "PartIdMustBeNumeric",
       {"int64"}},
      {"isEdge with int64",
       &g,
       "isEdge",
       zkhost::numericRow(vxINT64_CLASS, {0, 1}),
       "PartIdMustBeNumeric",
       {"int64"}},
      {"isVertex with single",
       &g,
       "isVertex",
       zkhost::numericScalar(vxSINGLE_CLASS, 1),
       "PartIdMustBeNumeric",
       {"single"}},
      {"isVertex with text", &g, "isVertex", string("a"), "BadVertexIDType", {"char"}},
      {"isVertex with text on an empty graph",
       &empty,
       "isVertex",
       string("a"),
       "BadVertexIDType",
       {"char"}},
      {"isEdge with a logical",
       &g,
       "isEdge",
       zkhost::logicalRow({true, false}),
       "BadVertexIDType",
       {"logical"}},
      {"isEdge beyond the range", &g, "isEdge", doubleRow({0, 7}), "VertexIDOutOfRange", {7, 0, 2}},
      {"isVertex with a negative ID",
       &g,
       "isVertex",
       doubleScalar(-1),
       "VertexIDOutOfRange",
       {-1, 0, 4294967295LL}},
      {"isVertex with a negative fraction",
       &g,
       "isVertex",
       doubleScalar(-1.5),
       "VertexIDOutOfRange",
       {-1, 0, 4294967295LL}},
      {"isEdge with NaN",
       &g,
       "isEdge",
       doubleRow({0, std::numeric_limits<double>::quiet_NaN()}),
       "BadVertexIDType",
       {"double"}},
  };
  expectRefusals(cases);
}

TEST_F(GraphQueriesTest, IsEdgeOfARemovedVertexRaisesBadVertexId) {
  session().call(g, "removeVertex", 0, {doubleScalar(1)});
  // ID 1 still lies within 0 to 2, so the error is BadVertexID and not VertexIDOutOfRange.
  EXPECT_GRAPH_ERROR(call1(g, "isEdge", {doubleRow({1, 2})}), "BadVertexID", 1);
  // Both ends are live, so this is answered; removing vertex 1 does not join its neighbours 0 and
  // 2.
  EXPECT_EQ(answers("isEdge", doubleRow({0, 2})), (std::vector<double>{0}));
}

// --- removeVertex -------------------------------------------------------------------------------

TEST_F(GraphQueriesTest, RemoveVertexTakesIdsOrVertexObjectsWithTheirEdges) {
  struct Case {
    const char* name;
    bool byObject;
    std::vector<double> ids;
    std::vector<double> liveAfter;  // isVertex of 0, 1, 2
    double edgesAfter;
  };
  // The edge counts follow from the path: vertex 1 touches both edges, so none is left, while
  // vertex 2 touches only 1->2, so 0->1 stays.
  const Case cases[] = {
      {"the middle vertex", false, {1}, {1, 0, 1}, 0}, {"an end vertex", false, {2}, {1, 1, 0}, 1},
      {"two by ID", false, {0, 2}, {0, 1, 0}, 0},      {"one by object", true, {1}, {1, 0, 1}, 0},
      {"two by object", true, {2, 0}, {0, 1, 0}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Array graph = graphWithEdges(true, {{0, 1}, {1, 2}});
    Array ids = doubleRow(c.ids);
    Array argument = c.byObject ? call1(graph, "vertex", {ids}) : ids.sharedCopy();
    const std::vector<Array> out = session().call(graph, "removeVertex", 0, {argument});
    // Even with no outputs requested the returned vector has a first slot, or at(0) would throw;
    // that slot must hold no array.
    EXPECT_FALSE(out.at(0));
    EXPECT_EQ(values(call1(graph, "isVertex", {doubleRow({0, 1, 2})})), c.liveAfter);
    EXPECT_EQ(number(graph, "EdgeCount"), c.edgesAfter);
  }
}

TEST_F(GraphQueriesTest, RemoveVertexRefusesWhatNamesNoVertexAndKeepsEarlierRemovals) {
  struct Case {
    const char* name;
    Array ids;
    const char* id;
    std::vector<zktest::ErrorArg> expected;
    // This count shows whether the call failed before any removal (3) or after the first one (2).
    double verticesAfter;
  };
  // IDs are converted and range-checked before anything is removed, so {0, 5} fails with vertex 0
  // still there. A repeat passes that stage: with {1, 1} the first 1 is removed, the second finds
  // it gone, and two vertices remain. {1, 1.5} does the same, since 1.5 is cut to 1.
  const Case cases[] = {
      {"an empty argument", zkhost::emptyDouble(), "RemoveEmptyVertex", {}, 3},
      {"a text", string("a"), "BadVertexIDType", {"char"}, 3},
      {"a cell", zkhost::cellRow({doubleScalar(1)}), "BadVertexIDType", {"cell"}, 3},
      {"an ID beyond the range", doubleScalar(5), "VertexIDOutOfRange", {5, 0, 2}, 3},
      {"IDs are all read first", doubleRow({0, 5}), "VertexIDOutOfRange", {5, 0, 2}, 3},
      {"a fraction past the range", doubleScalar(3.5), "VertexIDOutOfRange", {3, 0, 2}, 3},
      {"NaN",
       doubleRow({0, std::numeric_limits<double>::quiet_NaN()}),
       "BadVertexIDType",
       {"double"},
       3},
      {"a repeated ID", doubleRow({1, 1}), "BadVertexID", {1}, 2},
      {"an ID repeated once truncated", doubleRow({1, 1.5}), "BadVertexID", {1}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Array graph = graphWithEdges(true, {{0, 1}, {1, 2}});
    EXPECT_TRUE(zktest::raisesGraphErrorWith(
        [&] { session().call(graph, "removeVertex", 0, {c.ids}); }, c.id, c.expected));
    EXPECT_EQ(number(graph, "VertexCount"), c.verticesAfter);
  }
}

TEST_F(GraphQueriesTest, RemoveVertexOfTheLastVerticesLeavesAGraphThatIsEmpty) {
  session().call(g, "removeVertex", 0, {doubleRow({0, 1, 2})});
  EXPECT_EQ(number(g, "VertexCount"), 0);
  // Emptiness is reported ahead of the ID, so 0 raises EmptyGraph although it names a removed
  // vertex.
  EXPECT_GRAPH_ERROR(session().call(g, "removeVertex", 0, {doubleScalar(0)}), "EmptyGraph");
}

TEST_F(GraphQueriesTest, RemoveVertexRefusesAVertexObjectWithoutAVertex) {
  // Creates two Vertex elements directly instead of through the graph's vertex method, so neither
  // refers to a vertex. The array is not empty, which keeps this case apart from
  // RemoveEmptyVertex.
  Array hollow(omCreateZDYNMatrix(1, 2, session().findClass("Vertex")->getNameID()));
  EXPECT_GRAPH_ERROR(session().call(g, "removeVertex", 0, {hollow}), "NoVertexData");
  EXPECT_EQ(number(g, "VertexCount"), 3);
}

TEST_F(GraphQueriesTest, RemoveVertexOfAVertexObjectWhoseVertexIsGoneNamesItsId) {
  // The object has to be fetched while vertex 1 exists; it keeps its ID after the removal, which
  // is how the error can name 1.
  Array v1 = call1(g, "vertex", {doubleScalar(1)});
  session().call(g, "removeVertex", 0, {doubleScalar(1)});
  EXPECT_GRAPH_ERROR(session().call(g, "removeVertex", 0, {v1}), "BadVertexID", 1);
}

}  // namespace
