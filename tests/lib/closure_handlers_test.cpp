// The TransitiveClosure handlers and Graph.transitiveClosure called as the method adaptors call
// them, with the input counts a host may pass: calls with fewer inputs than the signature
// declares, and the failures of making and wrapping a closure (the host knows no
// TransitiveClosure class in this process, so wrapping always fails here).
#include <cstdint>
#include <memory>
#include <vector>

#include "classes/graph_handlers.hpp"
#include "classes/transitive_closure_handlers.hpp"
#include "closure/transitive_closure.hpp"
#include "expect_graph_error.hpp"
#include "graph/graph.hpp"
#include "graph/graph_handle.hpp"
#include "host_test.hpp"
#include "ux/ux_host.hpp"
#include "zkhost/values.hpp"

namespace {

using zkhost::Array;

// Output slots whose arrays are destroyed with the test.
struct Outputs {
  DYNValue slots[1];
  ~Outputs() {
    if (vxArray* a = slots[0].array()) vxDestroyArray(a);
  }
  std::vector<double> values() const { return zkhost::toDoubles(slots[0].array()); }
};

gphTClosure fiveEdges() {
  gphTClosure closure;
  for (const auto& e : ClosureEdgeList{{0, 1}, {0, 2}, {1, 2}, {2, 0}, {2, 2}}) {
    closure.addEdge(e.first, e.second);
  }
  return closure;
}

class ClosureHandlersTest : public zktest::HostTest {
 protected:
  void TearDown() override {
    uxSetMemoryAvailable(0);
    HostTest::TearDown();
  }
};

TEST_F(ClosureHandlersTest, EdgeRangeWithFewerInputsStartsAtZeroAndTakesEverything) {
  gphTClosure closure = fiveEdges();
  {
    Outputs out;
    TransitiveClosure_EdgeRange(&closure, 1, out.slots, 0, nullptr);
    EXPECT_EQ(out.values(), (std::vector<double>{0, 0, 1, 2, 2, 1, 2, 2, 0, 2}));
  }
  {
    const Array start = zkhost::doubleScalar(3);
    const DYNValue in[] = {DYNValue::fromArray(start.get())};
    Outputs out;
    TransitiveClosure_EdgeRange(&closure, 1, out.slots, 1, in);
    EXPECT_EQ(out.values(), (std::vector<double>{2, 2, 0, 2}));
    EXPECT_EQ(closure.cursor().position, 5u);
  }
}

TEST_F(ClosureHandlersTest, OutEdgeQueriesWithoutTheirInputAreRefused) {
  gphTClosure closure = fiveEdges();
  Outputs out;
  EXPECT_GRAPH_ERROR(TransitiveClosure_OutEdgeCount(&closure, 1, out.slots, 0, nullptr),
                     "EmptyVertexID");
  EXPECT_GRAPH_ERROR(TransitiveClosure_OutEdgeVectors(&closure, 1, out.slots, 0, nullptr),
                     "EmptyVertexID");
  EXPECT_EQ(out.slots[0].array(), nullptr);
}

TEST_F(ClosureHandlersTest, GraphClosureNeedsAGraph) {
  Outputs out;
  gphGraphHandle empty;
  EXPECT_GRAPH_ERROR(Graph_transitiveClosure(&empty, 1, out.slots, 0, nullptr), "InternalNullPtr",
                     "graph handle dereference", "impl");
  EXPECT_GRAPH_ERROR(Graph_transitiveClosure(nullptr, 1, out.slots, 0, nullptr), "InternalNullPtr",
                     "graph handle dereference", "impl");
}

// The closure made for the answer is destroyed when no host object can take it; the leak
// checks of the sanitizer build see it go.
TEST_F(ClosureHandlersTest, AClosureThatCannotBeWrappedIsDestroyed) {
  gphGraphHandle handle;
  auto* graph = new gphDirectedGraph();
  handle.reset(graph, false);
  graph->addVertices(3, nullptr, nullptr, nullptr);
  graph->addEdge(0, 1);
  graph->addEdge(1, 2);
  Outputs out;
  EXPECT_GRAPH_ERROR(Graph_transitiveClosure(&handle, 1, out.slots, 0, nullptr), "InternalNullPtr",
                     "makeObjectArray", "ZDYN class");
  EXPECT_EQ(out.slots[0].array(), nullptr);
}

TEST_F(ClosureHandlersTest, AGraphClosureTooLargeToHoldIsRefusedBeforeItIsMade) {
  gphGraphHandle handle;
  auto* graph = new gphDirectedGraph();
  handle.reset(graph, false);
  graph->addVertex(0.0);
  // The vertex as loading with ID 4,000,000,000 would leave it.
  graph->adjacencyList()[graph->lookupVertex(0)].id = 4000000000u;
  uxSetMemoryAvailable(std::uint64_t{1} << 30);  // a bound that stays put
  Outputs out;
  EXPECT_GRAPH_ERROR(Graph_transitiveClosure(&handle, 1, out.slots, 0, nullptr),
                     "VertexIDOutOfRange", 4000000000u, 0, closureVertexCapacity() - 1);
}

}  // namespace
