// The console output of the benchmarks followed by a summary of the side-by-side counters.
//
// Every run that carries the counters of reportTimes (side_by_side.hpp) becomes one line of
// the summary: each side's median and fastest time, the ratio of the medians and of the
// fastest runs, and, where the comparison has one, its target with a verdict on the median
// ratio. Runs with ours_bytes_per_edge and plain_bytes_per_edge give memory lines in the same
// table (named "<run> (heap)" when the run is timed as well). Runs named ".../removed:K" are also
// set beside ".../removed:0" of the same name: the growth of each side's median cost with the
// number of removed IDs.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace zkbench {

class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& reports) override;
  void Finalize() override;

 private:
  struct Line {
    bool memory = false;      // bytes per edge rather than milliseconds
    double oursMedian = 0.0;  // sums over the repetitions of the benchmark
    double plainMedian = 0.0;
    double oursBest = 0.0;
    double plainBest = 0.0;
    double target = 0.0;
    int runs = 0;  // repetitions of the benchmark, averaged
    std::string error;
  };
  Line& lineFor(const std::string& name);
  void printComparisons(std::ostream& out) const;
  void printGrowth(std::ostream& out) const;

  std::vector<std::string> order_;  // names in the order they ran
  std::map<std::string, Line> lines_;
};

}  // namespace zkbench
