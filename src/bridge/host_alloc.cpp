/*
 * Hands out zeroed blocks through one replaceable function pointer, which is never null, and turns
 * a null answer into an exception.
 */
#include "bridge/host_alloc.hpp"

#include <cstdlib>

#include "cx/except.hpp"
#include "ux/ux.hpp"

namespace {
CallocFunction callocFunction = &std::calloc;
}  // namespace

void* hostCalloc(std::size_t size) {
  void* block = callocFunction(1, size);
  if (!block) throw cx::except::bad_alloc();
  return block;
}

CallocFunction exchangeHostCallocFunction(CallocFunction replacement) noexcept {
  CallocFunction previous = callocFunction;
  // Null puts std::calloc back, so hostCalloc can call the pointer unchecked.
  callocFunction = replacement ? replacement : &std::calloc;
  return previous;
}

void UxFreeDeleter::operator()(void* p) const noexcept { uxFree(p); }
