// Saving and loading a graph of 1,000,000 vertices and 4,000,000 random edges through the
// SerializedGraph accessors, each beside plain Boost building the same graph: add_vertex and
// add_edge into an adjacency list of the same kind whose records hold exactly the user data,
// value and ID of a vertex and the user data and value of an edge, from the same pairs in memory.
//
// Save times the getter alone; its struct is destroyed afterwards, outside the figures. Load
// times the setter into a handle without a graph; the loaded graph is destroyed outside them.
// The .../Session runs take the host's road to the same accessors: a property read through the
// session's slot (the adaptor, the getter and then the release that destroys the struct: the
// session's own copy for the script, another 19 million arrays, is left out) and a property
// write into a Graph object the session constructed. Both sides also report medians, and the
// host arrays each accessor makes per vertex and edge. After each side's run, its result
// destroyed, the freed memory goes back to the system, so that every run starts from a heap
// in the same state.
#include <malloc.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bridge/array_holders.hpp"
#include "classes/graph_handlers.hpp"
#include "edge_matrices.hpp"
#include "fixture_slot.hpp"
#include "graph/graph.hpp"
#include "graph/graph_handle.hpp"
#include "own_process.hpp"
#include "plain_graph.hpp"
#include "side_by_side.hpp"
#include "vx/vx_host.hpp"
#include "zkhost/zkhost.hpp"

namespace zkbench {
namespace {

constexpr double kSaveLoadTarget = 2.0;

double medianOf(std::vector<double> times) {
  if (times.empty()) return 0.0;
  std::sort(times.begin(), times.end());
  const std::size_t mid = times.size() / 2;
  return times.size() % 2 == 1 ? times[mid] : (times[mid - 1] + times[mid]) / 2.0;
}

// Per-iteration times of both sides, for the medians beside SideBySide's best and mean.
struct Medians {
  std::vector<double> ours;
  std::vector<double> plain;
  void report(benchmark::State& state) const {
    const double o = medianOf(ours);
    const double p = medianOf(plain);
    state.counters["ours_median_ms"] = o * 1e3;
    state.counters["plain_median_ms"] = p * 1e3;
    state.counters["median_ratio"] = p > 0.0 ? o / p : 0.0;
  }
};

// A handle holding the random graph of kind G, and the counts it must have.
template <class G>
struct SourceGraph {
  gphGraphHandle handle;
  SourceGraph() {
    handle.reset(new gphGraph<G>(), false);
    handle.get()->addEdgeVector(&randomEdgeMatrix(), nullptr, nullptr, nullptr, nullptr);
  }
};

// The saved struct of the random graph of kind G (the graph it came from is gone).
template <class G>
struct SavedGraph {
  OwnedArray saved;
  SavedGraph() {
    SourceGraph<G> source;
    // The release would destroy the answer; the fixture destroys it instead, when it goes.
    saved.reset(const_cast<vxArray*>(Graph_SerializedGraph_get(&source.handle)));
  }
};

template <class G>
std::string kindKey(const char* what) {
  return std::string(what) + (isDirectedKind<G> ? "/Directed" : "/Undirected");
}

// Gives the memory freed by a side back to the system, outside both stopwatches, so that every
// run starts from the same heap: without it, a run after a teardown of millions of small
// blocks either reuses them or first pays for merging them, and the figures of both sides
// scatter by a factor of two.
void returnFreedMemory() { malloc_trim(0); }

// One comparison: `ours` times our side with the stopwatch it is given and answers whether its
// result has the graph's counts; the plain side builds the graph of kind G from the edge pairs.
template <class G, class Ours>
void compareWithPlainBuild(benchmark::State& state, Ours&& ours) {
  const EdgeColumns edges = edgeColumns(randomEdgeMatrix());
  SideBySide run(state, kSaveLoadTarget);
  Medians medians;
  bool agreed = true;
  auto oursSide = [&](Stopwatch& clock) {
    agreed = ours(clock) && agreed;
    returnFreedMemory();
    medians.ours.push_back(clock.seconds());
  };
  auto plainSide = [&](Stopwatch& clock) {
    {
      PlainOf<G> graph;
      preparePlain(graph);
      clock.measure([&] { buildPlain(graph, edges, kVertexCount); });
      agreed = agreed && boost::num_edges(graph) == kEdgeCount;
    }
    returnFreedMemory();
    medians.plain.push_back(clock.seconds());
  };
  run.warmUp(oursSide, plainSide);
  medians = Medians();
  for (auto _ : state) run.iteration(oursSide, plainSide);
  if (!agreed) state.SkipWithError("our side or the plain build lacks vertices or edges");
  run.report();
  medians.report(state);
}

// The host arrays alive after `work`, per vertex and edge of the random graph, beyond those
// alive before it.
template <class Work>
double arraysPerPart(Work&& work) {
  const std::size_t before = vxLiveArrayCount();
  work();
  return double(vxLiveArrayCount() - before) / double(kVertexCount + kEdgeCount);
}

template <class G>
void BM_Save(benchmark::State& state) {
  SourceGraph<G>& source = fixtureFor<SourceGraph<G>>(
      kindKey<G>("saveSource"), [] { return std::make_unique<SourceGraph<G>>(); });
  double made = 0.0;
  compareWithPlainBuild<G>(state, [&](Stopwatch& clock) {
    const vxArray* saved = nullptr;
    made = arraysPerPart(
        [&] { clock.measure([&] { saved = Graph_SerializedGraph_get(&source.handle); }); });
    const bool complete =
        vxGetNumberOfElements(saved->get_struct_field_by_number(0, 1)) == kVertexCount &&
        vxGetNumberOfElements(saved->get_struct_field_by_number(0, 2)) == kEdgeCount;
    Graph_SerializedGraph_release(&source.handle, saved);
    return complete;
  });
  state.counters["arrays_per_part"] = made;
}

template <class G>
void BM_Load(benchmark::State& state) {
  SavedGraph<G>& source = fixtureFor<SavedGraph<G>>(
      kindKey<G>("loadSource"), [] { return std::make_unique<SavedGraph<G>>(); });
  double kept = 0.0;
  compareWithPlainBuild<G>(state, [&](Stopwatch& clock) {
    gphGraphHandle handle;
    // What the loaded graph keeps: the user data of every part, as loading stores it.
    kept = arraysPerPart(
        [&] { clock.measure([&] { Graph_SerializedGraph_set(&handle, source.saved.get()); }); });
    return handle.get()->vertexCount() == kVertexCount && handle.get()->edgeCount() == kEdgeCount;
  });
  state.counters["arrays_kept_per_part"] = kept;
}

zkhost::Session& graphSession() {
  static zkhost::Session session(ZK_PLUGIN_PATH);
  return session;
}

// A Graph object of the session holding the random graph of kind G.
template <class G>
struct SessionGraph {
  zkhost::Array graph;
  SessionGraph() {
    graph = graphSession().construct(
        "Graph", {zkhost::string("directed"), zkhost::logicalScalar(isDirectedKind<G>),
                  &randomEdgeMatrix()});
  }
};

template <class G>
void BM_SaveThroughSession(benchmark::State& state) {
  SessionGraph<G>& source = fixtureFor<SessionGraph<G>>(
      kindKey<G>("sessionSaveSource"), [] { return std::make_unique<SessionGraph<G>>(); });
  compareWithPlainBuild<G>(state, [&](Stopwatch& clock) {
    // The release inside getSlot destroys the whole struct: nothing may stay behind.
    return arraysPerPart([&] {
             clock.measure([&] { graphSession().getSlot(source.graph, "SerializedGraph"); });
           }) == 0.0;
  });
}

template <class G>
void BM_LoadThroughSession(benchmark::State& state) {
  SavedGraph<G>& source = fixtureFor<SavedGraph<G>>(
      kindKey<G>("loadSource"), [] { return std::make_unique<SavedGraph<G>>(); });
  zkhost::Session& session = graphSession();
  compareWithPlainBuild<G>(state, [&](Stopwatch& clock) {
    zkhost::Array graph = session.construct("Graph");
    clock.measure([&] { session.set(graph, "SerializedGraph", source.saved.get()); });
    return zkhost::toDouble(session.get(graph, "VertexCount")) == kVertexCount &&
           zkhost::toDouble(session.get(graph, "EdgeCount")) == kEdgeCount;
  });
}

BENCHMARK_TEMPLATE(BM_Save, DirectedGraph)
    ->Name("Save/Directed")
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Load, DirectedGraph)
    ->Name("Load/Directed")
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Save, UndirectedGraph)
    ->Name("Save/Undirected")
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Load, UndirectedGraph)
    ->Name("Load/Undirected")
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// Through a Session, so each in a process of its own (own_process.hpp).
void sessionOptions(benchmark::internal::Benchmark* b) {
  b->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
}
[[maybe_unused]] const bool registeredSessionRuns =
    registerInOwnProcess("Load/Directed/Session", BM_LoadThroughSession<DirectedGraph>,
                         sessionOptions) &&
    registerInOwnProcess("Save/Directed/Session", BM_SaveThroughSession<DirectedGraph>,
                         sessionOptions) &&
    registerInOwnProcess("Load/Undirected/Session", BM_LoadThroughSession<UndirectedGraph>,
                         sessionOptions) &&
    registerInOwnProcess("Save/Undirected/Session", BM_SaveThroughSession<UndirectedGraph>,
                         sessionOptions);

}  // namespace
}  // namespace zkbench
