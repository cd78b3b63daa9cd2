// Host-side functions of the class-object system, for the runtime, tests and examples.
#pragma once

#include <cstddef>

#include "zdyn/zdyn.hpp"

// Number of host objects alive in the process; tests assert that it returns to its start.
ZKHOST_API std::size_t zdynLiveObjectCount();
