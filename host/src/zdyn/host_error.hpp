// Raising errors of the host platform itself ("ZELKOR:host:<id>").
#pragma once

#include <string>

#include "cx/except.hpp"

namespace zdyndetail {

[[noreturn]] inline void raiseHostError(const char* id, const std::string& message) {
  throw cx::except::HostError(std::string("ZELKOR:host:") + id, message);
}

}  // namespace zdyndetail
