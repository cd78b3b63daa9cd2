// The traversal registries and their errors, the listeners and traversal functions of the
// depth-first visitor, applyTraversal, and the event-name table.
#include <gtest/gtest.h>

#include <boost/function.hpp>

#include "traversal/dfs_listener.hpp"
#include "traversal_support.hpp"

namespace {

using namespace zktest;

// A visitor type that no registry entry is made for.
class StrayVisitor : public gphVisitorBase {
 public:
  std::string typeName() const override { return "StrayVisitor"; }
  CallbackSlots* callbackSlots() override { return &slots_; }

 private:
  // A default member initializer cannot use bare parentheses, hence the copy form. The set is made
  // for kDfsEventCount slots, as a depth-first visitor's events need.
  CallbackSlots slots_ = CallbackSlots(kDfsEventCount);
};

class TraversalRegistry : public HostTest {};

TEST_F(TraversalRegistry, BothRegistriesHoldTheTwoDepthFirstEntries) {
  ListenerRegistry& listeners = listenerRegistry();
  TraversalFunctionRegistry& functions = traversalFunctionRegistry();
  EXPECT_EQ(&listeners, &listenerRegistry()) << "made once";
  for (const char* graphType : {"DirectedGraph", "UndirectedGraph"}) {
    SCOPED_TRACE(graphType);
    const TraversalRegistryKey key{"DFSVisitor", graphType};
    // ASSERT rather than EXPECT, because at() on the next line would throw for a key that is not
    // there.
    ASSERT_EQ(listeners.count(key), 1u);
    EXPECT_NE(listeners.at(key), nullptr);
    ASSERT_EQ(functions.count(key), 1u);
    EXPECT_FALSE(functions.at(key).empty());
  }
  // Both keys were found above, so a size of 2 leaves no room for another entry. An entry added to
  // either registry has to be reflected here.
  EXPECT_EQ(listeners.size(), 2u);
  EXPECT_EQ(functions.size(), 2u);
}

TEST_F(TraversalRegistry, ListenersAndFunctionsForEachGraphType) {
  gphDirectedGraph directed;
  gphUndirectedGraph undirected;
  gphDFSVisitorOfIds visitor;
  // The factory's raw pointers are owned here. They are declared after the graphs and the visitor,
  // so the listeners are destroyed before the objects they were made from.
  const std::unique_ptr<gphListenerBase> d(makeTraversalListener(directed, visitor, nullptr, 0));
  const std::unique_ptr<gphListenerBase> u(makeTraversalListener(undirected, visitor, nullptr, 0));
  EXPECT_EQ(d->typeName(), "DirectedDFSListener");
  EXPECT_EQ(u->typeName(), "UndirectedDFSListener");
  EXPECT_FALSE(makeTraversalFunction(directed, visitor, d.get()).empty());
  // A listener of the other kind is refused by the factory.
  EXPECT_GRAPH_ERROR(makeDFSTraversalFunction<UndirectedGraph>(d.get()), "InternalBadListenerType");
  // This goes through the registry: the undirected graph selects the undirected entry, and that
  // entry then refuses the directed listener.
  EXPECT_GRAPH_ERROR(makeTraversalFunction(undirected, visitor, d.get()),
                     "InternalBadListenerType");
}

// The messages name the graph type before the visitor type.
TEST_F(TraversalRegistry, PairsWithoutAnEntry) {
  gphDirectedGraph graph;
  StrayVisitor stray;
  EXPECT_GRAPH_ERROR(makeTraversalListener(graph, stray, nullptr, 0), "InternalNoFactoryFcn",
                     "traversal listener constructor", "DirectedGraph", "StrayVisitor");
  // The listener is null as well, yet the error reported is the missing entry for the pair.
  EXPECT_GRAPH_ERROR(makeTraversalFunction(graph, stray, nullptr), "InternalNoFactoryFcn",
                     "traversal function constructor", "DirectedGraph", "StrayVisitor");
}

TEST_F(TraversalRegistry, ApplyTraversalCallsTheFunctionOrRaisesForNone) {
  gphUndirectedGraph graph;
  // Null and 0 differ from what the call has to deliver, so a function that never ran would fail
  // both checks below.
  gphGraphBase* seenGraph = nullptr;
  unsigned seenStart = 0;
  // No vertex was added to the graph, yet 42 must arrive unchanged: applyTraversal passes the
  // start on without checking it against the graph.
  graph.applyTraversal(
      [&](gphGraphBase* g, unsigned start) {
        seenGraph = g;
        seenStart = start;
      },
      42);
  EXPECT_EQ(seenGraph, &graph);
  EXPECT_EQ(seenStart, 42u);
  try {
    graph.applyTraversal(TraversalFunction(), 0);
    // Reached only if the call returns. An exception of another type passes the handler below and
    // fails the test too.
    ADD_FAILURE() << "an empty function ran";
  } catch (const boost::bad_function_call& e) {
    EXPECT_STREQ(e.what(), "call to empty boost::function");
  }
}

TEST(TraversalEventNames, TheTableAndItsLookup) {
  // Eight events plus the sentinel, which has to stay last so that positions 0 to 7 are the event
  // indices.
  ASSERT_EQ(dfsEventNames.size(), 9u);
  EXPECT_EQ(dfsEventNames.back(), "No Such Event");
  EXPECT_EQ(dfsSearchName, "depth first");
  // The order matters: each name's position is the index that the lookup must answer, for example
  // 4 for TreeEdge.
  const char* const names[] = {"InitializeVertex", "StartVertex", "DiscoverVertex",
                               "ExamineEdge",      "TreeEdge",    "BackEdge",
                               "ForwardCrossEdge", "FinishVertex"};
  for (unsigned i = 0; i < 8; ++i) EXPECT_EQ(eventIndexFromName(names[i]), i) << names[i];
  // Compared with regard to case, unlike every other name; the sentinel is no event.
  for (const char* name : {"No Such Event", "discoverVertex", "DISCOVERVERTEX", "", "Discover"}) {
    EXPECT_GRAPH_ERROR(eventIndexFromName(name), "InvalidVisitEvent", name, "depth first");
  }
}

// The records: copies of their arguments, values recorded by subscripted assignment that grows
// the results, answers adopted or assigned.
class TraversalRecords : public HostTest {};

TEST_F(TraversalRecords, RecordsOwnCopiesAndGrowTheirResults) {
  zkhost::Array callback = zkhost::functionHandle("f");
  zkhost::Array state = zkhost::doubleRow({1, 2});
  {
    // The record is destroyed at the end of this block while callback and state are still owned
    // outside it, so it has to hold copies of its own.
    zelkor_visitor record(callback.get(), state.get(), "TreeEdge");
    EXPECT_TRUE(record.hasCallback());
    EXPECT_TRUE(vxArraysEqual(record.state.get(), state.get()));
    EXPECT_FALSE(vxSharesData(record.state.get(), state.get()));
    EXPECT_EQ(record.count(), 0);
  }
  zelkor_visitor record;
  EXPECT_FALSE(record.hasCallback());
  EXPECT_FALSE(record.hasState());
  EXPECT_EQ(record.eventName, "");
  // Each event is counted before its value is recorded. Three rounds fill places 1 to 3.
  for (double v : {1.5, 2.5, 3.5}) {
    record.countEvent();
    record.recordValue(v);
  }
  EXPECT_EQ(zkhost::toDoubles(record.results.get()), (std::vector<double>{1.5, 2.5, 3.5}));
  // Event 4 is counted but answers no array. Writing 9 for event 5 then grows the results to five
  // elements, and the skipped place reads 0.
  record.countEvent();
  record.recordAnswer(OwnedArray());
  record.countEvent();
  record.recordAnswer(OwnedArray(vxCreateDoubleScalar(9)));
  EXPECT_EQ(zkhost::toDoubles(record.results.get()), (std::vector<double>{1.5, 2.5, 3.5, 0, 9}));
  // An empty callback counts as none.
  zkhost::Array empty = zkhost::emptyDouble();
  EXPECT_FALSE(zelkor_visitor(empty.get(), nullptr, "StartVertex").hasCallback());
}

}  // namespace
