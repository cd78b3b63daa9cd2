/*
 * Turns the seconds each side took per iteration into the counters of one benchmark run.
 * reportTimes derives the best, median and mean of both lists and stores each comparison as ours
 * over plain, so a ratio below 1 means ours was faster.
 */
#include "side_by_side.hpp"

#include <algorithm>
#include <numeric>

namespace zkbench {

double median(std::vector<double> figures) {
  if (figures.empty()) return 0.0;
  const std::size_t middle = figures.size() / 2;
  // nth_element leaves nothing larger than the upper middle in front of it, so the largest of that
  // front part is the lower middle: {4, 1, 3, 2} gives upper 3, lower 2, median 2.5.
  std::nth_element(figures.begin(), figures.begin() + middle, figures.end());
  const double upper = figures[middle];
  if (figures.size() % 2 == 1) return upper;
  return 0.5 * (upper + *std::max_element(figures.begin(), figures.begin() + middle));
}

void reportTimes(benchmark::State& state, const std::vector<double>& oursSeconds,
                 const std::vector<double>& plainSeconds, double target) {
  if (oursSeconds.empty() || plainSeconds.empty()) return;
  const double oursBest = *std::min_element(oursSeconds.begin(), oursSeconds.end());
  const double plainBest = *std::min_element(plainSeconds.begin(), plainSeconds.end());
  const double oursMedian = median(oursSeconds);
  const double plainMedian = median(plainSeconds);
  // Both are divisors below; when either is zero, no counter is set at all.
  if (plainBest <= 0.0 || plainMedian <= 0.0) return;
  const double oursTotal = std::accumulate(oursSeconds.begin(), oursSeconds.end(), 0.0);
  const double plainTotal = std::accumulate(plainSeconds.begin(), plainSeconds.end(), 0.0);
  state.counters["ours_median_ms"] = 1e3 * oursMedian;
  state.counters["plain_median_ms"] = 1e3 * plainMedian;
  state.counters["median_ratio"] = oursMedian / plainMedian;
  state.counters["ours_ms"] = 1e3 * oursBest;
  state.counters["plain_ms"] = 1e3 * plainBest;
  state.counters["ratio"] = oursBest / plainBest;
  state.counters["mean_ratio"] = (oursTotal / static_cast<double>(oursSeconds.size())) /
                                 (plainTotal / static_cast<double>(plainSeconds.size()));
  if (target > 0.0) state.counters["target"] = target;
}

}  // namespace zkbench
