#include "side_by_side.hpp"

#include <algorithm>

namespace zkbench {

double SideBySide::Times::median() const {
  if (samples.empty()) return 0.0;
  std::vector<double> sorted = samples;
  std::sort(sorted.begin(), sorted.end());
  const std::size_t half = sorted.size() / 2;
  return sorted.size() % 2 == 1 ? sorted[half] : (sorted[half - 1] + sorted[half]) / 2;
}

void SideBySide::report() {
  if (ours_.count == 0 || plain_.best <= 0.0) return;
  state_.counters["ours_ms"] = 1e3 * ours_.best;
  state_.counters["plain_ms"] = 1e3 * plain_.best;
  state_.counters["ratio"] = ours_.best / plain_.best;
  state_.counters["mean_ratio"] = ours_.total / plain_.total;
  state_.counters["ours_median_ms"] = 1e3 * ours_.median();
  state_.counters["plain_median_ms"] = 1e3 * plain_.median();
  state_.counters["median_ratio"] = ours_.median() / plain_.median();
  if (target_ > 0.0) state_.counters["target"] = target_;
}

}  // namespace zkbench
