// The benchmark runner: Google Benchmark's usual flags, console output, then the side-by-side
// summary. For machine-readable results add --benchmark_out=FILE --benchmark_out_format=json.
// Own flags: --zk_build_scaling adds the build comparisons at three graph sizes, and
// --zk_build_rounds=N sets their number of rounds (3). The build comparisons start this
// program again with --zk_build_process=... for each set of builds, the sparse closure
// comparisons with --zk_closure_process=... for each set of closures, and the benchmarks that
// run in a process of their own (own_process.hpp) with --zk_own_process=NAME.
#include <cstdlib>
#include <cstring>

#include <benchmark/benchmark.h>

#include "build_benchmarks.hpp"
#include "build_processes.hpp"
#include "closure_processes.hpp"
#include "own_process.hpp"
#include "summary_reporter.hpp"

namespace {

// Removes argv[k] when it is `flag` and tells whether it was there.
bool takeFlag(int& argc, char** argv, const char* flag) {
  bool found = false;
  int kept = 1;
  for (int k = 1; k < argc; ++k) {
    if (std::strcmp(argv[k], flag) == 0) {
      found = true;
    } else {
      argv[kept++] = argv[k];
    }
  }
  argc = kept;
  return found;
}

// Removes an argument "prefix<number>" and answers the number; `absent` without one.
int takeNumber(int& argc, char** argv, const char* prefix, int absent) {
  const std::size_t length = std::strlen(prefix);
  int number = absent;
  int kept = 1;
  for (int k = 1; k < argc; ++k) {
    if (std::strncmp(argv[k], prefix, length) == 0) {
      number = std::atoi(argv[k] + length);
    } else {
      argv[kept++] = argv[k];
    }
  }
  argc = kept;
  return number;
}

}  // namespace

int main(int argc, char** argv) {
  int status = 0;
  if (zkbench::runBuildProcessIfAsked(argc, argv, status)) return status;
  if (zkbench::runClosureProcessIfAsked(argc, argv, status)) return status;
  if (zkbench::runOwnProcessBenchmarkIfAsked(argc, argv, status)) return status;
  zkbench::registerOwnProcessStandIns();
  if (takeFlag(argc, argv, "--zk_build_scaling")) zkbench::registerBuildScalingBenchmarks();
  const int rounds = takeNumber(argc, argv, "--zk_build_rounds=", 3);
  if (rounds < 1) return 1;
  zkbench::setBuildRounds(rounds);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  zkbench::SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
