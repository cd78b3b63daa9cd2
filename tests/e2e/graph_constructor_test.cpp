// Constructing Graph objects through the host: the option "directed", the positional arguments
// and the refusals, in the order the checks run.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "graph_class_fixture.hpp"
#include "saved_graph_records.hpp"

namespace {

using zkhost::Array;
using zkhost::doubleScalar;
using zkhost::logicalScalar;
using zkhost::string;
using zktest::argList;
using zktest::argsOf;
using zktest::GraphClassTest;

// Adds only sample data to the base fixture. No graph is kept between steps, because building one
// is itself what these tests check.
class GraphConstructorTest : public GraphClassTest {
 protected:
  // Makes a new struct on each call. The tests compare by content, so a graph's data can be
  // checked against a second call.
  static Array data() { return zkhost::structScalar({{"name", string("s")}}); }
};

// Arguments that build a graph, and what it holds.
TEST_F(GraphConstructorTest, BuildsTheGraphItsArgumentsDescribe) {
  struct Case {
    const char* name;
    std::vector<Array> args;
    bool directed;
    double vertices;
    double edges;
  };
  // Without a logical value the graph is undirected, with or without the option name. A matrix
  // with two rows and three columns holds one edge per column: {0, 1, 4} over {1, 2, 0} gives 0 to
  // 1, 1 to 2 and 4 to 0, so three edges and the five vertices 0 to 4. A double scalar is a count
  // here, cut from 2.9 to 2, whereas addVertex takes one as a value.
  Case cases[] = {
      {"no arguments", argList(), false, 0, 0},
      {"directed true", argList(string("directed"), logicalScalar(true)), true, 0, 0},
      {"option name in capitals", argList(string("DIRECTED"), logicalScalar(true)), true, 0, 0},
      {"option name in mixed case", argList(string("Directed"), logicalScalar(true)), true, 0, 0},
      {"directed false", argList(string("directed"), logicalScalar(false)), false, 0, 0},
      {"option without value", argList(string("directed")), false, 0, 0},
      {"the later option wins",
       argList(string("directed"), logicalScalar(true), string("directed"), logicalScalar(false)),
       false, 0, 0},
      {"a count", argList(string("directed"), logicalScalar(false), doubleScalar(5)), false, 5, 0},
      {"a fractional count truncates",
       argList(string("directed"), logicalScalar(false), doubleScalar(2.9)), false, 2, 0},
      {"a count of an integer class",
       argList(string("directed"), logicalScalar(true), zkhost::numericScalar(vxINT8_CLASS, 4)),
       true, 4, 0},
      {"a count of zero", argList(string("directed"), logicalScalar(true), doubleScalar(0)), true,
       0, 0},
      {"the option after the positional argument",
       argList(doubleScalar(3), string("directed"), logicalScalar(true)), true, 3, 0},
      {"three positional arguments are not used",
       argList(doubleScalar(1), doubleScalar(2), doubleScalar(3), string("directed")), false, 0, 0},
      {"an edge matrix",
       argList(string("directed"), logicalScalar(true), zkhost::doubleMatrix({{0, 1}, {1, 2}})),
       true, 3, 2},
      {"a 2-by-N edge matrix",
       argList(string("directed"), logicalScalar(true),
               zkhost::uint32Matrix({{0, 1, 4}, {1, 2, 0}})),
       true, 5, 3},
      {"an int32 edge matrix",
       argList(string("directed"), logicalScalar(false),
               zkhost::numericMatrix(vxINT32_CLASS, {{3, 1}})),
       false, 4, 1},
      {"an empty edge matrix",
       argList(string("directed"), logicalScalar(true), zkhost::emptyDouble(0, 2)), true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Array g = construct(argsOf(c.args));
    EXPECT_EQ(zkhost::className(g), "zelkor.internal.container.graph.Graph");
    EXPECT_EQ(zkhost::toBool(get(g, "IsDirected")), c.directed);
    // In the edge matrix cases this is the largest ID plus one, including IDs that no edge uses:
    // the single edge 3, 1 makes four vertices, with 0 and 2 unconnected.
    EXPECT_EQ(number(g, "VertexCount"), c.vertices);
    EXPECT_EQ(number(g, "EdgeCount"), c.edges);
  }
}

TEST_F(GraphConstructorTest, AnEdgeMatrixGivesTheVerticesUpToItsLargestIdAndItsEdges) {
  Array g = graphWithEdges(true, {{0, 1}, {1, 2}});
  EXPECT_EQ(number(g, "MinID"), 0);
  EXPECT_EQ(number(g, "MaxID"), 2);
  EXPECT_TRUE(hasEdge(g, 0, 1));
  EXPECT_TRUE(hasEdge(g, 1, 2));
  // The graph is directed, so the edge from 0 to 1 must not answer for the opposite direction.
  EXPECT_FALSE(hasEdge(g, 1, 0));
}

TEST_F(GraphConstructorTest, AStructOrAnObjectAloneBecomesTheGraphsData) {
  Array other = newGraph(false);
  // The second candidate is itself a Graph. It must be stored as data like the struct, not copied
  // as a graph or read as a description of one.
  const Array candidates[] = {data(), other.sharedCopy()};
  for (const Array& value : candidates) {
    SCOPED_TRACE(zkhost::describe(value));
    Array g = construct({string("directed"), logicalScalar(true), value});
    // Data alone describes no vertices. A struct turns into vertex data only when a count stands
    // beside it.
    EXPECT_EQ(number(g, "VertexCount"), 0);
    Array held = get(g, "Data");
    EXPECT_TRUE(vxArraysEqual(held.get(), value.get())) << zkhost::describe(held);
  }
}

TEST_F(GraphConstructorTest, WithoutDataTheGraphHoldsNone) {
  // Covers no arguments, the option alone and a count. None of these has a struct or object to
  // store, and Data then reads as empty.
  Array graphs[] = {construct(), newGraph(true), graphWithVertices(false, 2)};
  for (const Array& g : graphs) EXPECT_TRUE(vxIsEmpty(get(g, "Data").get()));
}

TEST_F(GraphConstructorTest, AStructBesideACountIsTheDataOfEveryNewVertex) {
  // The two positional arguments are told apart by class, so either order must build the same
  // graph.
  for (bool structFirst : {true, false}) {
    SCOPED_TRACE(structFirst ? "struct first" : "count first");
    Array g = structFirst
                  ? construct({string("directed"), logicalScalar(true), data(), doubleScalar(3)})
                  : construct({string("directed"), logicalScalar(true), doubleScalar(3), data()});
    EXPECT_EQ(number(g, "VertexCount"), 3);
    EXPECT_EQ(number(g, "EdgeCount"), 0);
    // The one struct is repeated for the three vertices instead of going to the first alone.
    for (double id : {0.0, 1.0, 2.0}) {
      Array vertex = call1(g, "vertex", {doubleScalar(id)});
      EXPECT_TRUE(vxArraysEqual(get(vertex, "Data").get(), data().get()));
    }
  }
}

TEST_F(GraphConstructorTest, AStructBesideAnEdgeMatrixIsTheDataOfTheEdges) {
  // A row of two numbers is an edge matrix with one edge, not a count, so the struct goes to the
  // edge from 0 to 1. The vertex count of 2 follows from its largest ID.
  Array g = construct({string("directed"), logicalScalar(true), data(), zkhost::doubleRow({0, 1})});
  EXPECT_EQ(number(g, "VertexCount"), 2);
  EXPECT_EQ(number(g, "EdgeCount"), 1);
  EXPECT_TRUE(hasEdge(g, 0, 1));
  Array edge = call1(g, "edge", {zkhost::doubleRow({0, 1})});
  EXPECT_TRUE(vxArraysEqual(get(edge, "Data").get(), data().get()));
}

// Rows of the matrix that repeat their ends are parallel edges, each carrying the element of the
// struct array for its own row.
TEST_F(GraphConstructorTest, EachEdgeOfTheMatrixGetsTheElementForItsRow) {
  for (const bool directed : {true, false}) {
    SCOPED_TRACE(directed ? "directed" : "undirected");
    const Array data =
        zkhost::structRow({"x"}, {{doubleScalar(1)}, {doubleScalar(2)}, {doubleScalar(3)}});
    // Three rows pair up with three elements. The first two rows have the same ends, so merging
    // them would lose x = 2 or shift x = 3 away from the self-loop at 1.
    Array g = construct({string("directed"), logicalScalar(directed), data,
                         zkhost::doubleMatrix({{0, 1}, {0, 1}, {1, 1}})});
    // The save is read because a lookup by ends would name only the first of the parallel edges.
    // The third number in each record is the value, 0 here since the constructor was given none.
    EXPECT_EQ(zktest::savedEdgesOf(get(g, "SerializedGraph")),
              (std::vector<zktest::SavedEdge>{{0, 1, 0, 1}, {0, 1, 0, 2}, {1, 1, 0, 3}}));
  }
}

// Refusals, each with the error of the check that runs first.
TEST_F(GraphConstructorTest, RefusesArgumentsItCannotBuildFrom) {
  struct Case {
    const char* name;
    std::vector<Array> args;
    const char* id;
    std::vector<zktest::ErrorArg> expected;
  };
  Array object = newGraph(false);
  // The message text that the three UnexpectedArgType cases share, kept in one place because it is
  // compared in full.
  const std::string kinds = "numeric scalar, 2xN matrix or a structure";
  // The 1 in the UnexpectedArgType cases counts positional arguments with the option pair left
  // out, though the value is third in the call. In "the scan before the count" there are five
  // arguments, one too many, but the empty char array among them is reported first, so options are
  // scanned before arguments are counted. A numeric 1 is not accepted as true for the option.
  Case cases[] = {
      {"a count without the option", argList(doubleScalar(5)), "NoDirection", {"Graph"}},
      {"a struct without the option", argList(data()), "NoDirection", {"Graph"}},
      {"two numbers",
       argList(string("directed"), logicalScalar(true), doubleScalar(3), doubleScalar(4)),
       "MissingUserData",
       {"Graph", 4}},
      {"an object beside a number",
       argList(string("directed"), logicalScalar(true), object.sharedCopy(), doubleScalar(3)),
       "MissingUserData",
       {"Graph", 4}},
      {"two structs",
       argList(string("directed"), logicalScalar(true), data(), data()),
       "MissingVertexEdgeData",
       {"Graph", 4}},
      {"a text that is no option",
       argList(string("directed"), logicalScalar(true), string("edges")),
       "UnexpectedArgType",
       {1, "Graph", kinds, "char"}},
      {"a logical positional",
       argList(string("directed"), logicalScalar(true), logicalScalar(true)),
       "UnexpectedArgType",
       {1, "Graph", kinds, "logical"}},
      {"a cell positional",
       argList(string("directed"), logicalScalar(true), zkhost::cellRow({})),
       "UnexpectedArgType",
       {1, "Graph", kinds, "cell"}},
      {"a numeric option value",
       argList(string("directed"), doubleScalar(1)),
       "LogicalMustBeLogical",
       {"double"}},
      {"a logical row as option value",
       argList(string("directed"), zkhost::logicalRow({true, false})),
       "LogicalMustBeScalar",
       {2}},
      {"five arguments",
       argList(doubleScalar(1), doubleScalar(2), doubleScalar(3), doubleScalar(4), doubleScalar(5)),
       "WrongNumberConstructorArgs",
       {"Graph", "0 to 4", 5}},
      {"the scan before the count",
       argList(doubleScalar(1), doubleScalar(2), zkhost::zeros(vxCHAR_CLASS, {0, 0}),
               doubleScalar(4), doubleScalar(5)),
       "StringMustBeVector",
       {2, 0, 0}},
      {"a three-dimensional edge matrix",
       argList(string("directed"), logicalScalar(true), zkhost::zeros(vxDOUBLE_CLASS, {2, 2, 2})),
       "InitMatrixWrongDims",
       {"Edge", "edge vector", 2, 3}},
      {"a square edge matrix of three",
       argList(string("directed"), logicalScalar(true), zkhost::zeros(vxDOUBLE_CLASS, {3, 3})),
       "InitMatrixWrongShape",
       {"Edge", "edge vector", "2", "N", 3, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The graph is constructed inside the lambda so that its error reaches the check. The
    // arguments are compared along with the name, since several cases share an error and differ
    // only in those.
    EXPECT_TRUE(zktest::raisesGraphErrorWith([&] { construct(argsOf(c.args)); }, c.id, c.expected));
  }
}

}  // namespace
