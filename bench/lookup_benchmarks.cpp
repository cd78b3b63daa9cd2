// Looking up 1,000,000 random live vertex IDs in a graph of 1,000,000 vertices after its
// lowest 0, 1,000 or 100,000 IDs were removed, beside a plain vector that maps each ID to its
// vertex. Both sides read the vertex's value, so both touch the vertex record.
//
// The same lookups (IDs drawn from the range no run removes) go to every graph, so the runs
// differ only in the number of removed IDs; the summary sets each beside removed:0.
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "edge_matrices.hpp"
#include "fixture_slot.hpp"
#include "graph/graph.hpp"
#include "graph/vertex_id_table.hpp"
#include "side_by_side.hpp"

namespace zkbench {
namespace {

constexpr unsigned kLargestRemoval = 100'000;
constexpr std::size_t kLookupCount = 1'000'000;
constexpr std::uint64_t kLookupSeed = 20261233;

// Vertices 0 to kVertexCount - 1, vertex k with the value k / 2, the lowest `removed` of them
// removed again, and the plain index of what is left.
struct LookupFixture {
  gphDirectedGraph graph;
  std::vector<VertexDescriptor> byId;
};

std::unique_ptr<LookupFixture> buildLookupFixture(unsigned removed) {
  auto fixture = std::make_unique<LookupFixture>();
  matrix::unique_ptr values(vxCreateDoubleMatrix(kVertexCount, 1, vxREAL));
  if (!values) throw std::bad_alloc();
  auto* value = static_cast<double*>(vxGetData(values.get()));
  for (unsigned k = 0; k < kVertexCount; ++k) value[k] = 0.5 * k;
  fixture->graph.addVertices(kVertexCount, nullptr, values.get(), nullptr);
  for (unsigned id = 0; id < removed; ++id) fixture->graph.removeVertex(id);
  const VertexIdTable& table = vertexTableOf(fixture->graph.adjacencyList());
  fixture->byId.resize(table.size());
  for (std::size_t id = 0; id < table.size(); ++id) fixture->byId[id] = table[id];
  return fixture;
}

LookupFixture& lookupFixture(unsigned removed) {
  return fixtureFor<LookupFixture>("lookup removed:" + std::to_string(removed),
                                   [removed] { return buildLookupFixture(removed); });
}

// The same random IDs for every run, all above the largest removal.
const std::vector<unsigned>& lookupIds() {
  static const std::vector<unsigned> ids = [] {
    std::mt19937_64 rng(kLookupSeed);
    std::vector<unsigned> drawn(kLookupCount);
    for (unsigned& id : drawn) {
      id = kLargestRemoval + static_cast<unsigned>(rng() % (kVertexCount - kLargestRemoval));
    }
    return drawn;
  }();
  return ids;
}

double plainLookups(const DirectedGraph& g, const std::vector<VertexDescriptor>& byId,
                    const std::vector<unsigned>& ids) {
  double sum = 0.0;
  for (unsigned id : ids) sum += g[byId[id]].value;
  return sum;
}

// The table lookup itself: lookupVertex and the value from the record it answers.
double lookupVertexLookups(const gphDirectedGraph& graph, const std::vector<unsigned>& ids) {
  const DirectedGraph& g = graph.adjacencyList();
  double sum = 0.0;
  for (unsigned id : ids) sum += g[graph.lookupVertex(id)].value;
  return sum;
}

// What a `Graph` method pays: the virtual vertexValue, which also checks the vertex it finds.
double vertexValueLookups(const gphDirectedGraph& graph, const std::vector<unsigned>& ids) {
  const gphGraphBase& base = graph;
  double sum = 0.0;
  for (unsigned id : ids) sum += base.vertexValue(id);
  return sum;
}

template <double (*Ours)(const gphDirectedGraph&, const std::vector<unsigned>&)>
void BM_Lookup(benchmark::State& state) {
  const auto removed = static_cast<unsigned>(state.range(0));
  const LookupFixture& fixture = lookupFixture(removed);
  const std::vector<unsigned>& ids = lookupIds();
  const DirectedGraph& g = fixture.graph.adjacencyList();
  SideBySide run(state);
  double oursSum = 0.0;
  double plainSum = 0.0;
  auto ours = [&](Stopwatch& clock) { clock.measure([&] { oursSum = Ours(fixture.graph, ids); }); };
  auto plain = [&](Stopwatch& clock) {
    clock.measure([&] { plainSum = plainLookups(g, fixture.byId, ids); });
  };
  run.warmUp(ours, plain);
  for (auto _ : state) {
    run.iteration(ours, plain);
    benchmark::DoNotOptimize(oursSum);
    benchmark::DoNotOptimize(plainSum);
  }
  if (oursSum != plainSum) state.SkipWithError("the two sides read different values");
  run.report();
}

void lookupArgs(benchmark::internal::Benchmark* b) {
  b->ArgName("removed")->Arg(0)->Arg(1'000)->Arg(kLargestRemoval);
  b->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
}

BENCHMARK_TEMPLATE(BM_Lookup, lookupVertexLookups)->Name("Lookup/lookupVertex")->Apply(lookupArgs);
BENCHMARK_TEMPLATE(BM_Lookup, vertexValueLookups)->Name("Lookup/vertexValue")->Apply(lookupArgs);

}  // namespace
}  // namespace zkbench
