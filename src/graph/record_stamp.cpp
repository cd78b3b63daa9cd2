#include <atomic>

#include "graph/graph_types.hpp"

namespace {
std::atomic<std::uint64_t> nextStamp{1};  // 0 never names a record
}  // namespace

std::uint64_t newRecordStamp() noexcept {
  return nextStamp.fetch_add(1, std::memory_order_relaxed);
}
