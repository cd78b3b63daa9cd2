// The SerializedGraph accessors on a graph handle, where a script cannot reach: the struct a save
// shares with the graph and the release that destroys it, handles without a graph or borrowing
// one, and a load into a graph that a search or visit is walking. Saving and loading as a
// script does it are tested through the host (tests/e2e/graph_save_load_test.cpp).
#include <functional>
#include <string>
#include <vector>

#include "classes/graph_handlers.hpp"
#include "cx/except.hpp"
#include "faults/host_faults.hpp"
#include "graph/graph_handle.hpp"
#include "graph/graph_walk.hpp"
#include "graph_test_util.hpp"
#include "memory_override.hpp"
#include "saved_graph_records.hpp"

namespace {

using zkhost::Array;
using zkhost::ArrayRef;
using zktest::edgeRecords;
using zktest::savedGraph;
using zktest::vertexRecords;

Array u32(std::uint32_t v) { return zkhost::uint32Scalar(v); }
Array dbl(double v) { return zkhost::doubleScalar(v); }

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

using zkfaults::FaultSite;
using zktest::ErrorArg;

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

// Every array a save makes, in the order it makes them, fails in turn with its site's error:
// vertices 0 (value 0, no data) and 1 (value 2, with data), the edge 0->1, data on the graph.
// The default value and the no-data marker are made once and then shared, so their first
// use fails at either of two creations.
TEST_F(SerializedGraphTest, EachArrayASaveCannotMakeRaisesItsSitesError) {
  auto* g = new gphDirectedGraph();
  handle.reset(g, false);
  const Array datum = zkhost::string("d");
  g->addVertex(0.0);
  g->addVertex(2.0, datum.get());
  g->addEdge(0u, 1u);
  g->setData(datum.get());
  struct Site {
    const char* id;
    std::vector<ErrorArg> args;
  };
  const Site sites[] = {
      {"CannotCreateVertexData", {2, -1, "structure array"}},
      {"CannotCreateVertexData", {2, 0, "id"}},
      {"CannotCreateVertexData", {2, 0, "value"}},
      {"CannotCreateVertexData", {2, 0, "value"}},
      {"CannotCreateVertexData", {2, 0, "props"}},
      {"CannotCreateVertexData", {2, 0, "props"}},
      {"CannotCreateVertexData", {2, 1, "id"}},
      {"CannotCreateVertexData", {2, 1, "value"}},
      {"CannotCreateVertexData", {2, 1, "props"}},
      {"CannotCreateEdgeData", {1, -1, "structure array"}},
      {"CannotCreateEdgeData", {1, 0, "source"}},
      {"CannotCreateEdgeData", {1, 0, "target"}},
      {"CannotCreateEdgeData", {1, 0, "value"}},
      {"CannotCreateEdgeData", {1, 0, "value"}},
      {"CannotCreateEdgeData", {1, 0, "props"}},
      {"CannotCreateEdgeData", {1, 0, "props"}},
      {"CannotCreateGraphData", {2, 1, "save"}},
      {"CannotCreateGraphData", {2, 1, "Save"}},
      {"CannotCreateGraphData", {2, 1, "save"}},
  };
  zkfaults::resetCount(FaultSite::ArrayCreation);
  Graph_SerializedGraph_release(&handle, Graph_SerializedGraph_get(&handle));
  ASSERT_EQ(zkfaults::calls(FaultSite::ArrayCreation), std::size(sites));
  for (std::size_t k = 1; k <= std::size(sites); ++k) {
    SCOPED_TRACE(k);
    const Site& site = sites[k - 1];
    zkfaults::ScopedFault fault(FaultSite::ArrayCreation, k);
    EXPECT_TRUE(zktest::raisesGraphErrorWith([&] { Graph_SerializedGraph_get(&handle); }, site.id,
                                             site.args));
  }
  // Without data on the graph, its "props" is a new 0-by-1 double, refused as "save".
  g->setData(nullptr);
  zkfaults::ScopedFault fault(FaultSite::ArrayCreation, 18);
  EXPECT_GRAPH_ERROR(Graph_SerializedGraph_get(&handle), "CannotCreateGraphData", 2, 1, "save");
}

TEST_F(SerializedGraphTest, IdArraysTheHostCannotMakeAreAnAllocationFailure) {
  buildSample();
  for (const auto& get : std::vector<std::function<void()>>{
           [&] { Graph_VertexIDs_get(&handle); }, [&] { Graph_EdgeVectors_get(&handle); }}) {
    zkfaults::ScopedFault fault(FaultSite::ArrayCreation, 1);
    EXPECT_THROW(get(), cx::except::bad_alloc);
  }
}

// A load that runs out of memory anywhere leaves the graph as it was.
TEST_F(SerializedGraphTest, ALoadThatRunsOutOfMemoryLeavesTheGraph) {
  gphDirectedGraph& g = buildSample();
  const Array before = save(handle);
  // Two parts carry the no-data marker, which a load converts once and then copies.
  const Array none = zkhost::emptyDouble(0, 1);
  const Array other = savedGraph(
      zkhost::string("x"),
      vertexRecords({{u32(0), dbl(1), zkhost::string("a")},
                     {u32(4), dbl(2), nullptr},
                     {u32(5), dbl(2), none},
                     {u32(6), dbl(2), none}}),
      edgeRecords({{u32(4), u32(0), dbl(3), zkhost::string("b")}, {u32(5), u32(6), dbl(3), none}}),
      zkhost::logicalScalar(true));
  gphGraphHandle empty;
  zkfaults::resetCount(FaultSite::ArrayCreation);
  load(empty, other);
  const std::size_t creations = zkfaults::calls(FaultSite::ArrayCreation);
  ASSERT_GT(creations, 0u);
  for (std::size_t k = 1; k <= creations; ++k) {
    SCOPED_TRACE(k);
    {
      zkfaults::ScopedFault fault(FaultSite::ArrayCreation, k);
      EXPECT_THROW(load(handle, other), cx::except::bad_alloc);
    }
    EXPECT_EQ(handle.get(), &g);
    EXPECT_TRUE(vxArraysEqual(save(handle).get(), before.get()));
  }
}

// --- Loading ----------------------------------------------------------------------------------

// An undirected load keeps the IDs the graph gave out retired, in table entries of the loaded
// graph; when memory cannot hold them the load fails like any allocation, the graph as it was.
TEST_F(SerializedGraphTest, AnUndirectedLoadWhoseRetiredIdsMemoryCannotHoldLeavesTheGraph) {
  auto* g = new gphUndirectedGraph();
  handle.reset(g, false);
  g->addVertices(1000, nullptr, nullptr, nullptr);
  for (unsigned id = 0; id < 1000; ++id) g->removeVertex(id);
  const Array before = save(handle);
  const Array saved = savedGraph(dbl(0), vertexRecords({{u32(3), dbl(1), nullptr}}),
                                 edgeRecords({}), zkhost::logicalScalar(false));
  {
    // Room for the loaded vertex, not for 999 more entries.
    zktest::ScopedMemoryAvailable memory(4000);
    EXPECT_THROW(load(handle, saved), cx::except::bad_alloc);
    EXPECT_EQ(handle.get(), g);
    EXPECT_TRUE(vxArraysEqual(save(handle).get(), before.get()));
  }
  load(handle, saved);
  EXPECT_EQ(handle.get()->vertexIds(), (VertexIdList{3}));
  EXPECT_EQ(handle.get()->addVertex(0.0), 1000u);
}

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
