// The host's allocation for class infos, method infos and property adaptors: zero-filled blocks
// from calloc, freed with uxFree.
#pragma once

#include <cstddef>
#include <cstdlib>

#include "cx/except.hpp"

namespace zdyndetail {

inline void* hostCalloc(std::size_t size) {
  void* p = std::calloc(1, size ? size : 1);
  if (!p) throw cx::except::bad_alloc();
  return p;
}

}  // namespace zdyndetail
