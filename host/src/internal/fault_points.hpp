// Inside the host platform: the points where host functions ask whether a call is to fail
// (faults/host_faults.hpp says which functions count and how each fails). Not part of any
// interface.
#pragma once

#include "faults/host_faults.hpp"

namespace zkfaultsdetail {

// Counts one call at the site, unless the host is inside one of its own counted calls, and
// answers whether the call is to fail.
bool faultAt(zkfaults::FaultSite site) noexcept;

// While one lives, the host's calls are its own work for the counted call that made it and are
// neither counted nor failed.
class HostInnerCalls {
 public:
  HostInnerCalls() noexcept;
  ~HostInnerCalls();
  HostInnerCalls(const HostInnerCalls&) = delete;
  HostInnerCalls& operator=(const HostInnerCalls&) = delete;
};

// Throws the host error "ZELKOR:host:outOfMemory" naming the function that failed.
[[noreturn]] void raiseInjectedFailure(const char* function);

}  // namespace zkfaultsdetail
