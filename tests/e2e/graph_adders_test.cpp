// Graph.addEdge and Graph.addVertex through the host. Unless a case says otherwise the graph is
// directed with the vertices 0, 1 and 2 and no edges.
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "graph_class_fixture.hpp"
#include "interp/interp_host.hpp"
#include "saved_graph_records.hpp"

namespace {

using zkhost::Array;
using zkhost::doubleRow;
using zkhost::doubleScalar;
using zkhost::string;
using zktest::argList;
using zktest::argsOf;
using zktest::GraphClassTest;

// As an ID it has no integer part to name in a range error, so the refusal expected for it is
// BadVertexIDType with the class name.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Holds a fresh three-vertex graph per test. Tests that only expect refusals share g across their
// cases, while table tests whose calls succeed build a graph per case so that counts and new IDs
// start from the same state.
class GraphAddersTest : public GraphClassTest {
 protected:
  // The base is set up before g is built, and TearDown runs in the reverse order, so g is released
  // while the base fixture is still up.
  void SetUp() override {
    GraphClassTest::SetUp();
    g = graphWithVertices(true, 3);
  }
  void TearDown() override {
    g.reset();
    GraphClassTest::TearDown();
  }
  // The number in field x is what tells one datum from another. Saved edge records are compared by
  // it as well, with -1 standing for an edge that has no datum.
  static Array datum(double x) { return zkhost::structScalar({{"x", doubleScalar(x)}}); }

  // Calls through this handle change the graph itself, so a count read from g after a call shows
  // what that call did.
  Array g;
};

// --- addEdge ------------------------------------------------------------------------------------

TEST_F(GraphAddersTest, AddEdgeAnswersThePairsItAdded) {
  struct Case {
    const char* name;
    std::vector<Array> args;
    std::vector<double> answer;  // column order of the N-by-2 answer
  };
  // Answers are read down the columns, sources first and then targets. One source 0 with targets 1
  // and 2 gives the rows (0,1) and (0,2), hence 0, 0, 1, 2; a single end is repeated to the length
  // of the other list.
  const Case cases[] = {
      {"one pair", argList(doubleScalar(0), doubleScalar(1)), {0, 1}},
      {"two pairs", argList(doubleRow({0, 1}), doubleRow({1, 2})), {0, 1, 1, 2}},
      {"one source, two targets", argList(doubleScalar(0), doubleRow({1, 2})), {0, 0, 1, 2}},
      {"two sources, one target",
       argList(zkhost::uint32Row({2, 1}), zkhost::uint32Scalar(0)),
       {2, 1, 0, 0}},
      {"int32 and uint64 IDs",
       argList(zkhost::numericScalar(vxINT32_CLASS, 2), zkhost::uint64Scalar(2)),
       {2, 2}},
      {"a source and no target", argList(doubleScalar(0), zkhost::emptyDouble(1, 0)), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Array graph = graphWithVertices(true, 3);
    Array added = call1(graph, "addEdge", argsOf(c.args));
    EXPECT_EQ(zkhost::className(added), "uint32");
    // The row count is half the number of values. With no pairs added the answer is still 0-by-2
    // and not 0-by-0, so callers can index its two columns.
    EXPECT_EQ(zkhost::dimensions(added), (std::vector<vxSize>{c.answer.size() / 2, 2}));
    EXPECT_EQ(values(added), c.answer);
    EXPECT_EQ(number(graph, "EdgeCount"), static_cast<double>(c.answer.size() / 2));
  }
}

TEST_F(GraphAddersTest, AddEdgeStoresTheValueAndDataInEitherOrder) {
  Array data = datum(1);
  // The class of an option decides its role: the number is the value and the struct the datum,
  // whichever comes first. Both orders must therefore leave the same edge behind.
  const std::vector<Array> orders[] = {argList(data.sharedCopy(), doubleScalar(2.5)),
                                       argList(doubleScalar(2.5), data.sharedCopy())};
  for (const std::vector<Array>& optional : orders) {
    Array graph = graphWithVertices(true, 2);
    std::vector<Array> args = argList(doubleScalar(0), doubleScalar(1));
    for (const Array& a : optional) args.push_back(a.sharedCopy());
    EXPECT_EQ(values(call1(graph, "addEdge", argsOf(args))), (std::vector<double>{0, 1}));
    EXPECT_EQ(number(graph, "EdgeCount"), 1);
    // The two-element row names an edge by its ends, source first. It is unambiguous here because
    // the graph holds a single edge.
    Array edge = call1(graph, "edge", {doubleRow({0, 1})});
    EXPECT_EQ(number(edge, "Value"), 2.5);
    EXPECT_TRUE(vxArraysEqual(get(edge, "Data").get(), data.get()));
  }
}

// Every form of addEdge stores the value and datum it is given on the edge it adds, beside older
// edges between the same ends, which keep theirs; Edge objects made by ends name the oldest.
// Read back from a save, which records each edge as it is stored.
TEST_F(GraphAddersTest, EachNewEdgeKeepsTheValueAndDataItWasAddedWith) {
  using zktest::SavedEdge;
  using Add = std::function<void(zkhost::ArrayRef graph)>;
  // Drops the answer of addEdge, since these cases are judged only by what the graph saves. The
  // case table captures this lambda by reference, so it must be declared before the table and
  // outlive it.
  const auto add = [](zkhost::ArrayRef graph, zkhost::Args args) { call1(graph, "addEdge", args); };
  struct Case {
    const char* name;
    Add calls;
    std::vector<SavedEdge> edges;
  };
  // Expected records are source, target, value and the x of the datum, in the order the edges were
  // added. An edge given no value is saved with 0 and one given no datum with -1, so {0, 1, 0, -1}
  // after {0, 1, 4, 1} shows that nothing is carried over from the older parallel edge.
  const Case cases[] = {
      {"a value, then another",
       [&](zkhost::ArrayRef graph) {
         add(graph, {doubleScalar(0), doubleScalar(1), doubleScalar(2.5)});
         add(graph, {doubleScalar(0), doubleScalar(1), doubleScalar(7)});
       },
       {{0, 1, 2.5, -1}, {0, 1, 7, -1}}},
      {"a value and a datum, then neither",
       [&](zkhost::ArrayRef graph) {
         add(graph, {doubleScalar(0), doubleScalar(1), doubleScalar(4), datum(1)});
         add(graph, {doubleScalar(0), doubleScalar(1)});
       },
       {{0, 1, 4, 1}, {0, 1, 0, -1}}},
      {"neither, then a datum and a value",
       [&](zkhost::ArrayRef graph) {
         add(graph, {doubleScalar(0), doubleScalar(1)});
         add(graph, {doubleScalar(0), doubleScalar(1), datum(2), doubleScalar(6)});
       },
       {{0, 1, 0, -1}, {0, 1, 6, 2}}},
      {"one call, one value and datum for every edge",
       [&](zkhost::ArrayRef graph) {
         add(graph, {doubleRow({0, 0}), doubleRow({1, 1}), doubleScalar(3), datum(5)});
       },
       {{0, 1, 3, 5}, {0, 1, 3, 5}}},
      {"one call, a value and a datum per edge",
       [&](zkhost::ArrayRef graph) {
         // Values and data of the same length as the pairs are dealt out by position: the first
         // edge gets 5 and x = 1, the second 6 and x = 2. A scalar, as in the case above, goes to
         // both edges instead.
         add(graph, {doubleRow({0, 0}), doubleRow({1, 1}), doubleRow({5, 6}),
                     zkhost::structRow({"x"}, {{doubleScalar(1)}, {doubleScalar(2)}})});
       },
       {{0, 1, 5, 1}, {0, 1, 6, 2}}},
      {"one source, a value per edge",
       [&](zkhost::ArrayRef graph) {
         // The lone source is spread over the two targets first, which makes two edges and so
         // calls for two values.
         add(graph, {doubleScalar(0), doubleRow({1, 1}), doubleRow({5, 6})});
       },
       {{0, 1, 5, -1}, {0, 1, 6, -1}}},
      {"the reverse direction",
       [&](zkhost::ArrayRef graph) {
         add(graph, {doubleScalar(0), doubleScalar(1), doubleScalar(1)});
         add(graph, {doubleScalar(1), doubleScalar(0), doubleScalar(2)});
       },
       {{0, 1, 1, -1}, {1, 0, 2, -1}}},
      {"self-loops",
       [&](zkhost::ArrayRef graph) {
         add(graph, {doubleScalar(2), doubleScalar(2), doubleScalar(1), datum(1)});
         add(graph, {doubleScalar(2), doubleScalar(2), datum(2), doubleScalar(2)});
       },
       {{2, 2, 1, 1}, {2, 2, 2, 2}}},
  };
  // Undirected graphs must save the same records, including the ends in the order they were given:
  // the reverse case expects {1, 0, 2, -1} there too, not a record turned round to 0, 1.
  for (const bool directed : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(directed ? "directed: " : "undirected: ") + c.name);
      Array graph = graphWithVertices(directed, 3);
      c.calls(graph);
      EXPECT_EQ(zktest::savedEdgesOf(get(graph, "SerializedGraph")), c.edges);
      // By its ends, the first edge added.
      const SavedEdge& first = c.edges.front();
      // In the undirected reverse case both edges join 0 and 1, so this lookup has two candidates
      // and must still settle on the first, with value 1.
      Array edge = call1(graph, "edge", {doubleRow({first.source, first.target})});
      EXPECT_EQ(number(edge, "Value"), first.value);
      const Array named = get(edge, "Data");
      // Emptiness is tested first because an edge without a datum has no field x to read. The -1
      // matches the marker used in the expected records.
      EXPECT_EQ(vxIsEmpty(named.get()) ? -1.0 : zkhost::toDouble(zkhost::fieldOf(named, "x")),
                first.datum);
    }
  }
}

TEST_F(GraphAddersTest, AddEdgeTakesTheIdsOfVertexObjects) {
  Array v0 = call1(g, "vertex", {doubleScalar(0)});
  // One Vertex object array can stand for several vertices. Its IDs 1 and 2 are the two targets,
  // and the single source v0 is repeated for them.
  Array v12 = call1(g, "vertex", {doubleRow({1, 2})});
  EXPECT_EQ(values(call1(g, "addEdge", {v0, v12})), (std::vector<double>{0, 0, 1, 2}));
  // A vertex of another graph is taken by its ID in this one.
  Array other = graphWithVertices(false, 3);
  // The other graph is undirected and separate from g, yet only the number 2 counts: the new edge
  // runs from vertex 2 of g to vertex 0.
  Array foreign = call1(other, "vertex", {doubleScalar(2)});
  EXPECT_EQ(values(call1(g, "addEdge", {foreign, v0})), (std::vector<double>{2, 0}));
}

TEST_F(GraphAddersTest, AddEdgeRefusesBadEndsAndOptions) {
  struct Case {
    const char* name;
    std::vector<Array> args;
    const char* id;
    std::vector<zktest::ErrorArg> expected;
  };
  Array s = datum(1);
  Array t = datum(2);
  // The expected lists are the arguments of the error message. For VertexIDOutOfRange they are the
  // refused ID, then the smallest and largest valid ones, so {7, 0, 2}. For option errors the
  // first number is the position in the call, counted from 1 with both ends included, and for
  // ValueCountWrong it is the count given before the count needed, as in {2, 3}.
  const Case cases[] = {
      {"an ID above the range",
       argList(doubleScalar(0), doubleScalar(7)),
       "VertexIDOutOfRange",
       {7, 0, 2}},
      {"the source before the target",
       argList(doubleScalar(9), doubleScalar(7)),
       "VertexIDOutOfRange",
       {9, 0, 2}},
      {"a char end", argList(string("a"), doubleScalar(1)), "InvalidPartReferant", {"char"}},
      {"a cell end",
       argList(doubleScalar(0), zkhost::cellRow({})),
       "InvalidPartReferant",
       {"cell"}},
      {"a Graph object as end",
       argList(g.sharedCopy(), doubleScalar(1)),
       "InvalidPartReferant",
       {"zelkor.internal.container.graph.Graph"}},
      {"an ID class IDs cannot have",
       argList(zkhost::numericScalar(vxINT8_CLASS, 0), doubleScalar(1)),
       "PartIdMustBeNumeric",
       {"int8"}},
      {"two values",
       argList(doubleScalar(0), doubleScalar(1), doubleScalar(5), doubleScalar(7)),
       "ValueAlreadySet",
       {4}},
      {"two data",
       argList(doubleScalar(0), doubleScalar(1), s.sharedCopy(), t.sharedCopy()),
       "DataAlreadySet",
       {4}},
      {"a text option",
       argList(doubleScalar(0), doubleScalar(1), string("x")),
       "ArgMustBeStructOrNumeric",
       {3, "char"}},
      {"a logical option",
       argList(doubleScalar(0), doubleScalar(1), doubleScalar(1), zkhost::logicalScalar(true)),
       "ArgMustBeStructOrNumeric",
       {4, "logical"}},
      {"unequal lists",
       argList(doubleRow({0, 1}), doubleRow({0, 1, 2})),
       "SourceAndTargetSizeMismatch",
       {2, 3}},
      {"too few values",
       argList(doubleRow({0, 1, 2}), doubleRow({1, 2, 0}), doubleRow({1, 2})),
       "ValueCountWrong",
       {2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both the error and its arguments are compared. That is how the case with 9 and 7, both out
    // of range, proves that the source is checked first: the message must name 9.
    EXPECT_TRUE(zktest::raisesGraphErrorWith([&] { call1(g, "addEdge", argsOf(c.args)); }, c.id,
                                             c.expected));
    // The cases share g, so a refusal that left an edge or a vertex behind would shift the ranges
    // and counts of the cases after it. Checking inside the loop pins such a leak to its own case.
    EXPECT_EQ(number(g, "EdgeCount"), 0);
    EXPECT_EQ(number(g, "VertexCount"), 3);
  }
}

TEST_F(GraphAddersTest, AddEdgeOnAGraphWithoutVerticesRaisesEmptyGraph) {
  // With no vertices there is no smallest or largest ID to report, so even ID 0 gets an error of
  // its own instead of VertexIDOutOfRange.
  Array empty = newGraph(true);
  EXPECT_GRAPH_ERROR(call1(empty, "addEdge", {doubleScalar(0), doubleScalar(0)}), "EmptyGraph");
}

// IDs are taken by value, a fraction truncated toward zero: nothing is wrapped into a valid ID,
// and the refusal names the truncated value.
TEST_F(GraphAddersTest, AddEdgeRefusesIdsOutsideTheRangeByValue) {
  struct Case {
    const char* name;
    Array id;
    const char* error;
    std::vector<zktest::ErrorArg> expected;
  };
  // 4294967297 cut to 32 bits would be 1, a valid ID, so these rows catch a narrowing done before
  // the range check. The largest uint64 would turn into -1 as a signed 64-bit number; it is
  // refused by class, since the message could not carry its true value in that type.
  const Case cases[] = {
      {"a fraction past the range", doubleScalar(3.5), "VertexIDOutOfRange", {3, 0, 2}},
      {"NaN", doubleScalar(kNaN), "BadVertexIDType", {"double"}},
      {"infinity",
       doubleScalar(std::numeric_limits<double>::infinity()),
       "BadVertexIDType",
       {"double"}},
      {"a negative double", doubleScalar(-1), "VertexIDOutOfRange", {-1, 0, 2}},
      {"a negative fraction", doubleScalar(-1.5), "VertexIDOutOfRange", {-1, 0, 2}},
      {"a negative int32",
       zkhost::numericScalar(vxINT32_CLASS, -1),
       "VertexIDOutOfRange",
       {-1, 0, 2}},
      {"2^32 + 1 as double",
       doubleScalar(4294967297.0),
       "VertexIDOutOfRange",
       {4294967297LL, 0, 2}},
      {"2^32 + 1 as uint64",
       zkhost::uint64Scalar(4294967297ULL),
       "VertexIDOutOfRange",
       {4294967297LL, 0, 2}},
      {"a uint64 beyond 64-bit signed", zkhost::uint64Scalar(~0ULL), "BadVertexIDType", {"uint64"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(zktest::raisesGraphErrorWith(
        [&] {
          call1(g, "addEdge", {c.id, doubleScalar(1)});
        },
        c.error, c.expected));
    // The same ID is tried again as the target. The other end is the valid ID 1 both times, so the
    // error can only come from the ID under test, and both ends must treat it alike.
    EXPECT_TRUE(zktest::raisesGraphErrorWith(
        [&] {
          call1(g, "addEdge", {doubleScalar(1), c.id});
        },
        c.error, c.expected));
  }
  EXPECT_EQ(number(g, "EdgeCount"), 0);
}

// An element of a Vertex object array that holds no object has no vertex to name.
TEST_F(GraphAddersTest, AVertexObjectWithoutAVertexIsRefused) {
  DYNClass* vertexClass = session().findClass("Vertex");
  // Creates a 1-by-1 array of the Vertex class and puts no object in its element. It passes as a
  // Vertex by class, so the refusal has to come from looking inside the element.
  Array hollow(omCreateZDYNMatrix(1, 1, vertexClass->getNameID()));
  EXPECT_GRAPH_ERROR(call1(g, "addEdge", {hollow, doubleScalar(1)}), "NoVertexData");
  EXPECT_GRAPH_ERROR(call1(g, "addEdge", {doubleScalar(1), hollow}), "NoVertexData");
  EXPECT_EQ(number(g, "EdgeCount"), 0);
}

TEST_F(GraphAddersTest, AStructEndWithoutAUserDataTestIsAnInternalError) {
  // A host whose str2func knows no such function answers nothing.
  interp::FunctionRegistration silent =
      interp::registerFunction("str2func", [](int, vxArray**, int, vxArray* const*) {});
  // None of the three vertices carries user data, yet the error is still expected: the comparison
  // function is looked up even when there is nothing to compare with.
  EXPECT_GRAPH_ERROR(call1(g, "addEdge", {datum(1), doubleScalar(1)}), "InternalBadFcnName",
                     "zelkor.internal.container.graph.util.isUserDataEqual");
  // The lookup fails before a vertex is created for the struct. Compare
  // VerticesCreatedForStructEndsStayWhenALaterStepFails, where the failure comes after that step.
  EXPECT_EQ(number(g, "VertexCount"), 3);
}

// Struct end points: each element names the first vertex whose user data equals it, or a new
// vertex that carries it.
using GraphStructEndsTest = GraphAddersTest;

TEST_F(GraphStructEndsTest, EachElementWithoutAMatchBecomesANewVertexCarryingIt) {
  Array sources = zkhost::structRow({"x"}, {{doubleScalar(1)}, {doubleScalar(2)}});
  Array targets = zkhost::structRow({"x"}, {{doubleScalar(3)}, {doubleScalar(4)}});
  // Vertices 0 to 2 carry no data, so nothing matches. The sources with x = 1 and 2 become
  // vertices 3 and 4, then the targets with x = 3 and 4 become 5 and 6, giving seven vertices in
  // all.
  EXPECT_EQ(values(call1(g, "addEdge", {sources, targets})), (std::vector<double>{3, 4, 5, 6}));
  EXPECT_EQ(number(g, "VertexCount"), 7);
  EXPECT_EQ(number(g, "EdgeCount"), 2);
  // Vertex 6 is the last one created, for the second target, so it must hold x = 4. Vertices made
  // this way get the value 0.
  Array created = call1(g, "vertex", {doubleScalar(6)});
  EXPECT_EQ(number(created, "Value"), 0);
  EXPECT_TRUE(vxArraysEqual(get(created, "Data").get(), datum(4).get()));
}

TEST_F(GraphStructEndsTest, AStructFindsTheFirstVertexWhoseDataEqualsIt) {
  call1(g, "addVertex", {zkhost::structRow({"x"}, {{doubleScalar(1)}, {doubleScalar(2)}})});
  call1(g, "addVertex", {datum(2)});
  // The two calls above made vertices 3, 4 and 5 with x = 1, 2 and 2. Both 4 and 5 equal the
  // source struct, and the lower ID is the answer.
  EXPECT_EQ(values(call1(g, "addEdge", {datum(2), doubleScalar(0)})), (std::vector<double>{4, 0}));
  EXPECT_EQ(number(g, "VertexCount"), 6);
}

TEST_F(GraphStructEndsTest, SourcesAreResolvedBeforeTargets) {
  // The vertex the source end creates is the one the target end finds.
  EXPECT_EQ(values(call1(g, "addEdge", {datum(7), datum(7)})), (std::vector<double>{3, 3}));
  // Three vertices plus one. Looking up both ends before creating either would miss the match and
  // make two vertices with equal data.
  EXPECT_EQ(number(g, "VertexCount"), 4);
}

// A second call with the same struct ends finds the vertices the first made and adds an edge of
// its own between them, with its own value and datum.
TEST_F(GraphStructEndsTest, ParallelEdgesBetweenStructEndsKeepTheirOwnValuesAndData) {
  for (const bool directed : {true, false}) {
    SCOPED_TRACE(directed ? "directed" : "undirected");
    Array graph = graphWithVertices(directed, 3);
    const Array ends = zkhost::structScalar({{"name", string("end")}});
    const Array other = zkhost::structScalar({{"name", string("other")}});
    call1(graph, "addEdge", {ends, other, doubleScalar(1.5), datum(1)});
    // The options are swapped in relation to the first call, so this also covers both orders for
    // struct ends.
    call1(graph, "addEdge", {ends, other, datum(2), doubleScalar(2.5)});
    // Three vertices plus one for each struct. The second call must add none, or its edge would be
    // saved with ends other than 3 and 4.
    EXPECT_EQ(number(graph, "VertexCount"), 5);
    EXPECT_EQ(zktest::savedEdgesOf(get(graph, "SerializedGraph")),
              (std::vector<zktest::SavedEdge>{{3, 4, 1.5, 1}, {3, 4, 2.5, 2}}));
  }
}

TEST_F(GraphStructEndsTest, VerticesCreatedForStructEndsStayWhenALaterStepFails) {
  // The source struct has already become vertex 3 when the target is checked, so the range
  // reported ends at 3 and not at 2.
  EXPECT_GRAPH_ERROR(call1(g, "addEdge", {datum(9), doubleScalar(7)}), "VertexIDOutOfRange", 7, 0,
                     3);
  // Nothing is rolled back: the vertex made for the source remains although the call raised an
  // error and added no edge. A caller that repeats the call with the same struct would find this
  // vertex.
  EXPECT_EQ(number(g, "VertexCount"), 4);
  EXPECT_EQ(number(g, "EdgeCount"), 0);
}

// --- addVertex ----------------------------------------------------------------------------------

TEST_F(GraphAddersTest, AddVertexAddsByCountValuesOrData) {
  Array pair = zkhost::structRow({"x"}, {{doubleScalar(1)}, {doubleScalar(2)}});
  struct Case {
    const char* name;
    std::vector<Array> args;
    std::vector<double> ids;
  };
  // The class of a lone scalar decides its meaning: uint8 3 is a count and adds three vertices,
  // while double 3 is the value of one new vertex. An integer array with more than one element
  // holds values again, so the int32 column 7, 8 adds two.
  const Case cases[] = {
      {"no input", argList(), {3}},
      {"an integer count", argList(zkhost::numericScalar(vxUINT8_CLASS, 3)), {3, 4, 5}},
      {"a zero count", argList(zkhost::numericScalar(vxINT32_CLASS, 0)), {}},
      {"a double scalar is a value", argList(doubleScalar(3)), {3}},
      {"a values row", argList(doubleRow({1, 2})), {3, 4}},
      {"an int32 values column", argList(zkhost::numericMatrix(vxINT32_CLASS, {{7}, {8}})), {3, 4}},
      {"an empty row", argList(zkhost::emptyDouble(1, 0)), {}},
      {"a struct row", argList(pair.sharedCopy()), {3, 4}},
      {"values and data", argList(doubleRow({1, 2}), pair.sharedCopy()), {3, 4}},
      {"a count and values",
       argList(zkhost::numericScalar(vxUINT8_CLASS, 2), doubleRow({5, 6})),
       {3, 4}},
      {"a value and one datum for every vertex", argList(doubleRow({1, 2}), datum(5)), {3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Array graph = graphWithVertices(true, 3);
    Array ids = call1(graph, "addVertex", argsOf(c.args));
    // The answer is a column of IDs, one row per new vertex, and stays 0-by-1 when none is added.
    EXPECT_EQ(zkhost::dimensions(ids), (std::vector<vxSize>{c.ids.size(), 1}));
    EXPECT_EQ(idsOf(ids), c.ids);
    EXPECT_EQ(number(graph, "VertexCount"), 3.0 + static_cast<double>(c.ids.size()));
  }
}

TEST_F(GraphAddersTest, AddVertexGivesEachNewVertexItsValueAndDatum) {
  Array pair = zkhost::structRow({"x"}, {{doubleScalar(1)}, {doubleScalar(2)}});
  call1(g, "addVertex", {doubleRow({1.5, 2.5}), pair});
  call1(g, "addVertex", {doubleScalar(3)});
  // The first call creates vertices 3 and 4 and the second vertex 5, so entry k belongs to ID 3 +
  // k.
  const double expectedValues[] = {1.5, 2.5, 3};
  for (int k = 0; k < 3; ++k) {
    Array vertex = call1(g, "vertex", {doubleScalar(3 + k)});
    EXPECT_EQ(number(vertex, "Value"), expectedValues[k]);
  }
  // Vertex 4 is the second of its call. Finding x = 2 there shows that the struct row is dealt out
  // by position and its first element is not given to both.
  Array second = call1(g, "vertex", {doubleScalar(4)});
  EXPECT_TRUE(vxArraysEqual(get(second, "Data").get(), datum(2).get()));
}

TEST_F(GraphAddersTest, AddVertexRefusesWhatIsNeitherCountValuesNorData) {
  struct Case {
    const char* name;
    std::vector<Array> args;
    const char* id;
    std::vector<zktest::ErrorArg> expected;
  };
  Array pair = zkhost::structRow({"x"}, {{doubleScalar(1)}, {doubleScalar(2)}});
  // An empty 0-by-0 array is refused here although a 1-by-0 row is accepted as no values: the
  // shape matters, not just the element count. Two data are reported differently beside three
  // values, where two lists disagree with {3, 2}, and beside a single value, where {2, 1} sets the
  // data against one vertex.
  const Case cases[] = {
      {"a matrix of values",
       argList(zkhost::doubleMatrix({{1, 2}, {3, 4}})),
       "ValuesMustBeDoubleVector",
       {2, "double", 2, 2}},
      {"an empty matrix of values",
       argList(zkhost::emptyDouble()),
       "ValuesMustBeDoubleVector",
       {2, "double", 0, 0}},
      {"a text", argList(string("abc")), "ArgMustBeStructOrNumeric", {1, "char"}},
      {"a logical",
       argList(zkhost::logicalScalar(true)),
       "ArgMustBeStructOrNumeric",
       {1, "logical"}},
      {"a text second",
       argList(doubleScalar(1), string("x")),
       "ArgMustBeStructOrNumeric",
       {2, "char"}},
      {"three values and two data",
       argList(doubleRow({1, 2, 3}), pair.sharedCopy()),
       "ValueAndDataSizeMismatch",
       {3, 2}},
      {"one value and two data",
       argList(doubleScalar(1), pair.sharedCopy()),
       "PropertyCountWrong",
       {2, 1}},
      {"a count and too many values",
       argList(zkhost::numericScalar(vxUINT8_CLASS, 2), doubleRow({1, 2, 3})),
       "ValueCountWrong",
       {3, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(zktest::raisesGraphErrorWith([&] { call1(g, "addVertex", argsOf(c.args)); }, c.id,
                                             c.expected));
    // All cases run on the same g, so each refusal must come before the first vertex is added.
    EXPECT_EQ(number(g, "VertexCount"), 3);
  }
}

TEST_F(GraphAddersTest, AddVertexContinuesAfterTheLargestIdEverGiven) {
  // Vertex 2 has the largest ID, so its removal leaves 0 and 1. Numbering on from the largest ID
  // still present would hand out 2 again, and an ID kept from before the removal would then name a
  // different vertex.
  session().call(g, "removeVertex", 0, {doubleScalar(2)});
  EXPECT_EQ(idsOf(call1(g, "addVertex")), (std::vector<double>{3}));
}

}  // namespace
