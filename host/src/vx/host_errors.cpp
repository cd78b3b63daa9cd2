// Host errors of the array library.
#include "host_errors.hpp"

#include "cx/except.hpp"

namespace vxdetail {

const char* hostErrorIdentifier(HostErrorKind kind) noexcept {
  switch (kind) {
#define VX_ERROR_CASE(name, id) \
  case HostErrorKind::name:     \
    return id;
    VX_HOST_ERRORS(VX_ERROR_CASE)
#undef VX_ERROR_CASE
  }
  return "ZELKOR:host:unknown";
}

void raiseHostError(HostErrorKind kind, const char* function, const std::string& message) {
  throw cx::except::HostError(hostErrorIdentifier(kind), std::string(function) + ": " + message);
}

const vxArray* requireArray(const vxArray* a, const char* function) {
  if (!a) raiseHostError(HostErrorKind::NullArray, function, "no array given");
  return a;
}

vxArray* requireArray(vxArray* a, const char* function) {
  if (!a) raiseHostError(HostErrorKind::NullArray, function, "no array given");
  return a;
}

}  // namespace vxdetail
