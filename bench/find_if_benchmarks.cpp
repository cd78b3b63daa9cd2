// findIf over the vertices of a graph with a predicate that answers false at once, beside a
// plain walk of the same storage that hands each vertex record's ID, value and data to a C++
// predicate answering false.
//
// Every part of our side goes through the host: one call of
// "zelkor.reqtrace.internal.predicateSatisfied", which calls the script's predicate. To tell the
// library's own cost from the host's, FindIf/hostCallsOnly makes the same number of host calls
// with inputs made once, and nothing else; the library's cost per part is the difference of the
// two `ours` figures divided by the vertex count. Two sizes show that the cost is linear.
#include <cstddef>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "fixture_slot.hpp"
#include "graph/graph.hpp"
#include "graph/host_predicate.hpp"
#include "interp/interp_host.hpp"
#include "interp/z_interpreter.hpp"
#include "side_by_side.hpp"
#include "vx/vx_host.hpp"

namespace zkbench {
namespace {

constexpr const char* kNeverName = "zkbench.findIf.never";

// The script's predicate: false at once, whatever it is offered.
const interp::FunctionRegistration& neverPredicate() {
  static const interp::FunctionRegistration registration = interp::registerFunction(
      kNeverName,
      [](int, vxArray** plhs, int, vxArray* const*) { plhs[0] = vxCreateLogicalScalar(false); });
  return registration;
}

struct FindIfFixture {
  gphDirectedGraph graph;
  matrix::unique_ptr predicate{vxCreateFunctionHandle(kNeverName)};
};

// Vertices 0 to n - 1, vertex k with the value k / 2 and no user data.
FindIfFixture& findIfFixture(unsigned n) {
  return fixtureFor<FindIfFixture>("findIf " + std::to_string(n), [n] {
    auto fixture = std::make_unique<FindIfFixture>();
    for (unsigned k = 0; k < n; ++k) fixture->graph.addVertex(0.5 * k);
    return fixture;
  });
}

// The plain side's predicate, called through a pointer the compiler cannot see through, as
// our side cannot inline the host's.
using PlainPredicate = bool (*)(unsigned, double, const vxArray*);
bool plainNever(unsigned id, double value, const vxArray* data) {
  benchmark::DoNotOptimize(id);
  benchmark::DoNotOptimize(value);
  benchmark::DoNotOptimize(data);
  return false;
}
PlainPredicate volatile plainPredicate = &plainNever;

std::size_t plainFindIf(const DirectedGraph& g) {
  const PlainPredicate predicate = plainPredicate;
  std::size_t hits = 0;
  for (auto range = boost::vertices(g); range.first != range.second; ++range.first) {
    const VertexPropData& record = g[*range.first];
    if (predicate(record.id, record.value, record.data.get())) ++hits;
  }
  return hits;
}

// The host's share alone: n calls of predicateSatisfied with one set of inputs made up front.
std::size_t hostCallsOnly(const vxArray* predicate, unsigned n) {
  matrix::unique_ptr id(vxCreateNumericMatrix(1, 1, vxUINT64_CLASS, vxREAL));
  matrix::unique_ptr value(vxCreateDoubleScalar(0.0));
  matrix::unique_ptr empty(vxCreateDoubleMatrix(1, 0, vxREAL));
  vxArray* inputs[] = {const_cast<vxArray*>(predicate), id.get(), value.get(), empty.get()};
  std::size_t hits = 0;
  for (unsigned k = 0; k < n; ++k) {
    vxArray* answer = nullptr;
    inCallFcn(1, &answer, 4, inputs, kPredicateSatisfiedFunction);
    const matrix::unique_ptr held(answer);
    if (vxIsLogicalScalarTrue(held.get())) ++hits;
  }
  return hits;
}

template <bool HostOnly>
void BM_FindIf(benchmark::State& state) {
  neverPredicate();
  const auto n = static_cast<unsigned>(state.range(0));
  FindIfFixture& fixture = findIfFixture(n);
  const DirectedGraph& g = fixture.graph.adjacencyList();
  SideBySide run(state);
  std::size_t oursHits = 1;
  std::size_t plainHits = 1;
  auto ours = [&](Stopwatch& clock) {
    if constexpr (HostOnly) {
      clock.measure([&] { oursHits = hostCallsOnly(fixture.predicate.get(), n); });
    } else {
      VertexIdList hits;
      clock.measure(
          [&] { fixture.graph.findIf(&hits, nullptr, fixture.predicate.get(), nullptr, 0); });
      oursHits = hits.size();
    }
  };
  auto plain = [&](Stopwatch& clock) { clock.measure([&] { plainHits = plainFindIf(g); }); };
  run.warmUp(ours, plain);
  if (oursHits != 0 || plainHits != 0) {
    state.SkipWithError("a predicate answering false found parts");
    return;
  }
  for (auto _ : state) {
    run.iteration(ours, plain);
    benchmark::DoNotOptimize(oursHits);
    benchmark::DoNotOptimize(plainHits);
  }
  run.report();
  state.counters["parts"] = n;
}

void findIfArgs(benchmark::internal::Benchmark* b) {
  b->ArgName("vertices")->Arg(100'000)->Arg(1'000'000);
  b->UseManualTime()->Iterations(7)->Unit(benchmark::kMillisecond);
}

BENCHMARK_TEMPLATE(BM_FindIf, false)->Name("FindIf/vertices")->Apply(findIfArgs);
BENCHMARK_TEMPLATE(BM_FindIf, true)->Name("FindIf/hostCallsOnly")->Apply(findIfArgs);

}  // namespace
}  // namespace zkbench
