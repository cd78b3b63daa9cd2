// The depth-first visitor's events, checked against the event log a test computes on its own:
// values recorded without callbacks, the whole sequence as callbacks see it, kept state, the
// visit order, parallel edges, self-loops and gaps in the IDs, in both graph kinds.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "traversal_support.hpp"

namespace {

using namespace zktest;
using zkhost::Array;

// Two parallel edges 0->1, a back edge 2->0, a self-loop at 2, a forward or cross edge 3->2, a
// second tree rooted at 5, and vertex 4 removed with its edge (a gap in the IDs).
const GraphSpec kMixedGraph{6,
                            {{0, 1, 1.5},
                             {0, 1, 2.5},
                             {1, 2, 3.5},
                             {2, 0, 4.5},
                             {2, 2, 5.5},
                             {0, 3, 6.5},
                             {3, 2, 7.5},
                             {5, 3, 8.5},
                             {4, 5, 9.5}},
                            {4}};

template <class G>
class TraversalEvents : public HostTest {
 protected:
  static constexpr bool directed = isDirectedKind<G>;
  void SetUp() override {
    defineLibraryClasses();
    HostTest::SetUp();
  }
  Array graphOf(const GraphSpec& spec) { return graphObject(buildGraph<G>(spec)); }
};
TYPED_TEST_SUITE(TraversalEvents, GraphKinds, GraphKindNames);

std::vector<double> valuesOf(const std::vector<LoggedEvent>& log) {
  std::vector<double> values;
  for (const LoggedEvent& e : log) values.push_back(e.value);
  return values;
}

// Every event recorded without callbacks: each field holds the values of its events in order,
// and each counter their number.
TYPED_TEST(TraversalEvents, ValuesOfEveryEventWithoutCallbacks) {
  std::vector<CallbackSpec> specs;
  for (unsigned i = 0; i < kDfsEventCount; ++i) specs.push_back({dfsEventNames[i]});
  Array graph = this->graphOf(kMixedGraph);
  for (unsigned start : {1u, 5u}) {
    SCOPED_TRACE("start " + std::to_string(start));
    auto fresh = newVisitor({callbackStructs(specs)});
    const auto answers = visit(*fresh, 1, {graph, zkhost::uint32Scalar(start)});
    const auto log = expectedEvents(kMixedGraph, this->directed, start);
    for (unsigned i = 0; i < kDfsEventCount; ++i) {
      SCOPED_TRACE(dfsEventNames[i]);
      const auto expected = eventsOf(log, static_cast<DfsEvent>(i));
      const vxArray* field = zkhost::fieldOf(answers[0], dfsEventNames[i].c_str());
      ASSERT_NE(field, nullptr);
      if (expected.empty()) {
        EXPECT_TRUE(vxIsEmpty(field)) << "an event that never fired answers an empty array";
      } else {
        EXPECT_EQ(zkhost::toDoubles(field), valuesOf(expected));
      }
      EXPECT_EQ(fresh->record(i)->count(), static_cast<std::int64_t>(expected.size()));
    }
  }
}

// A callback on every event: the calls come in the order of the search, each with the part of
// its vertex or edge (an Edge object stands for the oldest edge between the ends), and each
// answer lands at its event's counter.
TYPED_TEST(TraversalEvents, CallbacksSeeTheWholeSequence) {
  std::vector<LoggedEvent> seen;
  std::vector<interp::FunctionRegistration> registrations;
  std::vector<Array> handles;
  std::vector<CallbackSpec> specs;
  for (unsigned i = 0; i < kDfsEventCount; ++i) {
    const auto event = static_cast<DfsEvent>(i);
    registrations.push_back(interp::registerFunction(
        callbackName(event), [&seen, event](int, vxArray** plhs, int nrhs, vxArray* const* prhs) {
          ASSERT_EQ(nrhs, 2) << "a record without state passes the part and the graph";
          EXPECT_STREQ(vxGetClassName(prhs[1]), kGraphClassName);
          seen.push_back(eventSeenBy(event, prhs[0]));
          plhs[0] = vxCreateDoubleScalar(static_cast<double>(seen.size()));
        }));
    handles.push_back(zkhost::functionHandle(callbackName(event)));
  }
  for (unsigned i = 0; i < kDfsEventCount; ++i) {
    specs.push_back({dfsEventNames[i], nullptr, handles[i]});
  }
  auto visitor = newVisitor({callbackStructs(specs)});
  Array graph = this->graphOf(kMixedGraph);
  const auto answers = visit(*visitor, 2, {graph, zkhost::uint32Scalar(1)});

  const auto expected = expectedEvents(kMixedGraph, this->directed, 1, true);
  EXPECT_EQ(seen, expected);
  // Each event's results are the sequence numbers of its calls.
  for (unsigned i = 0; i < kDfsEventCount; ++i) {
    SCOPED_TRACE(dfsEventNames[i]);
    std::vector<double> positions;
    for (std::size_t k = 0; k < expected.size(); ++k) {
      if (eventIndex(expected[k].event) == i) positions.push_back(static_cast<double>(k + 1));
    }
    const vxArray* field = zkhost::fieldOf(answers[0], dfsEventNames[i].c_str());
    if (positions.empty()) {
      EXPECT_TRUE(vxIsEmpty(field));
    } else {
      EXPECT_EQ(zkhost::toDoubles(field), positions);
    }
  }
  // The second output lists the discovered vertices in discovery order.
  std::vector<unsigned> discovered;
  for (const LoggedEvent& e : eventsOf(expected, DfsEvent::DiscoverVertex))
    discovered.push_back(e.a);
  std::vector<unsigned> listed;
  for (vxIndex k = 0; k < vxGetNumberOfElements(answers[1].get()); ++k) {
    listed.push_back(objectArrayElementAs<gphVertexBase>(answers[1].get(), k)->id());
  }
  EXPECT_EQ(listed, discovered);
  EXPECT_EQ(asVector(*visitor->visitOrder()), discovered);
}

// A kept state goes in as the third input and comes back as the second output; the record keeps
// the latest. The first answer becomes the results as it is, later ones land at the counter.
TYPED_TEST(TraversalEvents, KeptStateAndResultsOfACallback) {
  auto registration = interp::registerFunction(
      "zktest.dfs.countFinished", [](int nlhs, vxArray** plhs, int nrhs, vxArray* const* prhs) {
        ASSERT_EQ(nrhs, 3);
        ASSERT_EQ(nlhs, 2);
        const double count = zkhost::toDouble(prhs[2]) + 1;
        const unsigned id = nativeOf<gphVertexBase>(prhs[0])->id();
        // The first answer is a row of two: taken unchanged as the results.
        plhs[0] = count == 1 ? zkhost::doubleRow({-1.0, static_cast<double>(id)}).release()
                             : vxCreateDoubleScalar(id);
        plhs[1] = vxCreateDoubleScalar(count);
      });
  Array callback = zkhost::functionHandle("zktest.dfs.countFinished");
  Array state = zkhost::doubleScalar(0);
  auto visitor = newVisitor({callbackStructs({{"FinishVertex", state, callback}})});
  Array graph = this->graphOf({3, {{0, 1, 0}, {1, 2, 0}}, {}});
  const auto answers = visit(*visitor, 1, {graph});

  // Finishing order 2, 1, 0: the row [-1 2] first, then 1 at position 2 and 0 at 3.
  EXPECT_EQ(zkhost::toDoubles(zkhost::fieldOf(answers[0], "FinishVertex")),
            (std::vector<double>{-1, 1, 0}));
  EXPECT_EQ(zkhost::toDouble(callHandler(&DFSVisitor_getState, *visitor, 1,
                                         {zkhost::string("FinishVertex")})[0]),
            3.0);
  EXPECT_FALSE(visitor->visitOrder()) << "one output: no visit order";
}

// The cases of a path 0 -> 1 -> 2 and of gaps: start vertices, later trees, and start IDs that
// name no vertex.
TYPED_TEST(TraversalEvents, StartVerticesAndDiscoveryOrder) {
  struct Case {
    const char* name;
    GraphSpec graph;
    unsigned start;
    std::vector<unsigned> discovered;
    std::vector<unsigned> roots;
  };
  const Case cases[] = {
      {"path from 0", {3, {{0, 1, 0}, {1, 2, 0}}, {}}, 0, {0, 1, 2}, {0}},
      {"path from 2", {3, {{0, 1, 0}, {1, 2, 0}}, {}}, 2, {2, 0, 1}, {2, 0}},
      {"gap in the IDs", {3, {{0, 2, 0}}, {1}}, 2, {2, 0}, {2, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto visitor = newVisitor({callbackStructs({{"DiscoverVertex"}, {"StartVertex"}})});
    Array graph = this->graphOf(c.graph);
    const auto answers = visit(*visitor, 2, {graph, zkhost::uint32Scalar(c.start)});
    const auto log = expectedEvents(c.graph, this->directed, c.start);
    std::vector<unsigned> discovered;
    for (const LoggedEvent& e : eventsOf(log, DfsEvent::DiscoverVertex)) discovered.push_back(e.a);
    std::vector<unsigned> roots;
    for (const LoggedEvent& e : eventsOf(log, DfsEvent::StartVertex)) roots.push_back(e.a);
    if (this->directed) {
      // The hand-written expectations of the directed kind hold for the log as well.
      EXPECT_EQ(discovered, c.discovered);
      EXPECT_EQ(roots, c.roots);
    }
    EXPECT_EQ(zkhost::toDoubles(zkhost::fieldOf(answers[0], "DiscoverVertex")),
              valuesOf(eventsOf(log, DfsEvent::DiscoverVertex)));
    EXPECT_EQ(zkhost::toDoubles(zkhost::fieldOf(answers[0], "StartVertex")),
              valuesOf(eventsOf(log, DfsEvent::StartVertex)));
    EXPECT_EQ(asVector(*visitor->visitOrder()), discovered);
  }
}

TYPED_TEST(TraversalEvents, StartIdsWithoutAVertexRaiseBeforeAnyEvent) {
  struct Case {
    const char* name;
    GraphSpec graph;
    unsigned start;
    const char* id;
    std::vector<std::int64_t> args;
  };
  const Case cases[] = {
      {"past the largest ID", {3, {}, {}}, 7, "VertexIDOutOfRange", {7, 0, 2}},
      {"a removed ID", {3, {}, {1}}, 1, "BadVertexID", {1}},
      {"the default 0 after its removal", {3, {}, {0}}, 0, "VertexIDOutOfRange", {0, 1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto visitor = newVisitor({callbackStructs({{"InitializeVertex"}})});
    Array graph = this->graphOf(c.graph);
    const auto message = caughtGraphError([&] {
      visit(*visitor, 1, {graph, zkhost::uint32Scalar(c.start)});
    });
    ASSERT_TRUE(message);
    EXPECT_EQ(message->messageId, c.id);
    EXPECT_EQ(message->arguments.size(), c.args.size());
    for (std::size_t k = 0; k < c.args.size() && k < message->arguments.size(); ++k) {
      EXPECT_EQ(boost::get<std::int64_t>(message->arguments[k]), c.args[k]);
    }
    EXPECT_EQ(visitor->record(eventIndex(DfsEvent::InitializeVertex))->count(), 0);
  }
  // A graph without vertices runs nothing, whatever the start.
  auto visitor = newVisitor();
  Array empty = this->graphOf({0, {}, {}});
  const auto answers = visit(*visitor, 2, {empty, zkhost::uint32Scalar(9)});
  EXPECT_TRUE(vxIsEmpty(zkhost::fieldOf(answers[0], "DiscoverVertex")));
  EXPECT_EQ(vxGetNumberOfElements(answers[1].get()), 0u);
}

// Without a callback each parallel edge records its own value; a callback gets an Edge object
// for the oldest of them every time.
TYPED_TEST(TraversalEvents, ParallelEdges) {
  // Three values, one per edge; by its ends an Edge object names the first of its pair.
  const GraphSpec parallel{2, {{0, 1, 1.25}, {0, 1, 2.25}, {1, 0, 3.25}}, {}};
  const auto log = expectedEvents(parallel, this->directed, 0);
  std::vector<double> seenValues;
  auto registration = interp::registerFunction(
      "zktest.dfs.edgeValue", [&](int, vxArray** plhs, int, vxArray* const* prhs) {
        seenValues.push_back(nativeOf<gphEdgeBase>(prhs[0])->value());
        plhs[0] = vxCreateDoubleScalar(0);
      });
  Array callback = zkhost::functionHandle("zktest.dfs.edgeValue");
  Array graph = this->graphOf(parallel);

  auto plain = newVisitor({callbackStructs({{"ExamineEdge"}})});
  const auto recorded = visit(*plain, 1, {graph});
  const std::vector<double> own = valuesOf(eventsOf(log, DfsEvent::ExamineEdge));
  EXPECT_EQ(zkhost::toDoubles(zkhost::fieldOf(recorded[0], "ExamineEdge")), own);
  EXPECT_NE(std::set<double>(own.begin(), own.end()).size(), 1u) << "the edges differ";

  auto calling = newVisitor({callbackStructs({{"ExamineEdge", nullptr, callback}})});
  visit(*calling, 1, {graph});
  EXPECT_EQ(seenValues, valuesOf(eventsOf(expectedEvents(parallel, this->directed, 0, true),
                                          DfsEvent::ExamineEdge)));
}

}  // namespace
