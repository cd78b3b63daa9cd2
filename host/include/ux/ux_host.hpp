// Host-side functions of the utility library, for the runtime, tests and examples.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host_api.hpp"

// Status words that uxLoadLibrary writes.
constexpr std::uint32_t kUxStatusLoaded = 0;
constexpr std::uint32_t kUxStatusNoName = 1;

// The names given to uxLoadLibrary since the start of the process (or the last clear), in
// request order.
ZKHOST_API std::vector<std::string> uxLoadLibraryRequests();
ZKHOST_API void uxClearLoadLibraryRequests();

// Makes uxMemoryAvailable answer `bytes` from now on, as a host under a memory limit would;
// 0 returns to the machine's own figure.
ZKHOST_API void uxSetMemoryAvailable(std::uint64_t bytes);
