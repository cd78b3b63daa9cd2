#include "side_by_side.hpp"

namespace zkbench {

void SideBySide::report() {
  if (iterations_ == 0 || plainSeconds_ <= 0.0) return;
  const double perIteration = 1e3 / static_cast<double>(iterations_);
  state_.counters["ours_ms"] = oursSeconds_ * perIteration;
  state_.counters["plain_ms"] = plainSeconds_ * perIteration;
  state_.counters["ratio"] = oursSeconds_ / plainSeconds_;
  if (target_ > 0.0) state_.counters["target"] = target_;
}

}  // namespace zkbench
