// Zero-filled allocation for objects the library hands to the host.
//
// Property adaptors are not made with a host allocation operator: the library takes one
// zero-filled block from the runtime library's calloc and constructs the adaptor in it; the
// host frees it through the adaptor's deleting destructor, which calls uxFree (free-compatible).
#pragma once

#include <cstddef>

// One zero-filled block of `size` bytes, to be freed with uxFree. Throws cx::except::bad_alloc
// when calloc answers null.
void* hostCalloc(std::size_t size);

// The allocation function behind hostCalloc: std::calloc unless a test replaced it to walk the
// failure path. Answers the previous function.
using CallocFunction = void* (*)(std::size_t count, std::size_t size);
CallocFunction exchangeHostCallocFunction(CallocFunction replacement) noexcept;

// Frees a block with uxFree; the deleter of blocks from hostCalloc and of objects from the
// host's class-info and method-info allocation while they are still under construction.
struct UxFreeDeleter {
  void operator()(void* p) const noexcept;
};
