// The console output of the benchmarks followed by a summary of the side-by-side counters.
//
// Every run that carries the counters of SideBySide becomes one line of the summary: our best
// time, the plain best time, the ratio and, where the comparison has one, its target with a
// verdict. Runs named ".../removed:K" are also set beside ".../removed:0" of the same name: the
// growth of each side's cost with the number of removed IDs.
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
    double oursMs = 0.0;
    double plainMs = 0.0;
    double meanRatio = 0.0;
    double medianRatio = 0.0;
    double target = 0.0;
    int runs = 0;  // repetitions of the benchmark, averaged
    std::string error;
  };
  void printComparisons(std::ostream& out) const;
  void printGrowth(std::ostream& out) const;

  std::vector<std::string> order_;  // names in the order they ran
  std::map<std::string, Line> lines_;
};

}  // namespace zkbench
