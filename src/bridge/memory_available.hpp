// How many bytes this process can still allocate, asked of the operating system.
//
// A size that a script gives (a vertex count, the largest ID of an edge matrix or a file) is
// weighed against this figure before anything of that size is allocated, so that a size no
// memory could hold is refused with an error instead of ending the host's process. The figure
// is what the system reports as available without swapping, capped by the process's own limits
// on its address space and its data, less what it already uses of each. It is read anew on
// every call: other processes allocate and free all the time.
#pragma once

#include <cstdint>
#include <optional>

namespace zkbridge {

// What a figure is when the system states no limit.
inline constexpr std::uint64_t kNoMemoryLimit = UINT64_MAX;

// The bytes the process can still allocate, or kNoMemoryLimit when the system does not say.
std::uint64_t memoryAvailable();

// For the library's own tests: memoryAvailable answers `bytes` from now on, as a process under
// that limit would see; nullopt returns to the system's figure.
void overrideMemoryAvailable(std::optional<std::uint64_t> bytes);

}  // namespace zkbridge
