/*
 * Passes runs on to the normal console output while gathering their counters into lines keyed by
 * shortened name, which Finalize prints as two tables. Repetitions of a benchmark share a name, so
 * ReportRuns adds them into one line and the printing methods divide by its run count. The order
 * of first appearance is kept beside the map: the order drives the rows, and the map lets the
 * growth table find its removed:0 line wherever it ran.
 */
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

// Callers pass -1 for a counter that must be told apart from a real 0, and nest calls to fall back
// from one counter to another.
double counterOr(const benchmark::BenchmarkReporter::Run& run, const char* name, double absent) {
  const auto found = run.counters.find(name);
  return found == run.counters.end() ? absent : found->second.value;
}

// The benchmark's name without the suffixes the library adds for its options
// ("/iterations:6", "/manual_time"), which every comparison here carries alike.
std::string shortName(std::string name) {
  // The inner loop also takes the digits up to the next slash: "X/iterations:6/manual_time" loses
  // "/manual_time" first, then "/iterations:6", leaving "X".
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
    // With repetitions the library also reports aggregates such as mean and standard deviation;
    // adding those would count them as further repetitions.
    if (run.run_type != Run::RT_Iteration) continue;
    const std::string name = shortName(run.benchmark_name());
    // One failed repetition marks the whole line as failed, even if others were timed; a later
    // message replaces an earlier one.
    if (run.error_occurred) {
      lineFor(name).error = run.error_message;
      continue;
    }
    // A run that reports only its fastest times stands with them in both columns.
    const double oursMedian = counterOr(run, "ours_median_ms", counterOr(run, "ours_ms", -1.0));
    const double plainMedian = counterOr(run, "plain_median_ms", counterOr(run, "plain_ms", -1.0));
    // Plain is a divisor, so it must be above zero, while ours may be zero.
    const bool timed = oursMedian >= 0.0 && plainMedian > 0.0;
    const double target = counterOr(run, "target", 0.0);
    if (timed) {
      Line& line = lineFor(name);
      line.oursMedian += oursMedian;
      line.plainMedian += plainMedian;
      line.oursBest += counterOr(run, "ours_ms", oursMedian);
      line.plainBest += counterOr(run, "plain_ms", plainMedian);
      // The target is overwritten, not summed, because it is a limit on a ratio and not an amount
      // per repetition.
      line.target = target;
      ++line.runs;
    }
    // Heap per edge: a line of its own, named apart when the run is timed as well (the target
    // of such a run is its time's).
    const double oursBytes = counterOr(run, "ours_bytes_per_edge", -1.0);
    const double plainBytes = counterOr(run, "plain_bytes_per_edge", -1.0);
    // A run with neither times nor heap figures never reaches lineFor, so it gets no row.
    if (oursBytes >= 0.0 && plainBytes > 0.0) {
      Line& line = lineFor(timed ? name + " (heap)" : name);
      line.memory = true;
      line.oursMedian += oursBytes;
      line.plainMedian += plainBytes;
      line.oursBest += oursBytes;
      line.plainBest += plainBytes;
      line.target = timed ? 0.0 : target;
      ++line.runs;
    }
  }
}

SummaryReporter::Line& SummaryReporter::lineFor(const std::string& name) {
  // The lookup must come before operator[], which inserts the name: afterwards a new name could
  // not be told from a known one and would be missing from the order.
  if (lines_.find(name) == lines_.end()) order_.push_back(name);
  return lines_[name];
}

void SummaryReporter::Finalize() {
  ConsoleReporter::Finalize();
  std::ostream& out = GetOutputStream();
  printComparisons(out);
  printGrowth(out);
  out.flush();
}

void SummaryReporter::printComparisons(std::ostream& out) const {
  out << "\nSide by side (ours / plain Boost Graph Library; the target applies to the median "
         "ratio)\n";
  char header[200];
  std::snprintf(header, sizeof header, "%-46s %-6s %10s %10s %7s %10s %10s %7s  %s\n", "benchmark",
                "unit", "ours med", "plain med", "ratio", "ours best", "plain best", "ratio",
                "target");
  out << header;
  for (const std::string& name : order_) {
    const Line& line = lines_.at(name);
    char row[300];
    // An error wins over any figures gathered, and the check for zero runs keeps the divisions
    // below defined.
    if (!line.error.empty() || line.runs == 0) {
      std::snprintf(row, sizeof row, "%-46s failed: %s\n", name.c_str(),
                    line.error.empty() ? "no counters" : line.error.c_str());
      out << row;
      continue;
    }
    const double runs = line.runs;
    // Both sums cover the same repetitions, so their ratio needs no division by the run count:
    // ours 10 and 14 ms against plain 8 and 8 ms gives 24 / 16 = 1.50, which meets a target of
    // 1.5.
    const double medianRatio = line.oursMedian / line.plainMedian;
    char verdict[64] = "";
    if (line.target > 0.0) {
      std::snprintf(verdict, sizeof verdict, "<= %.2f  %s", line.target,
                    medianRatio <= line.target ? "met" : "MISSED");
    }
    // ReportRuns puts the same heap figure into median and best, so the best columns stay blank
    // here.
    if (line.memory) {
      std::snprintf(row, sizeof row, "%-46s %-6s %10.1f %10.1f %7.3f %10s %10s %7s  %s\n",
                    name.c_str(), "B/edge", line.oursMedian / runs, line.plainMedian / runs,
                    medianRatio, "", "", "", verdict);
    } else {
      std::snprintf(row, sizeof row, "%-46s %-6s %10.2f %10.2f %7.2f %10.2f %10.2f %7.2f  %s\n",
                    name.c_str(), "ms", line.oursMedian / runs, line.plainMedian / runs,
                    medianRatio, line.oursBest / runs, line.plainBest / runs,
                    line.oursBest / line.plainBest, verdict);
    }
    out << row;
  }
}

void SummaryReporter::printGrowth(std::ostream& out) const {
  bool headed = false;
  for (const std::string& name : order_) {
    const std::size_t tag = name.rfind(kRemovedTag);
    if (tag == std::string::npos) continue;
    // "X/removed:1000" is cut at the tag and becomes "X/removed:0", the line to compare with.
    const std::string base = name.substr(0, tag) + kRemovedTag + "0";
    const auto found = lines_.find(base);
    // The baseline is not compared with itself, and a name without a baseline is skipped.
    if (base == name || found == lines_.end()) continue;
    const Line& line = lines_.at(name);
    const Line& zero = found->second;
    if (line.runs == 0 || zero.runs == 0) continue;
    // The heading waits for the first real row, so a run without such benchmarks prints no empty
    // table.
    if (!headed) {
      out << "\nGrowth with removed IDs (median cost at removed:K / at removed:0, same "
             "lookups)\n";
      char header[160];
      std::snprintf(header, sizeof header, "%-44s %12s %12s  %s\n", "benchmark", "ours", "plain",
                    "allowed");
      out << header;
      headed = true;
    }
    // Each side is averaged first, as the two lines may have different run counts. An average of
    // 12 ms against 10 ms at removed:0 gives 1.20, within the tolerance; the verdict looks at our
    // side alone.
    const double ours = (line.oursMedian / line.runs) / (zero.oursMedian / zero.runs);
    const double plain = (line.plainMedian / line.runs) / (zero.plainMedian / zero.runs);
    char row[256];
    std::snprintf(row, sizeof row, "%-44s %12.2f %12.2f  <= %.2f  %s\n", name.c_str(), ours, plain,
                  kGrowthTolerance, ours <= kGrowthTolerance ? "met" : "MISSED");
    out << row;
  }
}

}  // namespace zkbench
