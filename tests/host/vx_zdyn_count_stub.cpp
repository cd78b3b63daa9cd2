// Stands in for the class-object system's live-object count until that system is part of
// the host library; remove once it is.
#include <cstddef>

#include "zdyn/zdyn_host.hpp"

std::size_t zdynLiveObjectCount() { return 0; }
