// Depth-first traversal from one start and topological order on graphs of 1,000,000 vertices
// and 4,000,000 edges, beside Boost's depth_first_visit and topological_sort run on the same
// storage with a vector colour map indexed by vertex ID.
//
// The graphs are built once with addEdgeVector (outside the figures) and shared by both
// sides, so both walk the very same records in memory. Before the first iteration both
// sides run once and their answers are compared; a difference fails the benchmark. That first
// run is also the warm-up: the timed iterations all find the heap as a run left it.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <boost/graph/depth_first_search.hpp>
#include <boost/graph/topological_sort.hpp>
#include <boost/iterator/function_output_iterator.hpp>
#include <boost/property_map/property_map.hpp>

#include <benchmark/benchmark.h>

#include "edge_matrices.hpp"
#include "fixture_slot.hpp"
#include "graph/graph.hpp"
#include "graph/vertex_id_table.hpp"
#include "side_by_side.hpp"

namespace zkbench {
namespace {

constexpr double kTraversalTarget = 1.5;

using IdVector = std::vector<unsigned>;
using ColourVector = std::vector<boost::default_color_type>;

template <class G>
auto colourMapById(ColourVector& colours, const G& g) {
  return boost::make_iterator_property_map(colours.begin(), boost::get(&VertexPropData::id, g));
}

// Appends the ID of each discovered vertex. Searches copy their visitor: the list is held by
// pointer.
class CollectDiscovered : public boost::default_dfs_visitor {
 public:
  explicit CollectDiscovered(IdVector& ids) : ids_(&ids) {}
  template <class G>
  void discover_vertex(VertexDescriptor v, const G& g) const {
    ids_->push_back(g[v].id);
  }

 private:
  IdVector* ids_;
};

template <class G>
IdVector plainDepthFirst(const G& g, VertexDescriptor start) {
  ColourVector colours(boost::num_vertices(g), boost::white_color);
  IdVector discovered;
  boost::depth_first_visit(g, start, CollectDiscovered(discovered), colourMapById(colours, g));
  return discovered;
}

template <class G>
IdVector plainTopologicalOrder(const G& g) {
  ColourVector colours(boost::num_vertices(g), boost::white_color);
  IdVector order;
  auto appendId = [&order, &g](VertexDescriptor v) { order.push_back(g[v].id); };
  boost::topological_sort(g, boost::make_function_output_iterator(appendId),
                          boost::color_map(colourMapById(colours, g)));
  return order;
}

template <class List>
bool sameIds(const List& ours, const IdVector& plain) {
  return ours.size() == plain.size() && std::equal(ours.begin(), ours.end(), plain.begin());
}

// A graph built from one of the shared edge matrices, a start that reaches most of it, and
// whether the two sides agreed when they first ran.
template <class G>
struct TraversalFixture {
  gphGraph<G> graph;
  unsigned start = 0;
  std::size_t reached = 0;
  bool agreed = false;
};

template <class G>
std::unique_ptr<TraversalFixture<G>> buildFixture(const vxArray& matrix) {
  auto fixture = std::make_unique<TraversalFixture<G>>();
  fixture->graph.addEdgeVector(&matrix, nullptr, nullptr, nullptr, nullptr);
  return fixture;
}

template <class G>
TraversalFixture<G>& depthFirstFixture() {
  const std::string key = std::string("depth-first ") + gphGraph<G>::graphKindName();
  return fixtureFor<TraversalFixture<G>>(key, [] {
    auto fixture = buildFixture<G>(randomEdgeMatrix());
    const G& g = fixture->graph.adjacencyList();
    // The first of the lowest IDs whose walk reaches nine tenths of the graph, else the best.
    for (unsigned candidate = 0; candidate < 32; ++candidate) {
      const IdVector walk = plainDepthFirst(g, fixture->graph.lookupVertex(candidate));
      if (walk.size() > fixture->reached) {
        fixture->start = candidate;
        fixture->reached = walk.size();
      }
      if (10 * walk.size() >= 9 * std::size_t{kVertexCount}) break;
    }
    const IdVector plain = plainDepthFirst(g, fixture->graph.lookupVertex(fixture->start));
    fixture->agreed = sameIds(fixture->graph.depthFirstTraverse(fixture->start), plain);
    return fixture;
  });
}

TraversalFixture<DirectedGraph>& topologicalFixture() {
  return fixtureFor<TraversalFixture<DirectedGraph>>("topological", [] {
    auto fixture = buildFixture<DirectedGraph>(ascendingEdgeMatrix());
    const DirectedGraph& g = fixture->graph.adjacencyList();
    const IdVector plain = plainTopologicalOrder(g);
    fixture->agreed = sameIds(fixture->graph.topologicalSort(), plain);
    // Every edge u->v has v before u.
    std::vector<std::size_t> position(vertexTableOf(g).size());
    for (std::size_t k = 0; k < plain.size(); ++k) position[plain[k]] = k;
    for (auto [e, end] = boost::edges(g); e != end; ++e) {
      if (position[g[boost::target(*e, g)].id] > position[g[boost::source(*e, g)].id]) {
        fixture->agreed = false;
      }
    }
    fixture->reached = plain.size();
    return fixture;
  });
}

template <class G>
void BM_DepthFirstTraverse(benchmark::State& state) {
  TraversalFixture<G>& fixture = depthFirstFixture<G>();
  if (!fixture.agreed) {
    state.SkipWithError("depthFirstTraverse and depth_first_visit discover different vertices");
    return;
  }
  const gphGraphBase& ours = fixture.graph;
  const G& g = fixture.graph.adjacencyList();
  const VertexDescriptor start = fixture.graph.lookupVertex(fixture.start);
  SideBySide run(state, kTraversalTarget);
  for (auto _ : state) {
    run.iteration(
        [&](Stopwatch& clock) {
          VertexIdList discovered;
          clock.measure([&] { discovered = ours.depthFirstTraverse(fixture.start); });
          benchmark::DoNotOptimize(discovered.size());
        },
        [&](Stopwatch& clock) {
          IdVector discovered;
          clock.measure([&] { discovered = plainDepthFirst(g, start); });
          benchmark::DoNotOptimize(discovered.size());
        });
  }
  run.report();
  state.counters["start"] = fixture.start;
  state.counters["reached"] = static_cast<double>(fixture.reached);
}

void BM_TopologicalSort(benchmark::State& state) {
  TraversalFixture<DirectedGraph>& fixture = topologicalFixture();
  if (!fixture.agreed) {
    state.SkipWithError("topologicalSort and topological_sort disagree or the order is wrong");
    return;
  }
  const gphGraphBase& ours = fixture.graph;
  const DirectedGraph& g = fixture.graph.adjacencyList();
  SideBySide run(state, kTraversalTarget);
  for (auto _ : state) {
    run.iteration(
        [&](Stopwatch& clock) {
          VertexIdList order;
          clock.measure([&] { order = ours.topologicalSort(); });
          benchmark::DoNotOptimize(order.size());
        },
        [&](Stopwatch& clock) {
          IdVector order;
          clock.measure([&] { order = plainTopologicalOrder(g); });
          benchmark::DoNotOptimize(order.size());
        });
  }
  run.report();
}

BENCHMARK_TEMPLATE(BM_DepthFirstTraverse, DirectedGraph)
    ->Name("DepthFirstTraverse/Directed")
    ->UseManualTime()
    ->Iterations(6)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_DepthFirstTraverse, UndirectedGraph)
    ->Name("DepthFirstTraverse/Undirected")
    ->UseManualTime()
    ->Iterations(6)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TopologicalSort)
    ->Name("TopologicalSort/Directed")
    ->UseManualTime()
    ->Iterations(6)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zkbench
