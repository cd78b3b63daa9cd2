// Errors of the host runtime itself ("ZELKOR:runtime:<id>").
#pragma once

#include <string>

#include "cx/except.hpp"
#include "zkhost/array.hpp"

namespace zkhost {
namespace detail {

[[noreturn]] inline void raiseRuntimeError(const char* id, const std::string& message) {
  throw cx::except::HostError(std::string("ZELKOR:runtime:") + id, message);
}

// The new array that a creation or copy answered; a null answer (the host ran out of memory) is
// the runtime error "ZELKOR:runtime:outOfMemory" rather than a value that silently is not there.
inline Array created(vxArray* a, const std::string& what) {
  if (!a) raiseRuntimeError("outOfMemory", what + ": the host made no array");
  return Array(a);
}

}  // namespace detail
}  // namespace zkhost
