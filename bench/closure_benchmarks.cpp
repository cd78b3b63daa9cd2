// Transitive closures beside plain Boost Graph Library code:
//  - Closure/File: a 10,000,000-edge closure edge file (ID width 4, IDs below 1,000,000) read
//    through the TransitiveClosure constructor of the plug-in, beside a plain loop of 8 MB fread
//    chunks adding each edge to the same closure graph type. Also reports the heap bytes each
//    side holds per closure edge.
//  - Closure/Graph: Graph.transitiveClosure's graph operation on a random DAG of 3,000 vertices
//    and 12,000 edges and on a random (cyclic) graph of 3,000 vertices and 6,000 edges, beside
//    transitive_closure on a plain vecS graph of the same edges.
//  - Closure/Sparse: the same on sparse random DAGs of 30,000 and 100,000 vertices (two edges per
//    vertex) and on 32,767 vertices without edges, each side in processes of its own
//    (closure_processes.hpp) that report time and peak resident memory. Boost's side runs at
//    30,000 only: its successor table takes one word per component and chain, about 2.7 GB
//    there, 30 GB at 100,000 and 8.6 GB for the vertices without edges.
//  - Closure/Paging: every edge of closures of 2.5, 5 and 10 million edges paged through
//    EdgeRange in pages of 100,000 through the plug-in, beside a plain walk of the same closure
//    graph's out-edge lists into one fresh buffer per page; ns_per_edge shows that the cost per
//    edge does not grow with the closure.
//
// Closure/File and Closure/Paging go through a Session and so run in processes of their own.
// Every fixture is made once, before the timed iterations, and the answers of the two sides
// are compared once; a difference fails the benchmark. Results are destroyed outside the
// stopwatches.
#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/transitive_closure.hpp>

#include <benchmark/benchmark.h>

#include "closure/closure_graph.hpp"
#include "closure/transitive_closure.hpp"
#include "closure_processes.hpp"
#include "edge_matrices.hpp"
#include "fixture_slot.hpp"
#include "graph/graph.hpp"
#include "own_process.hpp"
#include "side_by_side.hpp"
#include "zkhost/zkhost.hpp"

namespace zkbench {
namespace {

constexpr double kFileTarget = 1.2;
constexpr double kGraphClosureTarget = 1.1;
constexpr std::uint32_t kFileVertices = 1'000'000;
constexpr std::uint32_t kFileEdges = 10'000'000;
constexpr std::uint32_t kPageSize = 100'000;
constexpr std::size_t kChunkBytes = 8'000'000;

zkhost::Session& session() {
  static zkhost::Session s(ZK_PLUGIN_PATH);
  return s;
}

// A directory for the benchmark's files, removed with them when the run ends.
class ScratchFiles {
 public:
  ScratchFiles()
      : dir_(std::filesystem::temp_directory_path() /
             ("zk-closure-bench-" + std::to_string(std::random_device()()))) {
    std::filesystem::create_directories(dir_);
  }
  ~ScratchFiles() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  std::string path(const std::string& name) const { return (dir_ / name).string(); }

 private:
  std::filesystem::path dir_;
};

ScratchFiles& scratch() {
  static ScratchFiles files;
  return files;
}

void putLittleEndian(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// An edge file of `edges` random records of width 4 with IDs below kFileVertices, from a fixed
// seed; made once per size.
const std::string& edgeFile(std::uint32_t edges) {
  static std::vector<std::pair<std::uint32_t, std::string>> made;
  for (const auto& entry : made) {
    if (entry.first == edges) return entry.second;
  }
  std::mt19937_64 random(20261231 + edges);
  std::string bytes;
  bytes.reserve(4 + std::size_t{8} * edges);
  putLittleEndian(bytes, edges);
  for (std::uint32_t i = 0; i < edges; ++i) {
    putLittleEndian(bytes, static_cast<std::uint32_t>(random() % kFileVertices));
    putLittleEndian(bytes, static_cast<std::uint32_t>(random() % kFileVertices));
  }
  const std::string path = scratch().path("edges-" + std::to_string(edges) + ".bin");
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  made.emplace_back(edges, path);
  return made.back().second;
}

std::uint32_t littleEndian32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// The plain reader: 8 MB chunks, one fread each, every record added to the closure graph.
std::unique_ptr<ClosureGraph> plainReadClosureFile(const std::string& path) {
  auto g = std::make_unique<ClosureGraph>();
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return g;
  unsigned char header[4];
  if (std::fread(header, 4, 1, file) == 1) {
    const std::uint32_t count = littleEndian32(header);
    std::vector<unsigned char> buffer(kChunkBytes);
    const std::uint32_t perChunk = kChunkBytes / 8;
    for (std::uint32_t done = 0; done < count;) {
      const std::uint32_t n = std::min(perChunk, count - done);
      if (std::fread(buffer.data(), 8, n, file) != n) break;
      for (std::uint32_t i = 0; i < n; ++i) {
        boost::add_edge(littleEndian32(&buffer[8 * i]), littleEndian32(&buffer[8 * i + 4]), *g);
      }
      done += n;
    }
  }
  std::fclose(file);
  return g;
}

zkhost::Array constructFromFile(const std::string& path) {
  return session().construct("TransitiveClosure", {zkhost::string(path), zkhost::doubleScalar(4)});
}

double propertyValue(zkhost::ArrayRef object, const char* name) {
  return zkhost::toDouble(session().get(object, name));
}

// Heap bytes in use, as the allocator counts them (small blocks and mapped ones).
std::size_t heapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

// --- Reading an edge file ----------------------------------------------------------------------

void BM_ClosureFromFile(benchmark::State& state) {
  const std::string& path = edgeFile(kFileEdges);
  SideBySide run(state, kFileTarget);
  double oursEdges = 0;
  std::size_t plainEdges = 0;
  double oursBytes = 0;
  double plainBytes = 0;
  auto ours = [&](Stopwatch& clock) {
    const std::size_t before = heapInUse();
    zkhost::Array closure;
    clock.measure([&] { closure = constructFromFile(path); });
    oursBytes = static_cast<double>(heapInUse() - before);
    oursEdges = propertyValue(closure, "EdgeCount");
  };
  auto plain = [&](Stopwatch& clock) {
    const std::size_t before = heapInUse();
    std::unique_ptr<ClosureGraph> g;
    clock.measure([&] { g = plainReadClosureFile(path); });
    plainBytes = static_cast<double>(heapInUse() - before);
    plainEdges = boost::num_edges(*g);
  };
  run.warmUp(ours, plain);
  bool agreed = true;
  for (auto _ : state) {
    run.iteration(ours, plain);
    agreed = agreed && oursEdges == kFileEdges && plainEdges == kFileEdges;
  }
  if (!agreed) state.SkipWithError("the two readers differ in their edge count");
  run.report();
  state.counters["ours_bytes_per_edge"] = oursBytes / kFileEdges;
  state.counters["plain_bytes_per_edge"] = plainBytes / kFileEdges;
}

// Through a Session, so in a process of its own (own_process.hpp).
[[maybe_unused]] const bool registeredFile = registerInOwnProcess(
    "Closure/File/10M", BM_ClosureFromFile, [](benchmark::internal::Benchmark* b) {
      b->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
    });

// --- The closure of a graph ----------------------------------------------------------------------

using PlainGraph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS>;

struct GraphClosureFixture {
  explicit GraphClosureFixture(unsigned vertexCount) : plain(vertexCount) {}
  gphDirectedGraph ours;
  PlainGraph plain;
};

std::unique_ptr<GraphClosureFixture> makeGraphClosureFixture(const EdgeMatrixSpec& spec) {
  auto fixture = std::make_unique<GraphClosureFixture>(spec.vertexCount);
  const matrix::unique_ptr matrix = makeEdgeMatrix(spec);
  fixture->ours.addEdgeVector(matrix.get(), nullptr, nullptr, nullptr, nullptr);
  const EdgeColumns edges = edgeColumns(*matrix);
  for (std::size_t k = 0; k < edges.count; ++k) {
    boost::add_edge(edges.sources[k], edges.targets[k], fixture->plain);
  }
  return fixture;
}

ClosureEdgeList sortedEdges(const ClosureGraph& g) {
  ClosureEdgeList edges;
  for (std::size_t u = 0; u < boost::num_vertices(g); ++u) {
    for (const auto& e : boost::make_iterator_range(boost::out_edges(u, g))) {
      edges.emplace_back(static_cast<std::uint32_t>(u),
                         static_cast<std::uint32_t>(boost::target(e, g)));
    }
  }
  std::sort(edges.begin(), edges.end());
  return edges;
}

void BM_GraphClosure(benchmark::State& state, EdgeMatrixSpec spec, const char* key) {
  GraphClosureFixture& fixture =
      fixtureFor<GraphClosureFixture>(key, [&] { return makeGraphClosureFixture(spec); });
  const gphGraphBase& graph = fixture.ours;
  SideBySide run(state, kGraphClosureTarget);
  std::unique_ptr<gphTClosure> oursResult;
  std::unique_ptr<ClosureGraph> plainResult;
  auto ours = [&](Stopwatch& clock) {
    oursResult.reset();
    auto closure = std::make_unique<gphTClosure>();
    clock.measure([&] { graph.transitiveClosure(*closure); });
    oursResult = std::move(closure);
  };
  auto plain = [&](Stopwatch& clock) {
    plainResult.reset();
    auto tc = std::make_unique<ClosureGraph>();
    clock.measure([&] { boost::transitive_closure(fixture.plain, *tc); });
    plainResult = std::move(tc);
  };
  run.warmUp(ours, plain);
  const bool agreed = sortedEdges(oursResult->graph()) == sortedEdges(*plainResult);
  const double closureEdges = static_cast<double>(oursResult->edgeCount());
  oursResult.reset();
  plainResult.reset();
  for (auto _ : state) {
    run.iteration(ours, plain);
    oursResult.reset();
    plainResult.reset();
  }
  if (!agreed) state.SkipWithError("the two closures differ");
  run.report();
  state.counters["closure_edges"] = closureEdges;
}

BENCHMARK_CAPTURE(BM_GraphClosure, dag, EdgeMatrixSpec{EdgeShape::Ascending, 7001, 3000, 12000},
                  "closure-dag")
    ->Name("Closure/Graph/DAG-3000x12000")
    ->UseManualTime()
    ->Iterations(7)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GraphClosure, cyclic, EdgeMatrixSpec{EdgeShape::Random, 7002, 3000, 6000},
                  "closure-cyclic")
    ->Name("Closure/Graph/Cyclic-3000x6000")
    ->UseManualTime()
    ->Iterations(7)
    ->Unit(benchmark::kMillisecond);

// --- Sparse graphs, each side in processes of its own -------------------------------------------

constexpr int kSparseRounds = 3;  // processes per side
constexpr int kSparseRuns = 3;    // closures per process

struct SparseCase {
  unsigned vertices;
  std::size_t edges;   // 0: none
  bool withPlain;      // Boost's side too
  double timeTarget;   // largest median ratio to Boost's time (0: none)
  double peakTarget;   // largest ratio to Boost's peak resident memory (0: none)
  double timeLimitMs;  // largest median time of ours (0: none)
  double peakLimitMB;  // largest peak resident memory of our process (0: none)
};

constexpr double kMB = 1024.0 * 1024.0;

void BM_SparseClosure(benchmark::State& state, SparseCase c) {
  std::vector<double> ours;
  std::vector<double> plain;
  ClosureReport oursLast;
  ClosureReport plainLast;
  double oursPeak = 0;
  double plainPeak = 0;
  std::string error;
  for (int round = 0; round < kSparseRounds && error.empty(); ++round) {
    // The side that goes first alternates, as in the in-process comparisons.
    for (int turn = 0; turn < (c.withPlain ? 2 : 1) && error.empty(); ++turn) {
      const bool oursTurn = !c.withPlain || (round + turn) % 2 == 0;
      ClosureJob job;
      job.side = oursTurn ? ClosureSide::Ours : ClosureSide::Plain;
      job.vertexCount = c.vertices;
      job.edgeCount = c.edges;
      job.runs = kSparseRuns;
      ClosureReport report = runClosureProcess(job);
      error = report.error;
      std::vector<double>& seconds = oursTurn ? ours : plain;
      seconds.insert(seconds.end(), report.seconds.begin(), report.seconds.end());
      double& peak = oursTurn ? oursPeak : plainPeak;
      peak = std::max(peak, report.peakBytes);
      (oursTurn ? oursLast : plainLast) = std::move(report);
    }
  }
  for (auto _ : state) state.SetIterationTime(ours.empty() ? 0.0 : median(ours));
  if (!error.empty()) {
    state.SkipWithError(error.c_str());
    return;
  }
  if (c.withPlain && (oursLast.closureEdges != plainLast.closureEdges ||
                      oursLast.walkHash != plainLast.walkHash)) {
    state.SkipWithError("the two closures differ");
    return;
  }
  state.counters["closure_edges"] = oursLast.closureEdges;
  state.counters["ours_peak_MB"] = oursPeak / kMB;
  state.counters["ours_working_MB"] = oursLast.workingBytes / kMB;
  state.counters["ours_closure_MB"] = oursLast.closureBytes / kMB;
  if (c.withPlain) {
    reportTimes(state, ours, plain, c.timeTarget);
    state.counters["plain_peak_MB"] = plainPeak / kMB;
    state.counters["plain_working_MB"] = plainLast.workingBytes / kMB;
    state.counters["peak_ratio"] = oursPeak / plainPeak;
    state.counters["peak_target"] = c.peakTarget;
  } else {
    state.counters["ours_median_ms"] = 1e3 * median(ours);
    state.counters["ours_ms"] = 1e3 * *std::min_element(ours.begin(), ours.end());
  }
  if (c.timeLimitMs > 0) state.counters["time_limit_ms"] = c.timeLimitMs;
  if (c.peakLimitMB > 0) state.counters["peak_limit_MB"] = c.peakLimitMB;
}

[[maybe_unused]] const bool registeredSparse = [] {
  const std::pair<const char*, SparseCase> cases[] = {
      {"Closure/Sparse/DAG-30000x60000", {30000, 60000, true, 0.5, 0.1, 0, 0}},
      {"Closure/Sparse/DAG-100000x200000", {100000, 200000, false, 0, 0, 0, 400}},
      {"Closure/Sparse/NoEdges-32767", {32767, 0, false, 0, 0, 500, 200}},
  };
  for (const auto& [name, c] : cases) {
    benchmark::RegisterBenchmark(name, BM_SparseClosure, c)
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

// --- Paging ------------------------------------------------------------------------------------

struct PagingFixture {
  zkhost::Array ours;
  std::unique_ptr<ClosureGraph> plain;
};

void BM_EdgeRangePaging(benchmark::State& state) {
  const auto edges = static_cast<std::uint32_t>(state.range(0));
  PagingFixture& fixture = fixtureFor<PagingFixture>("paging-" + std::to_string(edges), [&] {
    auto made = std::make_unique<PagingFixture>();
    made->ours = constructFromFile(edgeFile(edges));
    made->plain = plainReadClosureFile(edgeFile(edges));
    return made;
  });
  SideBySide run(state);
  std::uint64_t oursRows = 0;
  std::uint64_t plainRows = 0;
  auto ours = [&](Stopwatch& clock) {
    oursRows = 0;
    clock.measure([&] {
      for (std::uint32_t start = 0; start < edges; start += kPageSize) {
        std::vector<zkhost::Array> page =
            session().call(fixture.ours, "EdgeRange", 1,
                           {zkhost::doubleScalar(start), zkhost::doubleScalar(kPageSize)});
        oursRows += vxGetNumberOfElements(page.front().get()) / 2;
      }
    });
  };
  auto plain = [&](Stopwatch& clock) {
    plainRows = 0;
    const ClosureGraph& g = *fixture.plain;
    clock.measure([&] {
      // The edge walk: each vertex's out-edges in turn, cut into pages.
      const std::size_t n = boost::num_vertices(g);
      std::size_t u = 0;
      auto [at, end] = boost::out_edges(0, g);
      while (u < n) {
        std::vector<std::uint32_t> page;
        page.reserve(2 * std::size_t{kPageSize});
        while (page.size() < 2 * std::size_t{kPageSize} && u < n) {
          if (at == end) {
            if (++u < n) std::tie(at, end) = boost::out_edges(u, g);
            continue;
          }
          page.push_back(static_cast<std::uint32_t>(u));
          page.push_back(static_cast<std::uint32_t>(boost::target(*at, g)));
          ++at;
        }
        plainRows += page.size() / 2;
        benchmark::DoNotOptimize(page.data());
      }
    });
  };
  run.warmUp(ours, plain);
  bool agreed = true;
  for (auto _ : state) {
    run.iteration(ours, plain);
    agreed = agreed && oursRows == edges && plainRows == edges;
  }
  if (!agreed) state.SkipWithError("a side did not page every edge once");
  run.report();
  state.counters["ours_ns_per_edge"] = 1e6 * state.counters["ours_ms"] / edges;
  state.counters["plain_ns_per_edge"] = 1e6 * state.counters["plain_ms"] / edges;
  state.counters["ours_median_ns_per_edge"] = 1e6 * state.counters["ours_median_ms"] / edges;
}

[[maybe_unused]] const bool registeredPaging =
    registerInOwnProcess("Closure/Paging", BM_EdgeRangePaging,
                         [](benchmark::internal::Benchmark* b) {
                           b->UseManualTime()->Iterations(7)->Unit(benchmark::kMillisecond);
                         },
                         {2'500'000, 5'000'000, 10'000'000});

}  // namespace
}  // namespace zkbench
