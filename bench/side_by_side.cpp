#include "side_by_side.hpp"

namespace zkbench {

void SideBySide::report() {
  if (ours_.count == 0 || plain_.best <= 0.0) return;
  state_.counters["ours_ms"] = 1e3 * ours_.best;
  state_.counters["plain_ms"] = 1e3 * plain_.best;
  state_.counters["ratio"] = ours_.best / plain_.best;
  state_.counters["mean_ratio"] = ours_.total / plain_.total;
  if (target_ > 0.0) state_.counters["target"] = target_;
}

}  // namespace zkbench
