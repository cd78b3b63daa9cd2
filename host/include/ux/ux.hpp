// Host utility library.
#pragma once

#include <cstdint>

#include "host_api.hpp"

// Frees memory from the host's allocations (class-info and method-info allocation, calloc).
ZKHOST_API void uxFree(void* p);

// Asks the host to load one of its libraries by name. Answers 0 when it was loaded (nonzero
// for a null name); *status, when status is not null, receives a host status word. The host
// records every request (see ux_host.hpp).
ZKHOST_API int uxLoadLibrary(const char* name, std::uint32_t* status);

// The number of bytes the host expects the process can still allocate: what its memory limit
// leaves once everything the process holds is counted. A plug-in asks before it allocates in
// proportion to a number that a script gave, so that a size no memory could hold is refused
// before anything is allocated. UINT64_MAX when the host knows no limit.
ZKHOST_API std::uint64_t uxMemoryAvailable();
