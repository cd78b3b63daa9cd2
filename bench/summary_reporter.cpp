#include "summary_reporter.hpp"

#include <cstdio>
#include <cstring>
#include <ostream>

namespace zkbench {

namespace {

// Lookups at a given number of removed IDs may cost this much more than with none before the
// summary calls it growth: the runs differ by the noise of a shared machine.
constexpr double kGrowthTolerance = 1.25;

constexpr const char* kRemovedTag = "removed:";

double counterOr(const benchmark::BenchmarkReporter::Run& run, const char* name, double absent) {
  const auto found = run.counters.find(name);
  return found == run.counters.end() ? absent : found->second.value;
}

// The benchmark's name without the suffixes the library adds for its options
// ("/iterations:6", "/manual_time"), which every comparison here carries alike.
std::string shortName(std::string name) {
  for (const char* suffix : {"/manual_time", "/iterations:"}) {
    const std::size_t at = name.find(suffix);
    if (at == std::string::npos) continue;
    std::size_t end = at + std::strlen(suffix);
    while (end < name.size() && name[end] != '/') ++end;
    name.erase(at, end - at);
  }
  return name;
}

}  // namespace

void SummaryReporter::ReportRuns(const std::vector<Run>& reports) {
  ConsoleReporter::ReportRuns(reports);
  for (const Run& run : reports) {
    if (run.run_type != Run::RT_Iteration) continue;
    const std::string name = shortName(run.benchmark_name());
    if (lines_.find(name) == lines_.end()) order_.push_back(name);
    Line& line = lines_[name];
    if (run.error_occurred) {
      line.error = run.error_message;
      continue;
    }
    const double ours = counterOr(run, "ours_ms", -1.0);
    const double plain = counterOr(run, "plain_ms", -1.0);
    if (ours < 0.0 || plain <= 0.0) continue;
    line.oursMs += ours;
    line.plainMs += plain;
    line.meanRatio += counterOr(run, "mean_ratio", 0.0);
    line.medianRatio += counterOr(run, "median_ratio", 0.0);
    line.target = counterOr(run, "target", 0.0);
    ++line.runs;
  }
}

void SummaryReporter::Finalize() {
  ConsoleReporter::Finalize();
  std::ostream& out = GetOutputStream();
  printComparisons(out);
  printGrowth(out);
  out.flush();
}

void SummaryReporter::printComparisons(std::ostream& out) const {
  out << "\nSide by side (ratio = ours / plain Boost Graph Library, best iteration of each side)\n";
  char header[160];
  std::snprintf(header, sizeof header, "%-44s %12s %12s %8s %8s %8s  %s\n", "benchmark", "ours ms",
                "plain ms", "ratio", "mean", "median", "target");
  out << header;
  for (const std::string& name : order_) {
    const Line& line = lines_.at(name);
    char row[256];
    if (!line.error.empty() || line.runs == 0) {
      std::snprintf(row, sizeof row, "%-44s failed: %s\n", name.c_str(),
                    line.error.empty() ? "no counters" : line.error.c_str());
      out << row;
      continue;
    }
    const double ours = line.oursMs / line.runs;
    const double plain = line.plainMs / line.runs;
    const double ratio = ours / plain;
    char verdict[64] = "";
    if (line.target > 0.0) {
      std::snprintf(verdict, sizeof verdict, "<= %.2f  %s", line.target,
                    ratio <= line.target ? "met" : "MISSED");
    }
    std::snprintf(row, sizeof row, "%-44s %12.2f %12.2f %8.2f %8.2f %8.2f  %s\n", name.c_str(),
                  ours, plain, ratio, line.meanRatio / line.runs, line.medianRatio / line.runs,
                  verdict);
    out << row;
  }
}

void SummaryReporter::printGrowth(std::ostream& out) const {
  bool headed = false;
  for (const std::string& name : order_) {
    const std::size_t tag = name.rfind(kRemovedTag);
    if (tag == std::string::npos) continue;
    const std::string base = name.substr(0, tag) + kRemovedTag + "0";
    const auto found = lines_.find(base);
    if (base == name || found == lines_.end()) continue;
    const Line& line = lines_.at(name);
    const Line& zero = found->second;
    if (line.runs == 0 || zero.runs == 0) continue;
    if (!headed) {
      out << "\nGrowth with removed IDs (cost at removed:K / cost at removed:0, same lookups)\n";
      char header[160];
      std::snprintf(header, sizeof header, "%-44s %12s %12s  %s\n", "benchmark", "ours", "plain",
                    "allowed");
      out << header;
      headed = true;
    }
    const double ours = (line.oursMs / line.runs) / (zero.oursMs / zero.runs);
    const double plain = (line.plainMs / line.runs) / (zero.plainMs / zero.runs);
    char row[256];
    std::snprintf(row, sizeof row, "%-44s %12.2f %12.2f  <= %.2f  %s\n", name.c_str(), ours, plain,
                  kGrowthTolerance, ours <= kGrowthTolerance ? "met" : "MISSED");
    out << row;
  }
}

}  // namespace zkbench
