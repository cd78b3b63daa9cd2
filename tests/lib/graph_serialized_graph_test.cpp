// The SerializedGraph accessors on a graph handle, where a script cannot reach: the struct a save
// shares with the graph and the release that destroys it, handles without a graph or borrowing
// one, and a load into a graph that a search or visit is walking. Saving and loading as a
// script does it are tested through the host (tests/e2e/graph_save_load_test.cpp).
#include <functional>
#include <string>
#include <vector>

#include "classes/graph_handlers.hpp"
#include "graph/graph_handle.hpp"
#include "graph/graph_walk.hpp"
#include "graph_test_util.hpp"

namespace {

using zkhost::Array;
using zkhost::ArrayRef;

Array u32(std::uint32_t v) { return zkhost::uint32Scalar(v); }
Array dbl(double v) { return zkhost::doubleScalar(v); }
Array vertexRecords(std::initializer_list<std::initializer_list<ArrayRef>> elements) {
  return zkhost::structRow({"id", "value", "props"}, elements);
}
Array edgeRecords(std::initializer_list<std::initializer_list<ArrayRef>> elements) {
  return zkhost::structRow({"source", "target", "value", "props"}, elements);
}
Array savedGraph(ArrayRef props, ArrayRef vdata, ArrayRef edata, ArrayRef directed) {
  return zkhost::structScalar(
      {{"props", props}, {"vdata", vdata}, {"edata", edata}, {"directed", directed}});
}

class SerializedGraphTest : public zktest::HostTest {
 protected:
  void TearDown() override {
    handle.reset(nullptr, false);
    zktest::HostTest::TearDown();
  }

  // The getter's answer, destroyed through the property's release.
  Array save(gphGraphHandle& h) {
    const vxArray* saved = Graph_SerializedGraph_get(&h);
    Array copy(saved ? vxDuplicateArray(saved) : nullptr);
    Graph_SerializedGraph_release(&h, saved);
    return copy;
  }
  void load(gphGraphHandle& h, ArrayRef value) { Graph_SerializedGraph_set(&h, value.get()); }

  // A directed graph: vertices 0, 2, 3 (1 removed) with values 0, 2, 3, the edges 0->2, 0->2,
  // 3->3, user data on the graph, on vertex 3 and on the 3->3 edge.
  gphDirectedGraph& buildSample() {
    auto* g = new gphDirectedGraph();
    handle.reset(g, false);
    const Array datum = zkhost::structScalar({{"w", dbl(2)}});
    for (unsigned k = 0; k < 4; ++k) g->addVertex(k, k == 3 ? datum.get() : nullptr);
    g->removeVertex(1u);
    g->addEdge(0u, 2u);
    g->addEdge(0u, 2u);
    g->addEdge(3u, 3u, 5.0, datum.get());
    const Array graphDatum = zkhost::string("graph");
    g->setData(graphDatum.get());
    return *g;
  }

  gphGraphHandle handle;
};

// --- Saving -----------------------------------------------------------------------------------

TEST_F(SerializedGraphTest, TheSaveSharesTheGraphDataAndTheReleaseDestroysIt) {
  gphDirectedGraph& g = buildSample();
  const std::size_t before = vxLiveArrayCount();
  const vxArray* saved = Graph_SerializedGraph_get(&handle);
  EXPECT_TRUE(vxSharesData(zkhost::fieldOf(saved, "props"), g.getData().get()));
  EXPECT_GT(vxLiveArrayCount(), before);
  Graph_SerializedGraph_release(&handle, saved);
  EXPECT_EQ(vxLiveArrayCount(), before);
}

TEST_F(SerializedGraphTest, HandlesWithoutAGraph) {
  EXPECT_EQ(Graph_SerializedGraph_get(nullptr), nullptr);
  EXPECT_EQ(Graph_VertexIDs_get(nullptr), nullptr);
  EXPECT_EQ(Graph_EdgeVectors_get(nullptr), nullptr);
  for (const auto& get : std::vector<std::function<void()>>{
           [&] { Graph_SerializedGraph_get(&handle); }, [&] { Graph_VertexIDs_get(&handle); },
           [&] { Graph_EdgeVectors_get(&handle); }}) {
    EXPECT_GRAPH_ERROR(get(), "InternalNullPtr", "graph handle dereference", "impl");
  }
  const Array saved =
      savedGraph(dbl(1), vertexRecords({}), edgeRecords({}), zkhost::logicalScalar(true));
  EXPECT_GRAPH_ERROR(Graph_SerializedGraph_set(nullptr, saved.get()), "InternalNullPtr",
                     "graph handle dereference", "impl");
}

// --- Loading ----------------------------------------------------------------------------------

// A load into a borrowed graph forgets it without deleting it and owns the loaded one.
TEST_F(SerializedGraphTest, ALoadIntoABorrowingHandleLeavesTheBorrowedGraph) {
  gphDirectedGraph borrowed;
  borrowed.addVertex(1.0);
  handle.reset(&borrowed, true);
  const Array saved = savedGraph(dbl(0), vertexRecords({{u32(0), dbl(9), nullptr}}),
                                 edgeRecords({}), zkhost::logicalScalar(true));
  load(handle, saved);
  EXPECT_NE(handle.get(), &borrowed);
  EXPECT_TRUE(handle.ownsGraph());
  EXPECT_EQ(handle.get()->vertexValue(0), 9.0);
  EXPECT_EQ(borrowed.vertexValue(0), 1.0);
}

// A findIf predicate or a visit callback that loads into the graph it walks would free the
// graph under the walk.
TEST_F(SerializedGraphTest, ALoadIntoAGraphBeingWalkedIsRefused) {
  gphDirectedGraph& g = buildSample();
  const Array saved = save(handle);
  const Array other = savedGraph(dbl(0), vertexRecords({{u32(0), dbl(0), nullptr}}),
                                 edgeRecords({}), zkhost::logicalScalar(true));
  {
    GraphWalk walk(graphPropertyOf(g.adjacencyList()));
    EXPECT_GRAPH_ERROR(load(handle, other), "InternalNullPtr",
                       "load while the graph is searched or visited",
                       "permission to change the graph");
    EXPECT_EQ(handle.get(), &g);
    EXPECT_TRUE(vxArraysEqual(save(handle).get(), saved.get()));
  }
  load(handle, other);
  EXPECT_EQ(handle.get()->vertexCount(), 1u);
}

}  // namespace
