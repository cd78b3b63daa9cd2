// Building a graph from an N-by-2 uint32 edge matrix of uniform random pairs (self-loops and
// parallel edges kept): addEdgeVector on a new gphGraph<G>, beside add_vertex and add_edge into
// the plain storage with exactly the documented records (plain_graph.hpp).
//
// Every figure comes from separate processes (build_processes.hpp): for each of the rounds
// one process per side, the two sides started in turn, each building the graph kBuilds times
// with the graph destroyed in between. The first build of a process runs on a fresh heap and
// the later ones on a heap the earlier graph was freed into, so they are reported apart:
//   Build/<Kind>/first   the first build of each process
//   Build/<Kind>/later   the other builds
//   Build/<Kind>/memory  heap added by a first build, in bytes per edge (vertices included)
// Besides the median and the fastest run, pair_ratio_min and pair_ratio_max give the spread of
// the ratio over the rounds (each round's ours / plain): a wide spread means a busy machine.
#include "build_benchmarks.hpp"

#include <algorithm>
#include <cstddef>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <benchmark/benchmark.h>

#include "build_processes.hpp"
#include "edge_matrices.hpp"
#include "side_by_side.hpp"

namespace zkbench {
namespace {

int buildRounds = 3;
constexpr int kBuilds = 3;
constexpr double kTimeTarget = 1.2;
constexpr double kMemoryTarget = 1.05;

struct BuildSize {
  unsigned vertexCount;
  std::size_t edgeCount;
};

struct SideRuns {
  std::vector<double> first;  // seconds
  std::vector<double> later;
  std::vector<double> bytesPerEdge;
};

struct BuildComparison {
  SideRuns ours;
  SideRuns plain;
  std::vector<double> firstPairRatios;  // per round
  std::vector<double> laterPairRatios;
  std::string error;
};

void collect(const BuildReport& report, const BuildSize& size, SideRuns& runs) {
  runs.first.push_back(report.seconds.front());
  runs.later.insert(runs.later.end(), report.seconds.begin() + 1, report.seconds.end());
  runs.bytesPerEdge.push_back(report.firstBuildBytes / static_cast<double>(size.edgeCount));
}

std::string checkReport(const BuildReport& report, const BuildSize& size) {
  if (!report.error.empty()) return report.error;
  if (report.seconds.size() != static_cast<std::size_t>(kBuilds)) return "builds missing";
  if (report.vertexCount != size.vertexCount || report.edgeCount != size.edgeCount) {
    return "a build has the wrong vertex or edge count";
  }
  return std::string();
}

BuildComparison compare(bool directed, const BuildSize& size) {
  BuildComparison comparison;
  for (int round = 0; round < buildRounds && comparison.error.empty(); ++round) {
    BuildReport reports[2];
    // The side that goes first alternates, as in the in-process comparisons.
    for (int turn = 0; turn < 2; ++turn) {
      const bool ours = (round + turn) % 2 == 0;
      BuildJob job;
      job.directed = directed;
      job.side = ours ? BuildSide::Ours : BuildSide::Plain;
      job.vertexCount = size.vertexCount;
      job.edgeCount = size.edgeCount;
      job.builds = kBuilds;
      reports[ours ? 0 : 1] = runBuildProcess(job);
    }
    for (const BuildReport& report : reports) {
      const std::string error = checkReport(report, size);
      if (!error.empty()) comparison.error = error;
    }
    if (!comparison.error.empty()) break;
    collect(reports[0], size, comparison.ours);
    collect(reports[1], size, comparison.plain);
    comparison.firstPairRatios.push_back(reports[0].seconds.front() / reports[1].seconds.front());
    const std::vector<double> oursLater(reports[0].seconds.begin() + 1, reports[0].seconds.end());
    const std::vector<double> plainLater(reports[1].seconds.begin() + 1, reports[1].seconds.end());
    comparison.laterPairRatios.push_back(median(oursLater) / median(plainLater));
  }
  return comparison;
}

// The comparison of one kind and size, run once and shared by its three benchmarks.
const BuildComparison& comparisonFor(bool directed, const BuildSize& size) {
  static std::map<std::tuple<bool, unsigned, std::size_t>, BuildComparison> made;
  const auto key = std::make_tuple(directed, size.vertexCount, size.edgeCount);
  auto found = made.find(key);
  if (found == made.end()) found = made.emplace(key, compare(directed, size)).first;
  return found->second;
}

enum class Figure { First, Later, Memory };

void setPairSpread(benchmark::State& state, const std::vector<double>& ratios) {
  if (ratios.empty()) return;
  state.counters["pair_ratio_min"] = *std::min_element(ratios.begin(), ratios.end());
  state.counters["pair_ratio_max"] = *std::max_element(ratios.begin(), ratios.end());
}

void runBuildBenchmark(benchmark::State& state, bool directed, BuildSize size, Figure figure) {
  const BuildComparison& comparison = comparisonFor(directed, size);
  for (auto _ : state) {
    if (figure == Figure::Memory || !comparison.error.empty()) {
      state.SetIterationTime(0.0);
      continue;
    }
    const SideRuns& ours = comparison.ours;
    state.SetIterationTime(median(figure == Figure::First ? ours.first : ours.later));
  }
  if (!comparison.error.empty()) {
    state.SkipWithError(comparison.error.c_str());
    return;
  }
  switch (figure) {
    case Figure::First:
      reportTimes(state, comparison.ours.first, comparison.plain.first, kTimeTarget);
      setPairSpread(state, comparison.firstPairRatios);
      break;
    case Figure::Later:
      reportTimes(state, comparison.ours.later, comparison.plain.later, kTimeTarget);
      setPairSpread(state, comparison.laterPairRatios);
      break;
    case Figure::Memory: {
      const double ours = median(comparison.ours.bytesPerEdge);
      const double plain = median(comparison.plain.bytesPerEdge);
      state.counters["ours_bytes_per_edge"] = ours;
      state.counters["plain_bytes_per_edge"] = plain;
      state.counters["median_ratio"] = ours / plain;
      state.counters["target"] = kMemoryTarget;
      break;
    }
  }
}

void registerBuildBenchmarks(const std::string& prefix, BuildSize size) {
  static const std::pair<const char*, Figure> kFigures[] = {
      {"first", Figure::First}, {"later", Figure::Later}, {"memory", Figure::Memory}};
  for (const bool directed : {true, false}) {
    for (const auto& [suffix, figure] : kFigures) {
      const std::string name =
          prefix + (directed ? "/Directed/" : "/Undirected/") + std::string(suffix);
      benchmark::RegisterBenchmark(name.c_str(), runBuildBenchmark, directed, size, figure)
          ->UseManualTime()
          ->Iterations(1)
          ->Unit(benchmark::kMillisecond);
    }
  }
}

[[maybe_unused]] const bool registered = [] {
  registerBuildBenchmarks("Build", BuildSize{kVertexCount, kEdgeCount});
  return true;
}();

}  // namespace

void setBuildRounds(int rounds) { buildRounds = rounds; }

void registerBuildScalingBenchmarks() {
  for (const BuildSize size : {BuildSize{250'000, 1'000'000}, BuildSize{1'000'000, 4'000'000},
                               BuildSize{4'000'000, 16'000'000}}) {
    registerBuildBenchmarks(
        "BuildScaling/" + std::to_string(size.vertexCount) + "x" + std::to_string(size.edgeCount),
        size);
  }
}

}  // namespace zkbench
