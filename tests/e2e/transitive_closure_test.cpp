// The host class TransitiveClosure as the host drives it: constructed from edge files or by
// Graph.transitiveClosure, its properties read (fresh values each read, released by the host),
// its methods called, and every refusal with its arguments.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "closure_files.hpp"
#include "fault_sweep.hpp"
#include "graph_class_fixture.hpp"

namespace {

using zkhost::Array;
using zkhost::ArrayRef;
using zktest::closureFileBytes;
using zktest::ErrorArg;

using Dims = std::vector<vxSize>;

// Each test gets its own fixture object and so its own scratch directory. The helpers write edge
// records to a file there and construct the host object from it, so the expected values below
// follow directly from the listed records. Values come back as doubles, whatever the host class of
// the array, which is why class and dimensions are checked separately.
class TransitiveClosureClass : public zktest::GraphClassTest {
 protected:
  // The width goes both into the bytes written and into the constructor's second input, so the two
  // cannot disagree. The file name is fixed: a second call within one test writes over the first
  // file.
  Array closureOf(const zktest::ClosureRecords& records, unsigned width = 4) {
    const std::string path = dir.file("closure.bin", closureFileBytes(records, width));
    return session().construct("TransitiveClosure",
                               {zkhost::string(path), zkhost::doubleScalar(width)});
  }
  // Ten edges over seven vertices, in walk order already.
  Array tenEdges() {
    // Several tests count positions in this list: 0 to 2 leave vertex 1, 3 to 6 leave vertex 3, 7
    // leaves vertex 5, and 8 and 9 leave vertex 6. Vertices 0, 2 and 4 have no outgoing edge. The
    // targets of a source are deliberately unsorted, so answers must keep the order of the file.
    // Changing an edge here changes the expected rows of the range and out-edge tests.
    return closureOf(
        {{1, 6}, {1, 1}, {1, 3}, {3, 0}, {3, 1}, {3, 5}, {3, 3}, {5, 2}, {6, 6}, {6, 1}});
  }
  static Array call(ArrayRef object, const char* method, const zkhost::Args& args) {
    return call1(object, method, args);
  }
  static double count(ArrayRef object, const char* property) { return number(object, property); }

  zktest::ScratchDir dir;
};

// The vertex count is the largest ID named plus one, not the number of distinct IDs: the single
// edge from 5 to 2 gives 6 vertices, with 0, 1, 3 and 4 counted although no record names them.
TEST_F(TransitiveClosureClass, AnswersTheEdgesOfItsFile) {
  const Array tc = closureOf({{5, 2}});
  EXPECT_EQ(count(tc, "VertexCount"), 6);
  EXPECT_EQ(count(tc, "EdgeCount"), 1);

  const Array ids = session().get(tc, "VertexIDs");
  EXPECT_EQ(zkhost::className(ids), "uint32");
  EXPECT_EQ(zkhost::dimensions(ids), (Dims{6, 1}));
  EXPECT_EQ(values(ids), (std::vector<double>{0, 1, 2, 3, 4, 5}));

  const Array edges = session().get(tc, "EdgeVectors");
  EXPECT_EQ(zkhost::className(edges), "uint32");
  EXPECT_EQ(zkhost::dimensions(edges), (Dims{1, 2}));
  EXPECT_EQ(values(edges), (std::vector<double>{5, 2}));

  // A row of IDs is answered by a column of counts in the order asked: vertex 5 has one outgoing
  // edge, vertex 2 has none.
  const Array degrees = call(tc, "OutEdgeCount", {zkhost::uint32Row({5, 2})});
  EXPECT_EQ(zkhost::className(degrees), "uint32");
  EXPECT_EQ(zkhost::dimensions(degrees), (Dims{2, 1}));
  EXPECT_EQ(values(degrees), (std::vector<double>{1, 0}));
}

// The repeated reads matter because the host releases each value it gets: a text shared between
// reads would already be gone, or be released twice, by the second or third.
TEST_F(TransitiveClosureClass, VertexIdTypeIsAFreshTextEachRead) {
  const Array tc = closureOf({{0, 1}});
  for (int read = 0; read < 3; ++read) {
    EXPECT_EQ(zkhost::toString(session().get(tc, "VertexIdType")), "uint32");
  }
  // A copy, not the host's own name text, which a release must never free.
  const DYNValue slot = session().getSlot(tc, "VertexIdType");
  // This compares addresses, not characters: the slot's bits are the pointer handed over, and it
  // must differ from the pointer that vxArrayClassIDName returns for the same class.
  EXPECT_NE(slot.bits, reinterpret_cast<std::uintptr_t>(vxArrayClassIDName(vxUINT32_CLASS)));
}

// Empty answers keep their shape, 0 by 1 for IDs and 0 by 2 for edges, so a script can still index
// the columns without a special case.
TEST_F(TransitiveClosureClass, AClosureWithoutVerticesAnswersEmptyArraysAndRefusesEveryId) {
  const Array tc = closureOf({});
  EXPECT_EQ(count(tc, "VertexCount"), 0);
  EXPECT_EQ(count(tc, "EdgeCount"), 0);
  EXPECT_EQ(zkhost::dimensions(session().get(tc, "VertexIDs")), (Dims{0, 1}));
  EXPECT_EQ(zkhost::dimensions(session().get(tc, "EdgeVectors")), (Dims{0, 2}));
  EXPECT_EQ(
      zkhost::dimensions(call(tc, "EdgeRange", {zkhost::doubleScalar(0), zkhost::doubleScalar(0)})),
      (Dims{0, 2}));
  // The upper bound in the error is normally the vertex count less one, as 5 for six vertices.
  // With no vertices the expected bound is 4294967295, which is what 0 - 1 gives in unsigned
  // 32-bit arithmetic, so even ID 4294967295 is refused with itself as the bound.
  for (const double id : {0.0, 7.0, 4294967295.0}) {
    SCOPED_TRACE(id);
    EXPECT_GRAPH_ERROR(call(tc, "OutEdgeCount", {zkhost::doubleScalar(id)}), "VertexIDOutOfRange",
                       static_cast<std::uint32_t>(id), 0, 4294967295u);
    EXPECT_GRAPH_ERROR(call(tc, "OutEdgeVectors", {zkhost::doubleScalar(id)}), "VertexIDOutOfRange",
                       static_cast<std::uint32_t>(id), 0, 4294967295u);
  }
}

// The kind of answer depends on the number of IDs, not on the number of edges found: exactly one
// ID gives a plain matrix, while two IDs or an empty list give a cell column.
TEST_F(TransitiveClosureClass, OutEdgeVectorsAnswersAMatrixForOneIdAndACellOtherwise) {
  const Array tc = tenEdges();
  const Array one = call(tc, "OutEdgeVectors", {zkhost::uint32Scalar(3)});
  EXPECT_EQ(zkhost::className(one), "uint32");
  EXPECT_EQ(zkhost::dimensions(one), (Dims{4, 2}));
  EXPECT_EQ(values(one), (std::vector<double>{3, 3, 3, 3, 0, 1, 5, 3}));  // column order

  // The cells follow the order of the request, 6 before 0, not ID order. Vertex 0 has no outgoing
  // edge but keeps its place with a 0 by 2 matrix, so cell k still belongs to ID k.
  const Array two = call(tc, "OutEdgeVectors", {zkhost::doubleRow({6, 0})});
  EXPECT_EQ(zkhost::className(two), "cell");
  EXPECT_EQ(zkhost::dimensions(two), (Dims{2, 1}));
  EXPECT_EQ(values(zkhost::cellAt(two, 0)), (std::vector<double>{6, 6, 6, 1}));
  EXPECT_EQ(zkhost::dimensions(zkhost::cellAt(two, 1)), (Dims{0, 2}));

  // An empty list is a valid request that answers an empty cell. Leaving the argument out
  // altogether is an error instead, as OutEdgeQueriesWithoutIdsAreRefused checks.
  const Array none = call(tc, "OutEdgeVectors", {zkhost::emptyDouble()});
  EXPECT_EQ(zkhost::className(none), "cell");
  EXPECT_EQ(zkhost::dimensions(none), (Dims{0, 1}));

  const Array noDegrees = call(tc, "OutEdgeCount", {zkhost::emptyDouble()});
  EXPECT_EQ(zkhost::className(noDegrees), "uint32");
  EXPECT_EQ(zkhost::dimensions(noDegrees), (Dims{0, 1}));
}

TEST_F(TransitiveClosureClass, EdgeRangePagesThroughTheEdges) {
  const Array tc = tenEdges();
  // One call of EdgeRange and its answer. The number of rows expected is half the length of the
  // list, since each edge gives two values.
  struct Step {
    double start;
    double count;
    std::vector<double> rows;  // column order: sources, then targets
  };
  // All steps run on the same object, so their order is part of the test. The first three each
  // start where the one before ended, and the third asks for 4 edges but gets the 2 that are left.
  // The fourth goes back to 4, and its count of 0 means all the rest, 6 edges. A start of 12 lies
  // past the ten edges and answers none, a count of -1 also means the rest, and 2.9 is cut to 2,
  // which is the edge from 1 to 3.
  const Step steps[] = {
      {0, 4, {1, 1, 1, 3, 6, 1, 3, 0}},
      {4, 4, {3, 3, 3, 5, 1, 5, 3, 2}},
      {8, 4, {6, 6, 6, 1}},
      {4, 0, {3, 3, 3, 5, 6, 6, 1, 5, 3, 2, 6, 1}},
      {12, 1, {}},
      {9, -1, {6, 1}},
      {2.9, 1, {1, 3}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(testing::Message() << "EdgeRange(" << step.start << ", " << step.count << ")");
    const Array page =
        call(tc, "EdgeRange", {zkhost::doubleScalar(step.start), zkhost::doubleScalar(step.count)});
    EXPECT_EQ(zkhost::className(page), "uint32");
    EXPECT_EQ(zkhost::dimensions(page), (Dims{step.rows.size() / 2, 2}));
    EXPECT_EQ(values(page), step.rows);
  }
  // Any numeric class reads as start and count.
  const Array page =
      call(tc, "EdgeRange",
           {zkhost::numericScalar(vxINT8_CLASS, 7), zkhost::numericScalar(vxUINT64_CLASS, 1)});
  // Start 7 with count 1 is the single edge from 5 to 2, here given as an int8 and a uint64.
  EXPECT_EQ(values(page), (std::vector<double>{5, 2}));
}

TEST_F(TransitiveClosureClass, EdgeRangeWithoutCountOrStartAnswersTheRest) {
  const Array tc = tenEdges();
  // With no arguments the range starts at 0 and runs to the end, so it must equal the EdgeVectors
  // property value for value, in the same order.
  const Array all = call(tc, "EdgeRange", {});
  EXPECT_EQ(zkhost::dimensions(all), (Dims{10, 2}));
  EXPECT_EQ(values(all), values(session().get(tc, "EdgeVectors")));
  const Array fromEight = call(tc, "EdgeRange", {zkhost::doubleScalar(8)});
  EXPECT_EQ(values(fromEight), (std::vector<double>{6, 6, 6, 1}));
  // The walk stopped at 10: a start there continues it and finds nothing left.
  EXPECT_EQ(zkhost::dimensions(call(tc, "EdgeRange", {zkhost::doubleScalar(10)})), (Dims{0, 2}));
}

TEST_F(TransitiveClosureClass, OutEdgeQueriesWithoutIdsAreRefused) {
  const Array tc = tenEdges();
  EXPECT_GRAPH_ERROR(call(tc, "OutEdgeCount", {}), "EmptyVertexID");
  EXPECT_GRAPH_ERROR(call(tc, "OutEdgeVectors", {}), "EmptyVertexID");
}

// One refused construction: the inputs, the error's ID, and the arguments the error must carry, in
// order. The arrays are held here so that they stay alive until the case is run in the loop at the
// end of the test.
struct Refusal {
  const char* name;
  std::vector<Array> args;
  const char* id;
  std::vector<ErrorArg> expected;
};

TEST_F(TransitiveClosureClass, ConstructorRefusals) {
  // This file exists and is well formed, so a case that passes its name can fail only because of
  // the other inputs.
  const std::string path = dir.file("one.bin", closureFileBytes({{0, 1}}, 4));
  const std::string missing = dir.pathOf("missing.bin");
  // Each call makes a new array, because every case holds its own inputs.
  auto name = [&] { return zkhost::string(path); };
  auto four = [] { return zkhost::doubleScalar(4); };
  std::vector<Refusal> cases;
  // The number of inputs must be exactly two. The expected count travels as the text "2" and the
  // count given as an integer, so the two differ in type within the argument list.
  cases.push_back({"no inputs", {}, "WrongNumberConstructorArgs", {"TransitiveClosure", "2", 0}});
  cases.push_back({"one input",
                   zktest::argList(name()),
                   "WrongNumberConstructorArgs",
                   {"TransitiveClosure", "2", 1}});
  cases.push_back({"three inputs",
                   zktest::argList(name(), four(), four()),
                   "WrongNumberConstructorArgs",
                   {"TransitiveClosure", "2", 3}});
  const auto pair = [](Array a, Array b) { return zktest::argList(std::move(a), std::move(b)); };
  cases.push_back({"numeric file name",
                   pair(zkhost::doubleScalar(1), four()),
                   "StringMustBeString",
                   {"double"}});
  // A char matrix has the right class but the wrong shape, hence a different error from the
  // numeric file name above.
  cases.push_back({"char matrix file name",
                   pair(zkhost::zeros(vxCHAR_CLASS, {2, 2}), four()),
                   "StringMustBeVector",
                   {2, 2, 2}});
  cases.push_back({"char width", pair(name(), zkhost::string("4")), "NotANumericType", {"char"}});
  // Logical values do not count as numeric here, although true would convert to 1.
  cases.push_back(
      {"logical width", pair(name(), zkhost::logicalScalar(true)), "NotANumericType", {"logical"}});
  cases.push_back({"empty width", pair(name(), zkhost::emptyDouble()), "NumericMustBeScalar", {0}});
  // The path is only composed, never written. The reason is taken from strerror rather than
  // spelled out, since its wording depends on the platform.
  cases.push_back({"missing file",
                   pair(zkhost::string(missing), four()),
                   "CannotOpenFile",
                   {missing, std::strerror(ENOENT)}});
  cases.push_back(
      {"width 3", pair(name(), zkhost::doubleScalar(3)), "BadVertexIDSize", {3, "32, 64"}});
  // An edge is two IDs, so this width makes 2 * 4000001 = 8000002 bytes, just over the limit of
  // 8000000. The width is also neither 4 nor 8, so the case shows that the edge size is tested
  // before the list of supported widths.
  cases.push_back({"width 4000001",
                   pair(name(), zkhost::doubleScalar(4000001)),
                   "EdgeTooLarge",
                   {8000002, 8000000}});
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(zktest::raisesGraphErrorWith(
        [&] { session().construct("TransitiveClosure", zktest::argsOf(c.args)); }, c.id,
        c.expected));
  }
}

// A record naming vertex 4,000,000,000 in a tiny file: refused before the vertex set grows, with
// the largest ID that the memory the process has left allows as the bound.
TEST_F(TransitiveClosureClass, RefusesAFileWhoseClosureMemoryCannotHold) {
  // The ID fits in 32 bits, so the width is no reason to refuse it; only the vertex set it would
  // need, 4000000001 entries, is.
  const std::string path = dir.file("far.bin", closureFileBytes({{4000000000u, 0}}, 4));
  // The error is caught and taken apart because its last argument varies with the machine and the
  // moment, so it cannot be listed as an exact value.
  const auto raised = zktest::caughtGraphError([&] {
    session().construct("TransitiveClosure", {zkhost::string(path), zkhost::doubleScalar(4)});
  });
  ASSERT_TRUE(raised.has_value());
  EXPECT_EQ(raised->messageId, "VertexIDOutOfRange");
  ASSERT_EQ(raised->arguments.size(), 3u);
  EXPECT_EQ(boost::get<std::int64_t>(raised->arguments[0]), 4000000000);
  EXPECT_EQ(boost::get<std::int64_t>(raised->arguments[1]), 0);
  // Only the relation is fixed: the bound must lie below the refused ID, or the message would
  // contradict itself.
  EXPECT_LT(boost::get<std::int64_t>(raised->arguments[2]), 4000000000);
}

TEST_F(TransitiveClosureClass, MethodRefusals) {
  // The one edge gives six vertices, so the valid IDs below are 0 to 5.
  const Array tc = closureOf({{5, 2}});
  struct Case {
    const char* name;
    const char* method;
    std::vector<Array> args;
    const char* id;
    std::vector<ErrorArg> expected;
  };
  std::vector<Case> cases;
  const auto one = [](Array a) { return zktest::argList(std::move(a)); };
  const auto two = [](Array a, Array b) { return zktest::argList(std::move(a), std::move(b)); };
  // Both methods must read and refuse IDs in the same way, so each case is added once for each.
  // There are two range checks: a value outside 0 to 4294967295 is reported with that range, and
  // one inside it that names no vertex is reported with 0 to 5.
  for (const char* method : {"OutEdgeCount", "OutEdgeVectors"}) {
    cases.push_back(
        {"text IDs", method, one(zkhost::string("5")), "PartIdMustBeNumeric", {"char"}});
    cases.push_back({"logical IDs",
                     method,
                     one(zkhost::logicalScalar(true)),
                     "PartIdMustBeNumeric",
                     {"logical"}});
    cases.push_back({"cell IDs",
                     method,
                     one(zkhost::cellRow({zkhost::doubleScalar(1)})),
                     "PartIdMustBeNumeric",
                     {"cell"}});
    cases.push_back({"negative ID",
                     method,
                     one(zkhost::doubleScalar(-1)),
                     "VertexIDOutOfRange",
                     {-1, 0, 4294967295u}});
    cases.push_back({"ID at the vertex count",
                     method,
                     one(zkhost::uint32Scalar(6)),
                     "VertexIDOutOfRange",
                     {6, 0, 5}});
    // The 0 is valid, 9 is the first that is not and is the one reported; the 10 after it never
    // shows.
    cases.push_back({"first bad ID of a list",
                     method,
                     one(zkhost::doubleRow({0, 9, 10})),
                     "VertexIDOutOfRange",
                     {9, 0, 5}});
    // IDs are read by value from any numeric class, truncated toward zero, from 0 to 4294967295.
    cases.push_back({"fractional ID at the vertex count",
                     method,
                     one(zkhost::doubleScalar(6.5)),
                     "VertexIDOutOfRange",
                     {6, 0, 5}});
    cases.push_back({"negative int8 ID",
                     method,
                     one(zkhost::numericRow(vxINT8_CLASS, {1, -1})),
                     "VertexIDOutOfRange",
                     {-1, 0, 4294967295u}});
    // A value this large has no 64-bit integer to put in a range error, so the error names the
    // class of the array instead.
    cases.push_back({"single beyond any 64-bit integer",
                     method,
                     one(zkhost::numericRow(vxSINGLE_CLASS, {1e30f})),
                     "BadVertexIDType",
                     {"single"}});
    // This is 2 to the power 32. Cut to 32 bits it would become 0, a valid vertex, so the range
    // must be tested on the wide value, which is also what the error carries.
    cases.push_back({"ID beyond 32 bits",
                     method,
                     one(zkhost::doubleScalar(4294967296.0)),
                     "VertexIDOutOfRange",
                     {4294967296LL, 0, 4294967295u}});
  }
  // The first error argument is the position of the bad input, counted from 1.
  cases.push_back({"text start",
                   "EdgeRange",
                   two(zkhost::string("a"), zkhost::doubleScalar(1)),
                   "ArgMustBeNumeric",
                   {1, "char"}});
  cases.push_back({"logical count",
                   "EdgeRange",
                   two(zkhost::doubleScalar(0), zkhost::logicalScalar(true)),
                   "ArgMustBeNumeric",
                   {2, "logical"}});
  // Both inputs are wrong, and the error for position 1 shows that the start is tested first.
  cases.push_back({"start before count",
                   "EdgeRange",
                   two(zkhost::string("a"), zkhost::logicalScalar(true)),
                   "ArgMustBeNumeric",
                   {1, "char"}});
  // An empty double passes the test for a numeric class and fails only the one for a single
  // element, hence the different error.
  cases.push_back({"empty start",
                   "EdgeRange",
                   two(zkhost::emptyDouble(), zkhost::doubleScalar(1)),
                   "NumericMustBeScalar",
                   {0}});
  cases.push_back({"empty count",
                   "EdgeRange",
                   two(zkhost::doubleScalar(0), zkhost::emptyDouble(0, 3)),
                   "NumericMustBeScalar",
                   {0}});
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.method << ": " << c.name);
    EXPECT_TRUE(zktest::raisesGraphErrorWith(
        [&] { session().call(tc, c.method, 1, zktest::argsOf(c.args)); }, c.id, c.expected));
  }
}

}  // namespace

namespace {

// --- Graph.transitiveClosure -------------------------------------------------------------------

class GraphTransitiveClosure : public zktest::GraphClassTest {
 protected:
  static Array closureOf(ArrayRef graph) { return call1(graph, "transitiveClosure"); }
  // The closure's edges with each source's targets sorted (the sources come in ID order).
  static std::vector<std::pair<double, double>> edgesOf(ArrayRef closure) {
    // The matrix comes in column order, all sources and then all targets, so edge i pairs element
    // i with element rows + i. For example 0, 0, 1, 1, 2, 2 has 3 rows and gives the edges 0 to 1,
    // 0 to 2 and 1 to 2.
    const std::vector<double> columns = values(get(closure, "EdgeVectors"));
    const std::size_t rows = columns.size() / 2;
    std::vector<std::pair<double, double>> edges;
    for (std::size_t i = 0; i < rows; ++i) edges.emplace_back(columns[i], columns[rows + i]);
    // Sorting lets the tests compare sets of edges without depending on the order in which the
    // closure finds its targets.
    std::sort(edges.begin(), edges.end());
    return edges;
  }
};

using Pairs = std::vector<std::pair<double, double>>;

// The edge from 0 to 2 is not in the graph but is reachable through 1, which makes three closure
// edges and out-degrees of 2, 1 and 0. EdgeRange from 1 then leaves two of the three.
TEST_F(GraphTransitiveClosure, AnswersANewTransitiveClosureObject) {
  const Array g = graphWithEdges(true, {{0, 1}, {1, 2}});
  const Array tc = closureOf(g);
  EXPECT_EQ(zkhost::classOfObjectArray(tc), session().findClass("TransitiveClosure"));
  EXPECT_EQ(zkhost::dimensions(tc), (Dims{1, 1}));
  EXPECT_EQ(number(tc, "VertexCount"), 3);
  EXPECT_EQ(number(tc, "EdgeCount"), 3);
  EXPECT_EQ(edgesOf(tc), (Pairs{{0, 1}, {0, 2}, {1, 2}}));
  EXPECT_EQ(values(call1(tc, "OutEdgeCount", {zkhost::doubleRow({0, 1, 2})})),
            (std::vector<double>{2, 1, 0}));
  EXPECT_EQ(zkhost::dimensions(call1(tc, "EdgeRange", {zkhost::doubleScalar(1)})), (Dims{2, 2}));
}

// Each case builds its graph with the given number of vertices, adds the edges, then removes
// vertices, and compares the closure with the expected pairs.
TEST_F(GraphTransitiveClosure, ClosuresByKindAndShape) {
  struct Case {
    const char* name;
    bool directed;
    std::uint32_t order;
    std::vector<std::pair<double, double>> edges;
    std::vector<double> removed;
    double vertices;
    Pairs closure;
  };
  // A vertex reaches itself only through a cycle or a loop, so the two-vertex cycle gives all four
  // pairs. Removing vertex 1 breaks the path through it, yet the direct edge from 0 to 2 stays and
  // the count stays 3, because IDs are not renumbered. Vertices without edges still count. An
  // undirected graph answers a closure with no vertices and no edges.
  const Case cases[] = {
      {"cycle", true, 2, {{0, 1}, {1, 0}}, {}, 2, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
      {"self-loop", true, 1, {{0, 0}}, {}, 1, {{0, 0}}},
      {"removed middle vertex", true, 3, {{0, 2}, {0, 1}, {1, 2}}, {1}, 3, {{0, 2}}},
      {"isolated vertices", true, 4, {{2, 1}}, {}, 4, {{2, 1}}},
      {"undirected", false, 3, {{0, 1}, {1, 2}}, {}, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Array g = graphWithVertices(c.directed, c.order);
    for (const auto& e : c.edges)
      call1(g, "addEdge", {zkhost::doubleScalar(e.first), zkhost::doubleScalar(e.second)});
    // Removal comes after the edges are added, so that it takes edges of the vertex with it.
    for (const double id : c.removed)
      session().call(g, "removeVertex", 0, {zkhost::doubleScalar(id)});
    const Array tc = closureOf(g);
    EXPECT_EQ(number(tc, "VertexCount"), c.vertices);
    EXPECT_EQ(edgesOf(tc), c.closure);
  }
  // A directed graph without vertices: one closure vertex, no edges.
  const Array empty = closureOf(newGraph(true));
  EXPECT_EQ(number(empty, "VertexCount"), 1);
  EXPECT_EQ(number(empty, "EdgeCount"), 0);
}

TEST_F(GraphTransitiveClosure, TheClosureOutlivesItsGraphAndIgnoresLaterChanges) {
  Array g = graphWithEdges(true, {{0, 1}, {1, 2}});
  const Array tc = closureOf(g);
  // This edge closes a cycle, so a closure computed now would hold all nine pairs. The object made
  // before must still show three, also after the graph is released on the next line.
  call1(g, "addEdge", {zkhost::doubleScalar(2), zkhost::doubleScalar(0)});
  g.reset();
  EXPECT_EQ(edgesOf(tc), (Pairs{{0, 1}, {0, 2}, {1, 2}}));
}

// A cycle through 200,000 vertices is a small graph whose closure, 4 * 10^10 edges, no memory
// holds: it is refused with the allocation error before any edge is stored, and the graph and
// the process go on.
TEST_F(GraphTransitiveClosure, AClosureNoMemoryCanHoldIsRefusedWithTheAllocationError) {
  constexpr vxSize n = 200000;
  const Array edges = zkhost::zeros(vxUINT32_CLASS, {n, 2});
  // The matrix is n by 2 in column order: sources fill the first n elements and targets the next
  // n. The remainder joins the ends, so the last row runs from 199999 back to 0.
  auto* ends = static_cast<std::uint32_t*>(vxGetData(edges.get()));
  for (vxSize k = 0; k < n; ++k) {
    ends[k] = static_cast<std::uint32_t>(k);
    ends[n + k] = static_cast<std::uint32_t>((k + 1) % n);
  }
  const Array g = construct({zkhost::string("directed"), zkhost::logicalScalar(true), edges});
  EXPECT_THROW(closureOf(g), std::bad_alloc);
  // The graph must be unchanged by the failure, and the small closure after it shows that later
  // calls still work.
  EXPECT_EQ(number(g, "EdgeCount"), n);
  EXPECT_EQ(number(closureOf(graphWithEdges(true, {{0, 1}, {1, 2}})), "EdgeCount"), 3);
}

// Every array and host object creation of each script made to fail in turn, as a host out of
// memory would: each run fails with an error, and leaves no array, object or closure behind.
TEST_F(GraphTransitiveClosure, NothingLeaksWhenTheHostRunsOutPartWay) {
  // The file, the graph and the closure are made before any fault is armed, so a sweep makes only
  // the creations of the script itself fail.
  zktest::ScratchDir dir;
  const std::string path = dir.file("three.bin", closureFileBytes({{0, 1}, {1, 2}, {0, 2}}, 4));
  const Array g = graphWithEdges(true, {{0, 1}, {1, 2}});
  const Array tc = closureOf(g);
  struct Script {
    const char* name;
    std::function<void()> run;
  };
  const Script scripts[] = {
      {"Graph.transitiveClosure", [&] { closureOf(g); }},
      {"constructor",
       [&] {
         session().construct("TransitiveClosure", {zkhost::string(path), zkhost::doubleScalar(4)});
       }},
      {"OutEdgeVectors",
       [&] {
         call1(tc, "OutEdgeVectors", {zkhost::doubleRow({0, 1})});
       }},
      {"OutEdgeCount",
       [&] {
         call1(tc, "OutEdgeCount", {zkhost::doubleRow({0, 1})});
       }},
      {"EdgeRange", [&] { call1(tc, "EdgeRange", {zkhost::doubleScalar(1)}); }},
      {"EdgeVectors", [&] { get(tc, "EdgeVectors"); }},
      {"VertexIDs", [&] { get(tc, "VertexIDs"); }},
  };
  // The total guards against an empty success: a sweep in which no creation failed would pass
  // every other check here. It is summed over all scripts and both kinds of creation, so it does
  // not show how the faults are spread among them.
  std::size_t faultsRun = 0;
  for (const Script& script : scripts) {
    SCOPED_TRACE(script.name);
    for (const zkfaults::FaultSite site :
         {zkfaults::FaultSite::ArrayCreation, zkfaults::FaultSite::ObjectCreation}) {
      // A run at point 0 may succeed; at any other point the script must end in an error, not in a
      // partial answer.
      faultsRun += zktest::sweepFaults(site, script.run, [](const zktest::FaultRun& run) {
        EXPECT_TRUE(run.point == 0 || run.error) << "a failing run answered";
      });
    }
  }
  // The wrapping of both closures and every answer array was made to fail.
  EXPECT_GE(faultsRun, 7u);
}

}  // namespace
