// Vertex IDs with a fraction, as a script passes them to every member that reads IDs: each is
// truncated toward zero and then read exactly as that whole ID is. Beside them, the refusals by
// value: the truncated value against the member's range, never wrapped; NaN, an infinity and a
// value that no 64-bit integer holds by the class of the array.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "part_objects.hpp"
#include "saved_graph_records.hpp"

namespace {

using zkhost::Array;
using zkhost::ArrayRef;
using zkhost::doubleMatrix;
using zkhost::doubleRow;
using zkhost::doubleScalar;
using zkhost::string;
using zktest::argList;
using zktest::ErrorArg;

using Digest = std::vector<double>;

// Every test here starts from the same small graph and reads results back either as a flat vector
// of doubles (a Digest) or as the saved form of the whole graph. A digest is compared with literal
// numbers in the tables; the saved form shows whether two graphs, or one graph before and after a
// call, are the same.
class VertexIdTruncationTest : public zktest::PartObjectsTest {
 protected:
  // Directed: the vertices 0 to 3 with the values 10 to 13, the edges 0->1, 1->2 and 2->3 with
  // the values 1, 2 and 3.
  static Array sampleGraph() {
    // The three edges also fix the vertices, 0 to 3, so 3 is the upper bound for members that need
    // an existing vertex, and 4 is the first ID that isVertex answers with 0.
    Array g = graphWithEdges(true, {{0, 1}, {1, 2}, {2, 3}});
    // Vertex values (10 to 13) and edge values (1 to 3) do not overlap, so an answer of
    // partProperty shows both which part was read and whether it was a vertex or an edge.
    for (unsigned id = 0; id < 4; ++id) set(vertexOf(g, id), "Value", doubleScalar(10 + id));
    for (unsigned id = 0; id < 3; ++id) set(edgeOf(g, id, id + 1), "Value", doubleScalar(1 + id));
    return g;
  }
  // One array that stands for the whole graph, so a single vxArraysEqual compares everything that
  // is saved, including values that a digest leaves out.
  static Array save(ArrayRef g) { return get(g, "SerializedGraph"); }

  // The graph's IDs, then its edge vectors in column order.
  static Digest idsAndEdges(ArrayRef g) {
    // For vertices 0, 1, 2 and edges 0->1 and 2->0 this gives {0, 1, 2, 0, 2, 1, 0}: the IDs, then
    // all sources, then all targets. The IDs keep the graph's own order, which the SerializedGraph
    // case relies on.
    Digest digest = values(get(g, "VertexIDs"));
    const Digest edges = values(get(g, "EdgeVectors"));
    digest.insert(digest.end(), edges.begin(), edges.end());
    return digest;
  }
  // The sample graph saved with these edge records in place of its own.
  static Array withEdgeRecords(ArrayRef g, ArrayRef edgeRecords) {
    // The properties and vertex records come from the graph itself, so the edge records are the
    // one part of the result that a load can object to.
    const Array saved = save(g);
    return zktest::savedGraph(zkhost::fieldOf(saved, "props"), zkhost::fieldOf(saved, "vdata"),
                              edgeRecords, zkhost::logicalScalar(true));
  }
  // The closure's (source, target) pairs of an OutEdgeVectors answer, sorted, in column order.
  static Digest sortedPairs(ArrayRef pairs) {
    // The answer is column-major: with n rows, element i is the source of pair i and element n + i
    // its target. Sorting keeps the test independent of the order in which the closure lists its
    // edges; {1, 1, 3, 2} becomes {1, 1, 2, 3}.
    const Digest columns = values(pairs);
    const std::size_t rows = columns.size() / 2;
    std::vector<std::pair<double, double>> sorted;
    for (std::size_t i = 0; i < rows; ++i) sorted.emplace_back(columns[i], columns[rows + i]);
    std::sort(sorted.begin(), sorted.end());
    Digest digest;
    for (const auto& pair : sorted) digest.push_back(pair.first);
    for (const auto& pair : sorted) digest.push_back(pair.second);
    return digest;
  }
};

// One member called with fractional IDs and with the whole IDs they truncate to, each on its own
// copy of the sample graph: both calls answer the expected digest and leave the same graph.
TEST_F(VertexIdTruncationTest, EveryMemberReadsAFractionAsTheIdItTruncatesTo) {
  using Run = std::function<Digest(Array & graph, const zkhost::Args& args)>;
  // The graph is passed to run by non-const reference because the constructor cases replace it.
  // The arguments are functions, so each case builds its arrays only when its turn comes.
  struct Case {
    const char* member;
    Run run;
    std::function<std::vector<Array>()> fractional, whole;
    Digest expected;
  };
  // The inner lambda copies the pointer, not the text, so the method name has to outlive it; the
  // string literals in the table do.
  auto answerOf = [](const char* method) {
    return [method](Array& g, const zkhost::Args& args) { return values(call1(g, method, args)); };
  };
  // Puts the "directed" option before the case's arguments and stores the new graph in g, so the
  // comparison of saved graphs at the end of the loop looks at the constructed graphs and not at
  // the sample.
  auto construct = [](Array& g, const zkhost::Args& args) {
    const Array option = string("directed");
    const Array directed = zkhost::logicalScalar(true);
    zkhost::Args all = {option, directed};
    all.insert(all.end(), args.begin(), args.end());
    g = GraphClassTest::construct(all);
    return idsAndEdges(g);
  };
  const Case cases[] = {
      {"Graph constructor, edge matrix",
       construct,
       [] {
         // Truncation makes this 0->1 and 2->0. The -0.5 becomes 0, a valid ID, where rounding
         // down would give -1; 2.99 stays at 2, so no vertex 3 appears in the expected IDs.
         return argList(doubleMatrix({{0.5, 1.9}, {2.99, -0.5}}));
       },
       [] {
         return argList(doubleMatrix({{0, 1}, {2, 0}}));
       },
       {0, 1, 2, 0, 2, 1, 0}},
      {"Graph constructor, vertex count",  // counts truncate as IDs do
       construct,
       [] { return argList(doubleScalar(2.5)); },
       [] { return argList(doubleScalar(2)); },
       {0, 1}},
      {"isVertex",
       answerOf("isVertex"),
       [] {
         // Becomes 1, 0, 3, 4. Rounding to nearest would turn 3.99 into 4 and change the third
         // answer to 0. ID 4 is not in the graph, which is an answer of 0 here and not an error.
         return argList(doubleRow({1.9, -0.5, 3.99, 4.5}));
       },
       [] {
         return argList(doubleRow({1, 0, 3, 4}));
       },
       {1, 1, 1, 0}},
      {"isEdge",
       answerOf("isEdge"),
       [] {
         // Becomes (0, 1) and (1, 0): the first is an edge, the second is the same edge backwards,
         // which a directed graph does not have.
         return argList(doubleMatrix({{0.9, 1.5}, {1.2, 0.7}}));
       },
       [] {
         return argList(doubleMatrix({{0, 1}, {1, 0}}));
       },
       {1, 0}},
      {"vertex",
       [](Array& g, const zkhost::Args& args) {
         // Reads the ID of each returned vertex object, so the digest shows which vertices were
         // found, in what order and how often.
         const Array vertices = call1(g, "vertex", args);
         Digest ids;
         for (std::size_t k = 0; k < vxGetNumberOfElements(vertices.get()); ++k) {
           ids.push_back(number(element(vertices, k), "ID"));
         }
         return ids;
       },
       [] {
         // Both 0.2 and -0.5 become 0, so the same vertex is asked for twice and has to be
         // answered twice.
         return argList(doubleRow({1.9, 0.2, -0.5}));
       },
       [] {
         return argList(doubleRow({1, 0, 0}));
       },
       {1, 0, 0}},
      {"edge",
       [](Array& g, const zkhost::Args& args) {
         Digest ends;
         // Flattens pair by pair, not column by column: edges 1->2 and 0->1 give {1, 2, 0, 1}.
         for (const auto& pair : endsOf(call1(g, "edge", args))) {
           ends.push_back(pair.first);
           ends.push_back(pair.second);
         }
         return ends;
       },
       [] {
         return argList(doubleMatrix({{1.99, 2.01}, {0.5, 1.5}}));
       },
       [] {
         return argList(doubleMatrix({{1, 2}, {0, 1}}));
       },
       {1, 2, 0, 1}},
      {"removeVertex",
       [](Array& g, const zkhost::Args& args) {
         // Called with no outputs, so the digest is taken from the IDs left in the graph: removing
         // 1 and 3 leaves {0, 2}.
         session().call(g, "removeVertex", 0, args);
         return values(get(g, "VertexIDs"));
       },
       [] {
         return argList(doubleRow({1.9, 3.5}));
       },
       [] {
         return argList(doubleRow({1, 3}));
       },
       {0, 2}},
      {"addEdge",
       answerOf("addEdge"),
       [] {
         // One source and two targets: 3->0 and 3->1 are added, and the answer holds the sources
         // 3, 3 and then the targets 0, 1.
         return argList(doubleScalar(3.5), doubleRow({0.1, 1.9}));
       },
       [] {
         return argList(doubleScalar(3), doubleRow({0, 1}));
       },
       {3, 3, 0, 1}},
      {"depthFirstTraverse",
       answerOf("depthFirstTraverse"),
       [] { return argList(doubleScalar(1.9)); },
       [] { return argList(doubleScalar(1)); },
       {1, 2, 3}},
      {"partProperty, a column of IDs",
       answerOf("partProperty"),
       [] {
         // A column is read as vertex IDs, so 2 and 0 give the vertex values 12 and 10.
         return argList(string("value"), doubleMatrix({{2.9}, {0.1}}));
       },
       [] {
         return argList(string("value"), doubleMatrix({{2}, {0}}));
       },
       {12, 10}},
      {"partProperty, a single column",
       answerOf("partProperty"),
       [] {
         // The same reading for single precision: 3 and 0 give 13 and 10. Both fractions are exact
         // in single, so nothing is rounded before the truncation.
         return argList(string("value"), zkhost::numericMatrix(vxSINGLE_CLASS, {{3.5}, {-0.5}}));
       },
       [] {
         return argList(string("value"), doubleMatrix({{3}, {0}}));
       },
       {13, 10}},
      {"partProperty, ID pairs",
       answerOf("partProperty"),
       [] {
         // A row of four is read as the pairs (0, 1) and (2, 3), so the answer is the edge values
         // 1 and 3 and not four vertex values.
         return argList(string("value"), doubleRow({0.5, 1.5, 2.25, 3.75}));
       },
       [] {
         return argList(string("value"), doubleRow({0, 1, 2, 3}));
       },
       {1, 3}},
      {"DFSVisitor.visit, start",
       [](Array& g, const zkhost::Args& args) {
         // The graph goes before the start ID in the argument list. From 1 the visit reaches 2 and
         // 3; vertex 0 cannot be reached from there and is discovered last, hence 10 at the end of
         // the expected values.
         const Array visitor = session().construct("DFSVisitor");
         zkhost::Args all = {g};
         all.insert(all.end(), args.begin(), args.end());
         const std::vector<Array> results = session().call(visitor, "visit", 1, all);
         return values(zkhost::fieldOf(results.at(0), "DiscoverVertex"));
       },
       [] { return argList(doubleScalar(1.9)); },
       [] { return argList(doubleScalar(1)); },
       {11, 12, 13, 10}},  // the values of the vertices discovered from 1
      {"TransitiveClosure.OutEdgeCount",
       [](Array& g, const zkhost::Args& args) {
         // In the closure 0 has edges to 1, 2 and 3, and 2 has one to 3. The IDs become 0, 2 and
         // 0, so the counts are 3, 1, 3.
         return values(call1(call1(g, "transitiveClosure"), "OutEdgeCount", args));
       },
       [] {
         return argList(doubleRow({0.9, 2.5, -0.5}));
       },
       [] {
         return argList(doubleRow({0, 2, 0}));
       },
       {3, 1, 3}},
      {"TransitiveClosure.OutEdgeVectors",
       [](Array& g, const zkhost::Args& args) {
         // From 1 the closure has the edges 1->2 and 1->3.
         return sortedPairs(call1(call1(g, "transitiveClosure"), "OutEdgeVectors", args));
       },
       [] { return argList(doubleScalar(1.5)); },
       [] { return argList(doubleScalar(1)); },
       {1, 1, 2, 3}},
      {"SerializedGraph, record IDs",
       [](Array& g, const zkhost::Args& args) {
         set(g, "SerializedGraph", args.at(0));
         return idsAndEdges(g);
       },
       [] {
         // The vertex IDs become 1, 0, 2 and stay in record order; the edges become 2->0 and 1->2.
         // Double and single fractions are mixed within the records, so both classes pass through
         // the same load.
         return argList(zktest::savedGraph(
             zkhost::emptyDouble(0, 1),
             zktest::vertexRecords(
                 {{doubleScalar(1.5), doubleScalar(0), nullptr},
                  {doubleScalar(-0.5), doubleScalar(0), nullptr},
                  {zkhost::numericScalar(vxSINGLE_CLASS, 2.75), doubleScalar(0), nullptr}}),
             zktest::edgeRecords({{doubleScalar(2.5), doubleScalar(0.9), doubleScalar(0), nullptr},
                                  {doubleScalar(1.01), zkhost::numericScalar(vxSINGLE_CLASS, 2.5),
                                   doubleScalar(0), nullptr}}),
             zkhost::logicalScalar(true)));
       },
       [] {
         return argList(zktest::savedGraph(
             zkhost::emptyDouble(0, 1),
             zktest::vertexRecords({{doubleScalar(1), doubleScalar(0), nullptr},
                                    {doubleScalar(0), doubleScalar(0), nullptr},
                                    {doubleScalar(2), doubleScalar(0), nullptr}}),
             zktest::edgeRecords({{doubleScalar(2), doubleScalar(0), doubleScalar(0), nullptr},
                                  {doubleScalar(1), doubleScalar(2), doubleScalar(0), nullptr}}),
             zkhost::logicalScalar(true)));
       },
       {1, 0, 2, 2, 1, 0, 2}},
  };
  // Each call gets its own sample graph because several members change it. Both answers are
  // checked against the literal digest, so two calls that are wrong in the same way still fail.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.member);
    Array truncated = sampleGraph();
    Array whole = sampleGraph();
    // These vectors keep the argument arrays alive until both calls are done.
    const std::vector<Array> fractionalArgs = c.fractional();
    const std::vector<Array> wholeArgs = c.whole();
    EXPECT_EQ(c.run(truncated, zktest::argsOf(fractionalArgs)), c.expected);
    EXPECT_EQ(c.run(whole, zktest::argsOf(wholeArgs)), c.expected);
    EXPECT_TRUE(vxArraysEqual(save(truncated).get(), save(whole).get()));
  }
}

// Every member refuses each value by what it is once truncated, with the member's own range and
// error, and leaves the graph as it was.
TEST_F(VertexIdTruncationTest, EveryMemberRefusesByValueWhatNoIdCanBe) {
  // How a member names a refused ID.
  enum class Named { asId, asEdgeEnd, asRecordField };
  // lo and hi are the inclusive range that the member's error reports. It ends at 3 where the ID
  // must name a vertex of the sample graph, and at anyId where an unknown ID is not out of range.
  struct Member {
    const char* name;
    std::function<void(Array& graph, ArrayRef id)> call;
    std::int64_t lo, hi;
    Named named;
    const char* field;  // asRecordField: the record field holding the ID
  };
  // 2^32 - 1, the largest value of a uint32.
  constexpr std::int64_t anyId = 4294967295;
  // [id, other] in the class of the scalar id, its element copied exactly.
  auto pairOf = [](ArrayRef id, double other) {
    // Copies the bytes of id instead of going through a double, which would turn uint64 2^64 - 1
    // into 2^64. Taking the class from id also keeps the class name that the error is expected to
    // report.
    const vxClassID cls = vxGetClassID(id.get());
    Array pair = zkhost::zeros(cls, {1, 2});
    const Array second = zkhost::numericScalar(cls, other);
    const vxSize size = vxGetElementSize(pair.get());
    auto* data = static_cast<unsigned char*>(vxGetData(pair.get()));
    std::memcpy(data, vxGetData(id.get()), size);
    std::memcpy(data + size, vxGetData(second.get()), size);
    return pair;
  };
  auto method = [](const char* name) {
    return [name](Array& g, ArrayRef id) { call1(g, name, {id}); };
  };
  // Uses 1 as the second end, a valid ID, so only the first can be refused; the BadEdgeVertex
  // arguments below count on that 1.
  auto methodOnPair = [pairOf](const char* name) {
    return [name, pairOf](Array& g, ArrayRef id) { call1(g, name, {pairOf(id, 1)}); };
  };
  // Builds the closure anew from the graph for each call, then passes the ID to the closure's
  // method.
  auto closureMethod = [](const char* name) {
    return [name](Array& g, ArrayRef id) { call1(call1(g, "transitiveClosure"), name, {id}); };
  };
  const Member members[] = {
      {"Graph constructor, edge matrix",
       [pairOf](Array&, ArrayRef id) {
         // The graph argument is not used: the refusal comes from constructing a separate graph.
         construct({string("directed"), zkhost::logicalScalar(true), pairOf(id, 1)});
       },
       0, anyId, Named::asId, nullptr},
      {"isVertex", method("isVertex"), 0, anyId, Named::asId, nullptr},
      {"isEdge", methodOnPair("isEdge"), 0, anyId, Named::asId, nullptr},
      {"vertex", method("vertex"), 0, 3, Named::asId, nullptr},
      {"edge", methodOnPair("edge"), 0, 3, Named::asEdgeEnd, nullptr},
      {"removeVertex", [](Array& g, ArrayRef id) { session().call(g, "removeVertex", 0, {id}); }, 0,
       3, Named::asId, nullptr},
      {"addEdge, source",
       [](Array& g, ArrayRef id) {
         // The other end is the existing vertex 1, here and in the target case, so the error can
         // only come from id.
         call1(g, "addEdge", {id, doubleScalar(1)});
       },
       0, 3, Named::asId, nullptr},
      {"addEdge, target",
       [](Array& g, ArrayRef id) {
         call1(g, "addEdge", {doubleScalar(1), id});
       },
       0, 3, Named::asId, nullptr},
      {"depthFirstTraverse", method("depthFirstTraverse"), 0, 3, Named::asId, nullptr},
      {"partProperty, an ID",
       [](Array& g, ArrayRef id) {
         call1(g, "partProperty", {string("value"), id});
       },
       0, anyId, Named::asId, nullptr},
      {"partProperty, a pair",
       [pairOf](Array& g, ArrayRef id) {
         call1(g, "partProperty", {string("value"), pairOf(id, 1)});
       },
       0, anyId, Named::asId, nullptr},
      {"DFSVisitor.visit, start",
       [](Array& g, ArrayRef id) {
         session().call(session().construct("DFSVisitor"), "visit", 1, {g, id});
       },
       0, anyId, Named::asId, nullptr},
      {"TransitiveClosure.OutEdgeCount", closureMethod("OutEdgeCount"), 0, anyId, Named::asId,
       nullptr},
      {"TransitiveClosure.OutEdgeVectors", closureMethod("OutEdgeVectors"), 0, anyId, Named::asId,
       nullptr},
      {"SerializedGraph, edge source",
       [](Array& g, ArrayRef id) {
         set(g, "SerializedGraph",
             withEdgeRecords(g, zktest::edgeRecords(
                                    {{id, zkhost::uint32Scalar(1), doubleScalar(0), nullptr}})));
       },
       0, 3, Named::asRecordField, "source"},
      {"SerializedGraph, edge target",
       [](Array& g, ArrayRef id) {
         set(g, "SerializedGraph",
             withEdgeRecords(g, zktest::edgeRecords(
                                    {{zkhost::uint32Scalar(1), id, doubleScalar(0), nullptr}})));
       },
       0, 3, Named::asRecordField, "target"},
  };

  // whole is read only when statable is true; the rows with false carry 0 there as filler.
  struct Value {
    const char* what;
    std::function<Array()> id;
    bool statable;       // a 64-bit integer holds it once truncated
    std::int64_t whole;  // that integer
  };
  // Being constexpr, these can be read inside the lambdas of the table without a capture.
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  constexpr double inf = std::numeric_limits<double>::infinity();
  // uint64 2^63 is one more than the largest int64, so it counts as not statable. Cut to 32 bits,
  // 2^32 would become the existing vertex 0 and -1 would become 4294967295, which is within anyId;
  // these rows catch such wrapping. -1.9 must be reported as -1, not -2.
  const Value refused[] = {
      {"NaN", [] { return doubleScalar(nan); }, false, 0},
      {"minus infinity", [] { return doubleScalar(-inf); }, false, 0},
      {"1e300", [] { return doubleScalar(1e300); }, false, 0},
      {"-1e300", [] { return doubleScalar(-1e300); }, false, 0},
      {"uint64 2^63", [] { return zkhost::uint64Scalar(std::uint64_t{1} << 63); }, false, 0},
      {"uint64 2^64 - 1", [] { return zkhost::uint64Scalar(~std::uint64_t{0}); }, false, 0},
      {"double 2^32", [] { return doubleScalar(4294967296.0); }, true, 4294967296},
      {"double 2^32 + 0.5", [] { return doubleScalar(4294967296.5); }, true, 4294967296},
      {"uint64 2^32", [] { return zkhost::uint64Scalar(std::uint64_t{1} << 32); }, true,
       4294967296},
      {"int32 -1", [] { return zkhost::numericScalar(vxINT32_CLASS, -1); }, true, -1},
      {"double -1.9, toward zero", [] { return doubleScalar(-1.9); }, true, -1},
  };

  for (const Member& m : members) {
    for (const Value& v : refused) {
      SCOPED_TRACE(std::string(m.name) + " with " + v.what);
      const Array id = v.id();
      const std::string className = zkhost::className(id);
      const char* error = nullptr;
      std::vector<ErrorArg> expected;
      // This test comes first because a record field has its own error for values without a 64-bit
      // integer. A record ID that does have one, such as 2^32, goes to the last branch like that
      // of a plain member.
      if (!v.statable && m.named == Named::asRecordField) {
        error = "FieldTypeWrong";
        expected = {"edge data",
                    m.field,
                    "number whose whole part is from " + std::to_string(m.lo) + " to " +
                        std::to_string(m.hi),
                    className,
                    1,
                    ""};
      } else if (!v.statable) {
        // There is no whole number to report, so the error names only the class, such as "double"
        // for NaN. The edge lookup ends here too for such values.
        error = "BadVertexIDType";
        expected = {className};
      } else if (m.named == Named::asEdgeEnd) {
        // The error gives both ends and then the range: for 2^32 the arguments are 4294967296, 1,
        // 0, 3.
        error = "BadEdgeVertex";
        expected = {v.whole, 1, m.lo, m.hi};
      } else {
        error = "VertexIDOutOfRange";
        expected = {v.whole, m.lo, m.hi};
      }
      // Each pair of member and value gets a new graph, so a call that wrongly changes one cannot
      // affect later pairs. For the SerializedGraph members the last check means that a refused
      // load keeps the old contents.
      Array g = sampleGraph();
      const Array before = save(g);
      EXPECT_TRUE(zktest::raisesGraphErrorWith([&] { m.call(g, id); }, error, expected));
      EXPECT_TRUE(vxArraysEqual(save(g).get(), before.get()));
    }
  }
}

}  // namespace
