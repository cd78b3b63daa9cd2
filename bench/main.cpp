// The benchmark runner: Google Benchmark's usual flags, console output, then the side-by-side
// summary. For machine-readable results add --benchmark_out=FILE --benchmark_out_format=json.
#include <benchmark/benchmark.h>

#include "summary_reporter.hpp"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  zkbench::SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
