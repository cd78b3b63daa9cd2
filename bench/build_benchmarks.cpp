// Building a graph of 1,000,000 vertices and 4,000,000 random edges from a 4,000,000-by-2 uint32
// edge matrix: addEdgeVector on a new graph, beside add_vertex and add_edge into the same
// adjacency list type from the same pairs, read from the same matrix in memory.
//
// Only the building is measured; the empty graphs are made before it and destroyed after.
#include <cstddef>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "edge_matrices.hpp"
#include "graph/graph.hpp"
#include "side_by_side.hpp"

namespace zkbench {
namespace {

constexpr double kBuildTarget = 1.5;

// The plain build: the vertices first, each given its ID, then the edges by those IDs.
template <class G>
void addPlain(G& g, const EdgeColumns& edges, unsigned vertexCount) {
  using Vertex = typename boost::graph_traits<G>::vertex_descriptor;
  std::vector<Vertex> byId;
  byId.reserve(vertexCount);
  for (unsigned id = 0; id < vertexCount; ++id) {
    const Vertex v = boost::add_vertex(g);
    g[v].id = id;
    byId.push_back(v);
  }
  for (std::size_t k = 0; k < edges.count; ++k) {
    boost::add_edge(byId[edges.sources[k]], byId[edges.targets[k]], g);
  }
}

// Vertex and edge count of a built graph: both sides must build the same graph.
template <class G>
std::pair<std::size_t, std::size_t> countsOf(const G& g) {
  return {boost::num_vertices(g), boost::num_edges(g)};
}

template <class G>
void BM_BuildFromEdgeMatrix(benchmark::State& state) {
  const vxArray& matrix = randomEdgeMatrix();
  const EdgeColumns edges = edgeColumns(matrix);
  SideBySide run(state, kBuildTarget);
  std::pair<std::size_t, std::size_t> oursCounts;
  std::pair<std::size_t, std::size_t> plainCounts;
  // Each side destroys its graph before the other side starts, outside its stopwatch, so
  // both build with the allocator in the same state and only one graph lives at a time.
  auto buildOurs = [&](Stopwatch& clock) {
    gphGraph<G> graph;
    gphGraphBase& base = graph;
    clock.measure([&] { base.addEdgeVector(&matrix, nullptr, nullptr, nullptr, nullptr); });
    oursCounts = countsOf(graph.adjacencyList());
  };
  auto buildPlain = [&](Stopwatch& clock) {
    G graph;
    clock.measure([&] { addPlain(graph, edges, kVertexCount); });
    plainCounts = countsOf(graph);
  };
  const std::pair<std::size_t, std::size_t> expected(kVertexCount, kEdgeCount);
  bool agreed = true;
  run.warmUp(buildOurs, buildPlain);
  for (auto _ : state) {
    run.iteration(buildOurs, buildPlain);
    agreed = agreed && oursCounts == expected && plainCounts == expected;
  }
  if (!agreed) state.SkipWithError("the two builds differ in their vertex or edge count");
  run.report();
}

BENCHMARK_TEMPLATE(BM_BuildFromEdgeMatrix, DirectedGraph)
    ->Name("Build/Directed")
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_BuildFromEdgeMatrix, UndirectedGraph)
    ->Name("Build/Undirected")
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zkbench
