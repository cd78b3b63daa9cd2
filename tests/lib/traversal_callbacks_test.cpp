// Callbacks that go wrong or reach back into the library during a visit: errors at the k-th
// event, a missing state, no answer, changes of the traversed graph, a second visit of the same
// visitor, and objects that a callback keeps after the visit and after the traversed graph.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cx/except.hpp"
#include "traversal_support.hpp"

namespace {

using namespace zktest;
using zkhost::Array;

const GraphSpec kPath{4, {{0, 1, 0}, {1, 2, 0}, {2, 3, 0}}, {}};

class TraversalCallbacks : public HostTest {
 protected:
  void SetUp() override {
    defineLibraryClasses();
    HostTest::SetUp();
  }
  void TearDown() override {
    registration.reset();
    HostTest::TearDown();
  }
  // Registers the C++ callable as the test's callback function.
  void onCall(interp::HostFunction fn) {
    registration = interp::registerFunction("zktest.dfs.callback", std::move(fn));
  }
  Array callback = zkhost::functionHandle("zktest.dfs.callback");
  interp::FunctionRegistration registration;
};

// An error raised by a callback at the k-th call ends the visit with that error; the records
// keep what the calls before wrote, nothing leaks, and visitor and graph work again afterwards.
TEST_F(TraversalCallbacks, AnErrorAtTheKthCallEndsTheVisitCleanly) {
  for (int failAt : {1, 3, 4}) {
    SCOPED_TRACE("failing call " + std::to_string(failAt));
    int calls = 0;
    onCall([&](int nlhs, vxArray** plhs, int, vxArray* const* prhs) {
      ++calls;
      if (calls == failAt) {
        ZELKOR::graphs::raiseInvalidEdge(ZELKOR::graphs::InvalidEdge(calls, 0));
      }
      plhs[0] = vxCreateDoubleScalar(nativeOf<gphVertexBase>(prhs[0])->id());
      if (nlhs > 1) plhs[1] = vxCreateDoubleScalar(calls);
    });
    Array state = zkhost::doubleScalar(0);
    auto visitor = newVisitor({callbackStructs({{"DiscoverVertex", state, callback}})});
    Array graph = graphObject(buildGraph<DirectedGraph>(kPath));
    EXPECT_GRAPH_ERROR(visit(*visitor, 2, {graph}), "InvalidEdge", failAt, 0);
    const zelkor_visitor& record = *visitor->record(eventIndex(DfsEvent::DiscoverVertex));
    EXPECT_EQ(record.count(), failAt);
    std::vector<double> before;
    for (int k = 0; k + 1 < failAt; ++k) before.push_back(k);
    if (before.empty()) {
      EXPECT_FALSE(record.results);
    } else {
      EXPECT_EQ(zkhost::toDoubles(record.results.get()), before);
    }
    EXPECT_EQ(zkhost::toDouble(record.state.get()), failAt - 1.0);
    EXPECT_FALSE(visitor->isVisiting());
    EXPECT_FALSE(nativeOf<gphGraphHandle>(graph.get())->get()->isBeingWalked());
    // The visitor and the graph are usable again: the next visit goes on counting.
    calls = -100;
    visit(*visitor, 2, {graph});
    EXPECT_EQ(record.count(), failAt + 4);
    nativeOf<gphGraphHandle>(graph.get())->get()->addVertex(1.0);
  }
}

// A record with a kept state needs a second answer: without it MissingCallbackState is raised
// after the counter went up, with the state and the results as they were. An empty state is a
// state all the same.
TEST_F(TraversalCallbacks, ACallbackWithStateMustAnswerOne) {
  onCall([](int nlhs, vxArray** plhs, int nrhs, vxArray* const*) {
    EXPECT_EQ(nlhs, 2);
    EXPECT_EQ(nrhs, 3);
    plhs[0] = vxCreateDoubleScalar(1);
  });
  for (const char* kind : {"numeric", "empty"}) {
    SCOPED_TRACE(kind);
    Array state = std::string(kind) == "empty" ? zkhost::emptyDouble() : zkhost::doubleScalar(7);
    auto visitor = newVisitor({callbackStructs({{"StartVertex", state, callback}})});
    Array graph = graphObject(buildGraph<UndirectedGraph>(kPath));
    EXPECT_GRAPH_ERROR(visit(*visitor, 1, {graph}), "MissingCallbackState", "StartVertex");
    const zelkor_visitor& record = *visitor->record(eventIndex(DfsEvent::StartVertex));
    EXPECT_EQ(record.count(), 1);
    EXPECT_FALSE(record.results);
    EXPECT_TRUE(vxArraysEqual(record.state.get(), state.get()));
  }
}

// A callback that answers nothing leaves the results as they were: absent at first, and later
// answers keep their positions.
TEST_F(TraversalCallbacks, NoAnswerLeavesTheResultsAsTheyWere) {
  int calls = 0;
  onCall([&](int, vxArray** plhs, int, vxArray* const*) {
    ++calls;
    if (calls == 2) plhs[0] = vxCreateDoubleScalar(20);
    if (calls == 4) plhs[0] = vxCreateDoubleScalar(40);
  });
  auto visitor = newVisitor({callbackStructs({{"FinishVertex", nullptr, callback}})});
  Array graph = graphObject(buildGraph<DirectedGraph>(kPath));
  const auto answers = visit(*visitor, 1, {graph});
  // The second call's answer is the results; the fourth lands at position 4.
  EXPECT_EQ(zkhost::toDoubles(zkhost::fieldOf(answers[0], "FinishVertex")),
            (std::vector<double>{20, 0, 0, 40}));
}

// While the search runs, the traversed graph refuses every change of its vertices and edges,
// through the callback's Graph object and the traversed graph's own object alike; values may
// still be set. The search goes on over the unchanged graph.
TEST_F(TraversalCallbacks, ChangesOfTheTraversedGraphAreRefused) {
  struct Change {
    const char* name;
    std::function<void(gphGraphBase&)> apply;
    const char* operation;
  };
  const Change changes[] = {
      {"addVertex", [](gphGraphBase& g) { g.addVertex(1.0); }, "addVertex"},
      {"addEdge", [](gphGraphBase& g) { g.addEdge(3, 0); }, "addEdge"},
      {"removeVertex", [](gphGraphBase& g) { g.removeVertex(3); }, "removeVertex"},
      {"removeEdge", [](gphGraphBase& g) { g.removeEdge(2, 3); }, "removeEdge"},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    Array graph = graphObject(buildGraph<DirectedGraph>(kPath));
    gphGraphBase& traversed = *nativeOf<gphGraphHandle>(graph.get())->get();
    int refusals = 0;
    std::string where;
    onCall([&](int, vxArray** plhs, int, vxArray* const* prhs) {
      gphGraphBase& viaCallback = *nativeOf<gphGraphHandle>(prhs[1])->get();
      for (gphGraphBase* g : {&viaCallback, &traversed}) {
        const auto message = caughtGraphError([&] { change.apply(*g); });
        if (message && message->messageId == "InternalNullPtr") {
          ++refusals;
          where = boost::get<std::string>(message->arguments.at(0));
        }
      }
      nativeOf<gphVertexBase>(prhs[0])->setValue(5.0);
      plhs[0] = vxCreateDoubleScalar(0);
    });
    auto visitor = newVisitor({callbackStructs({{"DiscoverVertex", nullptr, callback}})});
    const auto answers = visit(*visitor, 2, {graph});
    EXPECT_EQ(refusals, 8);
    EXPECT_NE(where.find(" while the graph is searched or visited"), std::string::npos) << where;
    EXPECT_EQ(traversed.vertexCount(), 4u);
    EXPECT_EQ(traversed.edgeCount(), 3u);
    EXPECT_EQ(traversed.vertexValue(2), 5.0) << "values may be set during the walk";
    EXPECT_EQ(vxGetNumberOfElements(answers[1].get()), 4u);
    // After the visit the graph changes again.
    change.apply(traversed);
  }
}

// A callback that starts another visit with the same visitor is refused before the running
// visit's records or visit order are touched; another visitor may visit the same graph.
TEST_F(TraversalCallbacks, ASecondVisitOfTheSameVisitorIsRefused) {
  Array graph = graphObject(buildGraph<UndirectedGraph>(kPath));
  std::unique_ptr<gphDFSVisitorOfIds> visitor;
  auto other = newVisitor();
  int calls = 0;
  onCall([&](int, vxArray** plhs, int, vxArray* const* prhs) {
    ++calls;
    EXPECT_GRAPH_ERROR(visit(*visitor, 2, {prhs[1]}), "InternalNullPtr",
                       "visit while the visitor is visiting", "permission to start another visit");
    const auto nested = visit(*other, 2, {prhs[1], zkhost::uint32Scalar(3)});
    EXPECT_EQ(vxGetNumberOfElements(nested[1].get()), 4u);
    plhs[0] = vxCreateDoubleScalar(calls);
  });
  visitor = newVisitor({callbackStructs({{"DiscoverVertex", nullptr, callback}})});
  const auto answers = visit(*visitor, 2, {graph});
  EXPECT_EQ(calls, 4);
  EXPECT_EQ(asVector(*visitor->visitOrder()), (std::vector<unsigned>{0, 1, 2, 3}));
  EXPECT_EQ(zkhost::toDoubles(zkhost::fieldOf(answers[0], "DiscoverVertex")),
            (std::vector<double>{1, 2, 3, 4}));
  EXPECT_EQ(other->record(eventIndex(DfsEvent::DiscoverVertex))->count(), 16);
}

// Objects a callback keeps stay usable after the visit, and the Graph object also after the
// traversed Graph object and its graph are gone: it shares the storage.
TEST_F(TraversalCallbacks, KeptObjectsOutliveTheVisitAndTheTraversedGraph) {
  std::vector<Array> keptVertices;
  Array keptGraph;
  onCall([&](int, vxArray** plhs, int, vxArray* const* prhs) {
    keptVertices.emplace_back(vxCreateSharedDataCopy(prhs[0]));
    if (!keptGraph) keptGraph = Array(vxCreateSharedDataCopy(prhs[1]));
    plhs[0] = vxCreateDoubleScalar(0);
  });
  {
    auto visitor = newVisitor({callbackStructs({{"FinishVertex", nullptr, callback}})});
    Array graph = graphObject(buildGraph<DirectedGraph>(kPath));
    visit(*visitor, 1, {graph, zkhost::numericScalar(vxINT8_CLASS, 1)});
  }  // the traversed Graph object, its graph and the visitor are gone
  ASSERT_EQ(keptVertices.size(), 4u);
  std::vector<unsigned> ids;
  for (const Array& v : keptVertices) {
    const gphVertexBase* part = nativeOf<gphVertexBase>(v.get());
    EXPECT_TRUE(part->isValid());
    ids.push_back(part->id());
  }
  EXPECT_EQ(ids, (std::vector<unsigned>{3, 2, 1, 0}));
  gphGraphBase& kept = *nativeOf<gphGraphHandle>(keptGraph.get())->get();
  EXPECT_EQ(kept.vertexCount(), 4u);
  EXPECT_EQ(kept.vertexValue(3), 103.0);
  EXPECT_FALSE(kept.isBeingWalked());
  kept.addEdge(3, 0);
  EXPECT_EQ(kept.edgeCount(), 4u);
  keptVertices.clear();
  keptGraph.reset();
}

}  // namespace
