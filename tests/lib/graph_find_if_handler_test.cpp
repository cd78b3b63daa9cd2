// The Graph.findIf handler called as its method adaptor calls it: the options after the
// predicate in any order with their errors, the count rule, the answer's shape by what was
// found, and the part objects of a mixed answer.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bridge/array_fillers.hpp"
#include "classes/graph_handlers.hpp"
#include "classes/part_object_arrays.hpp"
#include "graph/graph_handle.hpp"
#include "graph_test_util.hpp"
#include "library_classes_defined.hpp"
#include "scripted_predicate.hpp"
#include "zdyn/zdyn_host.hpp"

namespace zktest {
namespace {

using zkhost::Array;
using zkhost::ArrayRef;

constexpr const char* kVertexClass = "zelkor.internal.container.graph.Vertex";
constexpr const char* kEdgeClass = "zelkor.internal.container.graph.Edge";

// A rows-by-cols char array of the text in column-major order.
Array charArray(vxSize rows, vxSize cols, const std::string& text) {
  // The copy length comes from the dimensions and not from the text, so the text must hold at
  // least rows * cols characters.
  Array a(vxCreateNumericMatrix(rows, cols, vxCHAR_CLASS, vxREAL));
  std::memcpy(vxGetData(a.get()), text.data(), rows * cols);
  return a;
}

// Calls Graph_findIf directly on a handle that owns a fresh graph. The graph starts empty, so a
// test that needs parts calls buildSample() first.
class GraphFindIfHandler : public HostTest {
 protected:
  void SetUp() override {
    zktest::defineLibraryClasses();
    HostTest::SetUp();
    // From here the handle owns the graph and deletes it on the next reset; a test must not delete
    // the raw pointer itself.
    handle.reset(graph, false);
  }
  void TearDown() override {
    // Comes before the base TearDown so that the graph's data is gone when the fixture finishes.
    // The handle may already be empty here, because APartObjectOutlivesItsGraph resets it in its
    // own body.
    handle.reset(nullptr, false);  // deletes the graph and the user data it holds
    HostTest::TearDown();
  }

  // Vertices 0..3, vertex 1 with value 5; edges 0->1, 1->2, 2->3, 3->1.
  void buildSample() {
    // The tests rely on ids being given out from 0 in the order of adding, so the vertex with k ==
    // 1 is the one they look up as id 1.
    for (unsigned k = 0; k < 4; ++k) graph->addVertex(k == 1 ? 5.0 : 0.0);
    // Edges name their ends by vertex id, so the vertices must exist first. The order matters too:
    // tests expect 0->1 as the first edge found and 3->1 as the last.
    for (const VertexIdPair& e : VertexIdPairs{{0, 1}, {1, 2}, {2, 3}, {3, 1}}) {
      graph->addEdge(e.first, e.second);
    }
  }

  // Calls the handler with the inputs after the object; answers output 1 (and checks that
  // nothing else was written).
  Array call(std::vector<ArrayRef> inputs, int nlhs = 1) {
    // The inputs are only borrowed: the arrays behind them must stay alive in the caller until the
    // handler returns.
    std::vector<DYNValue> in;
    for (ArrayRef a : inputs) in.push_back(DYNValue::fromArray(a.get()));
    // One slot more than the handler should fill, so that a write to a second output is seen even
    // when nlhs is 2.
    DYNValue out[2];
    Graph_findIf(&handle, nlhs, out, static_cast<int>(in.size()), in.data());
    EXPECT_EQ(out[1].array(), nullptr) << "only output 1 is written";
    // Takes ownership of the output, which frees it when the caller's Array goes. If nothing was
    // written the result is empty, hence the ASSERT_TRUE on answers in the tests.
    return Array(out[0].array());
  }

  // Kept only for building and inspecting the graph. It dangles once the handle has been reset.
  gphDirectedGraph* graph = new gphDirectedGraph();
  gphGraphHandle handle;
};

// The handler tells the options apart by their class: text is a part type, a number is the count
// and a cell is the search data. Any other class is refused with its position and class name.
TEST_F(GraphFindIfHandler, OptionErrorsNameTheInputInOrderBeforeAnyPredicateCall) {
  buildSample();
  ScriptedPredicate p(answerAlways(true));
  const ArrayRef f = p.handle();
  Array vertex = zkhost::string("vertex"), edge = zkhost::string("edge");
  Array one = zkhost::doubleScalar(1), pair = zkhost::doubleRow({1, 2});
  Array cell = zkhost::cellRow({}), cell2 = zkhost::cellRow({zkhost::doubleScalar(1)});
  Array yes = zkhost::logicalScalar(true), s = zkhost::structScalar({{"a", one}});
  Array column = charArray(2, 1, "ed");
  Array charMatrix = charArray(2, 2, "abcd");
  Array vertices = zkhost::string("vertices"), noText = zkhost::string("");
  Array emptyCount = zkhost::emptyDouble(), zero = zkhost::doubleScalar(0);
  Array belowOne = zkhost::doubleScalar(0.9), twoTo32 = zkhost::doubleScalar(4294967296.0);
  struct Case {
    const char* name;
    std::vector<ArrayRef> inputs;
    std::string id;
    std::vector<ErrorArg> args;
  };
  // Positions in the expected arguments count from 0 with the predicate as input 0, so the second
  // part type in {f, vertex, one, vertex} is reported as 3. For a count that is no scalar the
  // second number is its element count: 2 for the pair, 0 for the empty one. The out-of-bounds
  // cases all end in 0, the count after conversion: 0.9 loses its fraction and 2^32 does not fit
  // in 32 bits.
  const std::vector<Case> cases = {
      {"two part types", {f, vertex, edge}, "FindIfPartAlreadySet", {2}},
      {"two part types apart", {f, vertex, one, vertex}, "FindIfPartAlreadySet", {3}},
      {"an unknown part type", {f, one, vertices}, "InvalidPartType", {"vertices"}},
      {"an empty part type", {f, noText}, "InvalidPartType", {""}},
      {"a part type column", {f, column}, "InvalidPartType", {"ed"}},
      {"a part type matrix", {f, charMatrix}, "PartTypeMustBeVector", {2, 2, 2}},
      {"two counts", {f, one, one}, "FindIfCountAlreadySet", {2}},
      {"a count that is no scalar", {f, cell, pair}, "FindIfCountMustBeScalar", {2, 2}},
      {"an empty count", {f, emptyCount}, "FindIfCountMustBeScalar", {1, 0}},
      {"a count of 0", {f, zero}, "FindIfCountOutOfBounds", {1, 8, 0}},
      {"a count below 1", {f, belowOne}, "FindIfCountOutOfBounds", {1, 8, 0}},
      {"a count of 2^32", {f, twoTo32}, "FindIfCountOutOfBounds", {1, 8, 0}},
      {"two search data", {f, cell, vertex, cell2}, "FindIfSearchDataAlreadySet", {3}},
      {"a logical", {f, yes}, "InvalidArgType", {1, "logical"}},
      {"a struct", {f, vertex, s}, "InvalidArgType", {2, "struct"}},
      {"a function handle", {f, f}, "InvalidArgType", {1, "function_handle"}},
      {"the first error wins", {f, yes, one, one}, "InvalidArgType", {1, "logical"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(raisesGraphErrorWith([&] { call(c.inputs); }, c.id, c.args));
  }
  // One predicate serves all the cases and its record is never cleared, so this single check
  // covers every call above. The sample has parts to offer, so a search that had started would
  // have left an entry.
  EXPECT_TRUE(p.offers.empty()) << "arguments are checked before the search";
}

TEST_F(GraphFindIfHandler, ACallWithoutItsPredicateIsRefused) {
  buildSample();
  DYNValue out[1];
  // With no inputs the input pointer is null as well, so the count must be looked at before the
  // array is read.
  EXPECT_GRAPH_ERROR(Graph_findIf(&handle, 1, out, 0, nullptr), "InternalNullPredicate");
  const DYNValue none[] = {DYNValue::fromArray(nullptr)};
  EXPECT_GRAPH_ERROR(Graph_findIf(&handle, 1, out, 1, none), "InternalNullPredicate");
  EXPECT_EQ(out[0].array(), nullptr);
}

TEST_F(GraphFindIfHandler, AHandleWithoutAGraphIsRefusedAfterTheArguments) {
  ScriptedPredicate p(answerAlways(true));
  // A handle that was never given a graph.
  gphGraphHandle empty;
  DYNValue out[1];
  Array yes = zkhost::logicalScalar(true);
  const DYNValue good[] = {DYNValue::fromArray(p.handle())};
  const DYNValue bad[] = {DYNValue::fromArray(p.handle()), DYNValue::fromArray(yes.get())};
  EXPECT_GRAPH_ERROR(Graph_findIf(&empty, 1, out, 1, good), "InternalNullPtr",
                     "graph handle dereference", "impl");
  // The same empty handle with a bad option reports the option, which shows that the arguments are
  // read before the graph is reached.
  EXPECT_GRAPH_ERROR(Graph_findIf(&empty, 1, out, 2, bad), "InvalidArgType", 1, "logical");
}

// The conversion drops fractions, so 2.7 gives 2, and it accepts -1 although 0 is refused. Only
// vertices are searched, so a count above 4 still finds 4.
TEST_F(GraphFindIfHandler, TheCountIsReadAsASigned32BitNumber) {
  buildSample();  // 4 vertices and 4 edges, all accepted
  const struct {
    const char* name;
    Array count;
    std::size_t found;
  } cases[] = {
      {"1", zkhost::doubleScalar(1), 1},
      {"2.7 counts as 2", zkhost::doubleScalar(2.7), 2},
      {"-1 sets no practical limit", zkhost::doubleScalar(-1), 4},
      {"any class", zkhost::numericScalar(vxUINT8_CLASS, 3), 3},
      {"more than the parts", zkhost::numericScalar(vxINT64_CLASS, 1000), 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedPredicate all(answerAlways(true));
    // The temporary part type text lives until the end of this full expression, which is long
    // enough for the borrowed reference that call() uses.
    Array ids = call({all.handle(), zkhost::string("vertex"), c.count});
    EXPECT_EQ(zkhost::toDoubles(ids).size(), c.found);
  }
}

// Vertices alone give a column of ids and edges alone give one row per edge, source then target.
// With nothing found the answer is still a uint32 array, of size 0 by 0. Accepted entries with one
// number are vertices and those with two are edges.
TEST_F(GraphFindIfHandler, TheAnswersShapeFollowsWhatWasFound) {
  buildSample();
  Array search = zkhost::cellRow({zkhost::string("k")});
  const struct {
    const char* name;
    std::vector<std::vector<std::uint64_t>> accepted;
    std::vector<const char*> options;  // part type texts
    std::vector<vxSize> dims;
    // For the edges 1->2 and 3->1 the order is both sources and then both targets: 1, 3, 2, 1. The
    // vertices accepted as 3, 1 come back as 1, 3, since the result follows the search order and
    // not the order of acceptance.
    std::vector<double> elements;  // column-major
  } cases[] = {
      {"nothing found", {}, {}, {0, 0}, {}},
      {"nothing found among the edges", {{1}}, {"edge"}, {0, 0}, {}},
      {"vertices only", {{3}, {1}}, {}, {2, 1}, {1, 3}},
      {"edges only", {{1, 2}, {3, 1}}, {}, {2, 2}, {1, 3, 2, 1}},
      {"only the vertices searched", {{2}, {1, 2}}, {"vertex"}, {1, 1}, {2}},
      {"only the edges searched, in capitals", {{2}, {1, 2}}, {"EDGE"}, {1, 2}, {1, 2}},
      {"mixed case", {{2}, {1, 2}}, {"Vertex"}, {1, 1}, {2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedPredicate p(acceptParts(c.accepted));
    // Owns the option texts, which inputs only refers to, so it has to outlive the call.
    std::vector<Array> texts;
    std::vector<ArrayRef> inputs = {p.handle(), search};
    for (const char* o : c.options) {
      texts.push_back(zkhost::string(o));
      inputs.push_back(texts.back());
    }
    Array answer = call(inputs);
    ASSERT_TRUE(answer);
    EXPECT_EQ(zkhost::className(answer), "uint32");
    EXPECT_EQ(zkhost::dimensions(answer), c.dims);
    EXPECT_EQ(zkhost::toDoubles(answer), c.elements);
    // Compares pointers, so the predicate must be handed the very cell that was passed in and not
    // a copy.
    for (const OfferedPart& offer : p.offers) EXPECT_EQ(offer.searchData, search.get());
  }
}

TEST_F(GraphFindIfHandler, VerticesAndEdgesFoundTogetherAnswerACellOfPartObjects) {
  buildSample();
  // Four parts would match. Vertices are searched before edges, so a count of 2 stops after vertex
  // 1 and edge 0->1 and leaves out 2->3 and 3->1.
  ScriptedPredicate p(acceptParts({{1}, {0, 1}, {2, 3}, {3, 1}}));
  // Count 2: the vertex and the first matching edge.
  Array answer = call({p.handle(), zkhost::doubleScalar(2)}, 2);
  ASSERT_TRUE(answer);
  EXPECT_EQ(zkhost::className(answer), "cell");
  ASSERT_EQ(zkhost::dimensions(answer), (std::vector<vxSize>{2, 1}));
  const vxArray* first = zkhost::cellAt(answer, 0);
  const vxArray* second = zkhost::cellAt(answer, 1);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(zkhost::className(first), kVertexClass);
  EXPECT_EQ(zkhost::className(second), kEdgeClass);
  EXPECT_EQ(zkhost::dimensions(first), (std::vector<vxSize>{1, 1}));
  const auto* vertex = objectArrayElementAs<gphVertexBase>(first, 0);
  const auto* edge = objectArrayElementAs<gphEdgeBase>(second, 0);
  ASSERT_NE(vertex, nullptr);
  ASSERT_NE(edge, nullptr);
  EXPECT_EQ(vertex->id(), 1u);
  EXPECT_EQ(vertex->value(), 5.0);
  EXPECT_EQ(VertexIdPair(edge->sourceId(), edge->targetId()), VertexIdPair(0, 1));
}

TEST_F(GraphFindIfHandler, APartObjectOutlivesItsGraph) {
  buildSample();
  ScriptedPredicate all(answerAlways(true));
  Array answer = call({all.handle()});
  // Without options all 4 vertices and 4 edges are found. Cells 0 to 3 hold the vertices and cells
  // 4 to 7 the edges, so cell 3 is vertex 3 and cell 7 is edge 3->1.
  ASSERT_EQ(zkhost::dimensions(answer), (std::vector<vxSize>{8, 1}));
  handle.reset(nullptr, false);
  // The parts share the storage: reading them after the graph object went is sound.
  const auto* vertex = objectArrayElementAs<gphVertexBase>(zkhost::cellAt(answer, 3), 0);
  const auto* edge = objectArrayElementAs<gphEdgeBase>(zkhost::cellAt(answer, 7), 0);
  ASSERT_NE(vertex, nullptr);
  ASSERT_NE(edge, nullptr);
  EXPECT_EQ(vertex->id(), 3u);
  EXPECT_EQ(VertexIdPair(edge->sourceId(), edge->targetId()), VertexIdPair(3, 1));
}

TEST_F(GraphFindIfHandler, APredicateFailureLeavesNoOutputAndNothingBehind) {
  buildSample();
  ScriptedPredicate p([calls = 0](const OfferedPart&) mutable -> vxArray* {
    // The first four calls are for the vertices and the sixth is for the second edge, so the
    // failure comes when both vertices and edges have already been accepted. The two-element
    // logical is what the error's argument 2 refers to.
    if (++calls == 6) return zkhost::logicalRow({true, true}).release();
    return truth(true);
  });
  DYNValue out[1];
  const DYNValue in[] = {DYNValue::fromArray(p.handle())};
  // Called directly and not through call(), so that the output slot can still be inspected after
  // the error.
  EXPECT_GRAPH_ERROR(Graph_findIf(&handle, 1, out, 1, in), "LogicalMustBeScalar", 2);
  EXPECT_EQ(out[0].array(), nullptr);
  EXPECT_EQ(graph->vertexCount(), 4u);
  EXPECT_EQ(graph->edgeCount(), 4u);
}

// --- makePartObjectArray ----------------------------------------------------------------------

TEST_F(GraphFindIfHandler, MakePartObjectArrayGivesEachPartItsOwnObject) {
  buildSample();
  // Id 2 appears twice on purpose: a repeated id must yield a separate part and a separate object
  // each time.
  const VertexIdList ids = {2, 0, 2};
  // The unique_ptr frees only the vector. The parts it points to are handed over to
  // makePartObjectArray.
  std::unique_ptr<std::vector<gphVertexBase*>> parts(graph->vertexParts(&ids));
  std::vector<OwnedArray> objects = makePartObjectArray(*parts, kVertexClass);
  ASSERT_EQ(objects.size(), 3u);
  std::vector<unsigned> seen;
  for (const OwnedArray& object : objects) {
    EXPECT_EQ(zkhost::dimensions(object.get()), (std::vector<vxSize>{1, 1}));
    seen.push_back(objectArrayElementAs<gphVertexBase>(object.get(), 0)->id());
  }
  EXPECT_EQ(seen, (std::vector<unsigned>{2, 0, 2}));
  // Both objects stand for vertex 2 but must not share one part, or it would be deleted twice.
  EXPECT_NE(objectArrayElement(objects[0].get(), 0), objectArrayElement(objects[2].get(), 0));
}

TEST_F(GraphFindIfHandler, MakePartObjectArrayDeletesThePartsOfAnUnknownClass) {
  buildSample();
  const VertexIdPairs pairs = {{0, 1}, {2, 3}};
  std::unique_ptr<std::vector<gphEdgeBase*>> parts(graph->edgeParts(&pairs));
  // Parts hold shares of the storage: if they leaked, the graph's data would never go and the
  // fixture's counts would show it.
  zkhost::Array data = zkhost::doubleRow({1});
  // Gives the graph an array whose release can be observed. It goes only when the last share of
  // the storage goes, so the check happens in the fixture's teardown and not in this test body.
  graph->addVertex(0.0, data.get());
  EXPECT_GRAPH_ERROR(makePartObjectArray(*parts, "zelkor.internal.container.graph.NoSuchClass"),
                     "InternalNullPtr", "makePartObjectArray", "ZDYN class");
}

}  // namespace
}  // namespace zktest
