#include "side_by_side.hpp"

#include <algorithm>

namespace zkbench {

double SideBySide::Times::median() const {
  std::vector<double> sorted = all;
  std::sort(sorted.begin(), sorted.end());
  const std::size_t n = sorted.size();
  return n % 2 == 1 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
}

void SideBySide::report() {
  if (ours_.count == 0 || plain_.best <= 0.0) return;
  state_.counters["ours_ms"] = 1e3 * ours_.best;
  state_.counters["plain_ms"] = 1e3 * plain_.best;
  state_.counters["ratio"] = ours_.best / plain_.best;
  state_.counters["mean_ratio"] = ours_.total / plain_.total;
  const double oursMedian = ours_.median();
  const double plainMedian = plain_.median();
  state_.counters["ours_median_ms"] = 1e3 * oursMedian;
  state_.counters["plain_median_ms"] = 1e3 * plainMedian;
  state_.counters["median_ratio"] = oursMedian / plainMedian;
  if (target_ > 0.0) state_.counters["target"] = target_;
}

}  // namespace zkbench
