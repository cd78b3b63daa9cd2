// Vertex.OutEdges of a vertex with N out-edges, read through the host session as a script reads
// it, beside plain Boost Graph Library code walking the same out-edge list.
//
// Our side: one property read, which makes one Edge part and one host object per edge, fills the
// object array and hands the host its copy. The plain side collects the N edge descriptors of the
// same list from an adjacency list of the same kind whose records are exactly vertex {user data,
// value, ID} and edge {user data, value}. Both graphs hold the edges 0 -> k, k = 1..N, in
// insertion order. The cost per edge (ours_ns_per_edge, plain_ns_per_edge) should not grow with
// N: the read is linear. Through a Session, each size runs in a process of its own.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <boost/graph/adjacency_list.hpp>

#include <benchmark/benchmark.h>

#include "bridge/array_holders.hpp"
#include "fixture_slot.hpp"
#include "own_process.hpp"
#include "plain_graph.hpp"
#include "side_by_side.hpp"
#include "zkhost/zkhost.hpp"

namespace zkbench {
namespace {

using PlainGraph = PlainDirected;  // plain_graph.hpp
using PlainEdge = boost::graph_traits<PlainGraph>::edge_descriptor;
using PlainVertex = boost::graph_traits<PlainGraph>::vertex_descriptor;

zkhost::Session& session() {
  static zkhost::Session s(ZK_PLUGIN_PATH);
  return s;
}

// The N-by-2 uint32 matrix of the edges 0 -> k, k = 1..N.
zkhost::Array starMatrix(std::size_t n) {
  zkhost::Array m(vxCreateNumericMatrix(n, 2, vxUINT32_CLASS, vxREAL));
  auto* ids = static_cast<std::uint32_t*>(vxGetData(m.get()));
  for (std::size_t k = 0; k < n; ++k) {
    ids[k] = 0;                                      // column 0: the source
    ids[n + k] = static_cast<std::uint32_t>(k + 1);  // column 1: the target
  }
  return m;
}

struct StarFixture {
  zkhost::Array graph;
  zkhost::Array centre;  // the Vertex object of vertex 0
  PlainGraph plain;
  PlainVertex plainCentre = nullptr;
  bool agreed = false;
};

std::vector<PlainEdge> plainOutEdges(const PlainGraph& g, PlainVertex v) {
  std::vector<PlainEdge> edges;
  edges.reserve(boost::out_degree(v, g));
  for (auto [e, end] = boost::out_edges(v, g); e != end; ++e) edges.push_back(*e);
  return edges;
}

// The target ID of element k of an Edge object array.
unsigned targetIdOf(const zkhost::Array& edges, std::size_t k) {
  const zkhost::Array index = zkhost::uint64Scalar(k + 1);
  vxArray* const subscripts[] = {index.get()};
  const zkhost::Array element(vxSubscriptedReference(edges.get(), 1, subscripts));
  return static_cast<unsigned>(zkhost::toDouble(session().get(element, "TargetID")));
}

StarFixture& starFixture(std::size_t n) {
  return fixtureFor<StarFixture>("star " + std::to_string(n), [n] {
    auto f = std::make_unique<StarFixture>();
    zkhost::Session& s = session();
    f->graph = s.construct(
        "Graph", {zkhost::string("directed"), zkhost::logicalScalar(true), starMatrix(n)});
    f->centre = std::move(s.call(f->graph, "vertex", 1, {zkhost::uint32Scalar(0)})[0]);

    std::vector<PlainVertex> vertices;
    for (std::size_t k = 0; k <= n; ++k) {
      vertices.push_back(boost::add_vertex(PlainVertexRecord{{}, 0.0, unsigned(k)}, f->plain));
    }
    f->plainCentre = vertices[0];
    for (std::size_t k = 1; k <= n; ++k) boost::add_edge(vertices[0], vertices[k], f->plain);

    // Both sides list the same edges in the same order.
    const zkhost::Array ours = s.get(f->centre, "OutEdges");
    const std::vector<PlainEdge> plain = plainOutEdges(f->plain, f->plainCentre);
    f->agreed = vxGetNumberOfElements(ours.get()) == n && plain.size() == n;
    for (std::size_t k : {std::size_t{0}, n / 2, n - 1}) {
      f->agreed =
          f->agreed && targetIdOf(ours, k) == f->plain[boost::target(plain[k], f->plain)].id;
    }
    return f;
  });
}

void BM_VertexOutEdges(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  StarFixture& fixture = starFixture(n);
  if (!fixture.agreed) {
    state.SkipWithError("Vertex.OutEdges and out_edges list different edges");
    return;
  }
  zkhost::Session& s = session();
  SideBySide run(state);
  auto ours = [&](Stopwatch& clock) {
    zkhost::Array edges;
    clock.measure([&] { edges = s.get(fixture.centre, "OutEdges"); });
    benchmark::DoNotOptimize(edges.get());
  };
  auto plain = [&](Stopwatch& clock) {
    std::vector<PlainEdge> edges;
    clock.measure([&] { edges = plainOutEdges(fixture.plain, fixture.plainCentre); });
    benchmark::DoNotOptimize(edges.data());
  };
  run.warmUp(ours, plain);
  for (auto _ : state) run.iteration(ours, plain);
  run.report();
  const double edges = static_cast<double>(n);
  state.counters["ours_ns_per_edge"] = state.counters["ours_ms"] * 1e6 / edges;
  state.counters["plain_ns_per_edge"] = state.counters["plain_ms"] * 1e6 / edges;
  state.counters["ours_median_ns_per_edge"] = state.counters["ours_median_ms"] * 1e6 / edges;
}

// Through a Session, so in a process of its own for each size (own_process.hpp).
[[maybe_unused]] const bool registered =
    registerInOwnProcess("VertexOutEdges", BM_VertexOutEdges,
                         [](benchmark::internal::Benchmark* b) {
                           b->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
                         },
                         {10000, 100000, 1000000});

}  // namespace
}  // namespace zkbench
