// Errors of the host runtime itself ("ZELKOR:runtime:<id>").
#pragma once

#include <string>

#include "cx/except.hpp"

namespace zkhost {
namespace detail {

[[noreturn]] inline void raiseRuntimeError(const char* id, const std::string& message) {
  throw cx::except::HostError(std::string("ZELKOR:runtime:") + id, message);
}

}  // namespace detail
}  // namespace zkhost
