// Graph.vertex and Graph.edge: Vertex and Edge objects for IDs and ID rows. Unless a case says
// otherwise the graph is directed with the vertices 0, 1 and 2 and the edges 0->1 and 1->2.
#include <limits>
#include <string>
#include <vector>

#include "graph_class_fixture.hpp"

namespace {

using zkhost::Array;
using zkhost::doubleRow;
using zkhost::doubleScalar;
using zkhost::string;
using zktest::kEdgeClass;
using zktest::kVertexClass;

class GraphPartsTest : public zktest::PathOfThreeTest {
 protected:
  static void expectObjects(const Array& objects, const char* className, vxSize count) {
    EXPECT_EQ(zkhost::className(objects), className);
    EXPECT_EQ(zkhost::dimensions(objects), (std::vector<vxSize>{1, count}));
    for (vxIndex i = 0; i < count; ++i) EXPECT_TRUE(omGetArrayElement(objects.get(), i));
  }
};

TEST_F(GraphPartsTest, VertexAnswersOneObjectPerId) {
  struct Case {
    const char* name;
    Array ids;
    std::vector<double> expectedIds;
  };
  const Case cases[] = {
      {"one double", doubleScalar(1), {1}},
      {"a row", doubleRow({2, 0, 2}), {2, 0, 2}},
      {"uint32", zkhost::uint32Row({1}), {1}},
      {"int32 column", zkhost::numericMatrix(vxINT32_CLASS, {{0}, {2}}), {0, 2}},
      {"uint64", zkhost::uint64Scalar(2), {2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Array objects = call1(g, "vertex", {c.ids});
    expectObjects(objects, kVertexClass, c.expectedIds.size());
    for (vxIndex i = 0; i < c.expectedIds.size(); ++i) {
      Array one = call1(g, "vertex", {doubleScalar(c.expectedIds[i])});
      EXPECT_EQ(number(one, "ID"), c.expectedIds[i]);
    }
  }
}

TEST_F(GraphPartsTest, EdgeAnswersOneObjectPerRow) {
  struct Case {
    const char* name;
    Array rows;
    vxSize count;
  };
  const Case cases[] = {
      {"one row", doubleRow({0, 1}), 1},
      {"two rows", zkhost::uint32Matrix({{1, 2}, {0, 1}}), 2},
      {"a third column is not read", zkhost::doubleMatrix({{0, 1, 9}}), 1},
      {"no rows", zkhost::emptyDouble(0, 2), 0},
      {"no rows, no columns, any class", zkhost::zeros(vxCHAR_CLASS, {0, 0}), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    expectObjects(call1(g, "edge", {c.rows}), kEdgeClass, c.count);
  }
  Array edge = call1(g, "edge", {doubleRow({1, 2})});
  EXPECT_EQ(number(edge, "SourceID"), 1);
  EXPECT_EQ(number(edge, "TargetID"), 2);
}

TEST_F(GraphPartsTest, VertexAndEdgeRefuseWhatNamesNoPart) {
  Array empty = newGraph(true);
  Array noEdges = graphWithVertices(true, 3);
  const RefusedCall cases[] = {
      {"vertex of nothing", &g, "vertex", zkhost::emptyDouble(), "EmptyVertexID", {}},
      {"vertex beyond the range", &g, "vertex", doubleScalar(7), "VertexIDOutOfRange", {7, 0, 2}},
      {"vertex of a fraction past the range",
       &g,
       "vertex",
       doubleScalar(3.9),
       "VertexIDOutOfRange",
       {3, 0, 2}},
      {"vertex of a negative int32",
       &g,
       "vertex",
       zkhost::numericScalar(vxINT32_CLASS, -1),
       "VertexIDOutOfRange",
       {-1, 0, 2}},
      {"vertex of 2^32",
       &g,
       "vertex",
       doubleScalar(4294967296.0),
       "VertexIDOutOfRange",
       {4294967296LL, 0, 2}},
      {"vertex of int16",
       &g,
       "vertex",
       zkhost::numericScalar(vxINT16_CLASS, 1),
       "PartIdMustBeNumeric",
       {"int16"}},
      {"vertex of a text", &g, "vertex", string("a"), "PartIdMustBeNumeric", {"char"}},
      {"vertex without vertices", &empty, "vertex", doubleScalar(0), "EmptyGraph", {}},
      {"edge without such edge", &g, "edge", doubleRow({0, 2}), "DullGraph", {0, 2}},
      {"edge without any edge", &noEdges, "edge", doubleRow({0, 2}), "EmptyGraph", {}},
      {"edge without vertices", &empty, "edge", doubleRow({0, 1}), "EmptyGraph", {}},
      {"edge beyond the range", &g, "edge", doubleRow({0, 5}), "BadEdgeVertex", {0, 5, 0, 2}},
      {"edge from a negative ID",
       &g,
       "edge",
       zkhost::numericRow(vxINT32_CLASS, {-1, 1}),
       "BadEdgeVertex",
       {-1, 1, 0, 2}},
      {"edge of NaN",
       &g,
       "edge",
       doubleRow({std::numeric_limits<double>::quiet_NaN(), 1}),
       "BadVertexIDType",
       {"double"}},
      {"edge of a logical row",
       &g,
       "edge",
       zkhost::logicalRow({true, false}),
       "PartIdMustBeNumeric",
       {"logical"}},
      {"edge of a column",
       &g,
       "edge",
       zkhost::doubleMatrix({{0}, {1}}),
       "PartIdMustBeMatrix",
       {2, 2, 1}},
      {"edge of a scalar", &g, "edge", doubleScalar(0), "PartIdMustBeMatrix", {2, 1, 1}},
  };
  expectRefusals(cases);
}

TEST_F(GraphPartsTest, AFailureAfterSomeObjectsWereMadeLeavesNoneBehind) {
  EXPECT_GRAPH_ERROR(call1(g, "vertex", {doubleRow({0, 1, 9})}), "VertexIDOutOfRange", 9, 0, 2);
  EXPECT_GRAPH_ERROR(call1(g, "edge", {zkhost::doubleMatrix({{0, 1}, {1, 2}, {2, 0}})}),
                     "DullGraph", 2, 0);
  session().call(g, "removeVertex", 0, {doubleScalar(1)});
  EXPECT_GRAPH_ERROR(call1(g, "vertex", {doubleRow({0, 1})}), "BadVertexID", 1);
}

// Parts share the graph's storage: they stay usable after their Graph object is gone.
TEST_F(GraphPartsTest, PartsOutliveTheirGraphObject) {
  Array vertex = call1(g, "vertex", {doubleScalar(1)});
  Array edge = call1(g, "edge", {doubleRow({1, 2})});
  g.reset();
  EXPECT_EQ(number(vertex, "ID"), 1);
  EXPECT_EQ(number(vertex, "OutEdgeCount"), 1);
  EXPECT_EQ(number(edge, "SourceID"), 1);
  EXPECT_EQ(number(edge, "TargetID"), 2);
  session().set(edge, "Value", doubleScalar(4.5));
  EXPECT_EQ(number(edge, "Value"), 4.5);
}

}  // namespace
