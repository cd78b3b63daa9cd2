// A fixed figure for the memory the process can still allocate, for tests whose bounds follow
// it: the figure of the system moves as other processes allocate, so an exact bound named by a
// refusal is only repeatable under a figure the test sets.
#pragma once

#include <cstdint>
#include <optional>

#include "bridge/memory_available.hpp"

namespace zktest {

// memoryAvailable answers `bytes` while this lives (or until set again), then the system's figure.
class ScopedMemoryAvailable {
 public:
  explicit ScopedMemoryAvailable(std::uint64_t bytes) { set(bytes); }
  ~ScopedMemoryAvailable() { zkbridge::overrideMemoryAvailable(std::nullopt); }
  ScopedMemoryAvailable(const ScopedMemoryAvailable&) = delete;
  ScopedMemoryAvailable& operator=(const ScopedMemoryAvailable&) = delete;

  void set(std::uint64_t bytes) { zkbridge::overrideMemoryAvailable(bytes); }
};

}  // namespace zktest
