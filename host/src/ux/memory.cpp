// Host allocations handed to plug-ins (calloc'ed class and method infos, adaptors) all come
// from the C heap, so one free releases any of them.
#include <cstdlib>

#include "ux/ux.hpp"

void uxFree(void* p) { std::free(p); }
