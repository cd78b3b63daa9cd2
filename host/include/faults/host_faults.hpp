// Host-side fault injection: the stand-in host can make its Nth array creation, its Nth host
// object creation or its Nth interpreter call fail, as a host that runs out of memory would, so
// that a test can walk every failure point of a script. Plug-in code does not include this
// header.
//
// What counts, and how a counted call fails:
//   ArrayCreation    one count per call of a function that answers a new array: vxCreate*
//                    (numeric, double, logical, string, cell, struct and function-handle
//                    arrays), vxDuplicateArray and vxCreateSharedDataCopy of a non-null source
//                    (matrix::detail::deep_copy and shared_copy are these two),
//                    vxSubscriptedReference, zdynConvertArrayToInternal of a non-null array, and
//                    omCreateZDYNMatrix. The creators and copies answer null, as their interface
//                    promises on failure and as their callers test; the other three, whose answer
//                    callers use without a test, throw cx::except::bad_alloc, which is what they
//                    throw when memory really runs out. A failing call changes nothing and has
//                    checked its arguments first (a bad argument keeps its own error).
//   ObjectCreation   one count per new host object: DYNClass::newObject, and with it omWrapData,
//                    a class's instance creation in the class-object system. Fails with the host
//                    error "ZELKOR:host:outOfMemory"; no object is made (omWrapData attaches
//                    nothing, so the native data stays its caller's).
//   InterpreterCall  one count per inCallFcn call, nested ones included (a "feval" counts, and
//                    so does the call it makes). Fails with the host error
//                    "ZELKOR:host:outOfMemory" after the call's arguments were checked and its
//                    output slots emptied, before the function runs.
// A call that the host makes inside one of these functions for its own work (the matrix that
// vxCreateDoubleScalar fills, the copy behind zdynConvertArrayToInternal) is not counted: each
// call made through the interface counts once. Every caller counts alike: plug-ins, the host
// runtime, and the tests' own value builders.
//
// Arming resets the site's call count; disarming keeps it, so a test can run a script once to
// count its calls and then fail each of them in turn:
//   zkfaults::resetCount(site); runScript(); const std::size_t n = zkfaults::calls(site);
//   for (std::size_t k = 1; k <= n; ++k) { zkfaults::ScopedFault f(site, k); runScript(); }
#pragma once

#include <cstddef>

#include "host_api.hpp"

namespace zkfaults {

enum class FaultSite { ArrayCreation, ObjectCreation, InterpreterCall };

// The nth counted call at the site from now on (1 = the next one) fails, once; the calls after
// it succeed. n = 0 disarms.
ZKHOST_API void failNth(FaultSite site, std::size_t n);
// The first n counted calls at the site from now on succeed, and every call after them fails
// until the site is disarmed; n = 0 fails every call.
ZKHOST_API void failAfter(FaultSite site, std::size_t n);
// No call at the site fails any more; the count goes on.
ZKHOST_API void disarm(FaultSite site);
ZKHOST_API void disarmAll();
ZKHOST_API bool isArmed(FaultSite site);

// Counted calls at the site since it was last armed or its count reset, failed ones included.
ZKHOST_API std::size_t calls(FaultSite site);
// Calls that the fault made fail since the site was last armed or its count reset.
ZKHOST_API std::size_t failures(FaultSite site);
ZKHOST_API void resetCount(FaultSite site);

// Arms a site for a scope and disarms it when the scope ends, whatever leaves it.
class ScopedFault {
 public:
  enum class Mode { Nth, After };
  ScopedFault(FaultSite site, std::size_t n, Mode mode = Mode::Nth) : site_(site) {
    if (mode == Mode::Nth) {
      failNth(site, n);
    } else {
      failAfter(site, n);
    }
  }
  ~ScopedFault() { disarm(site_); }
  ScopedFault(const ScopedFault&) = delete;
  ScopedFault& operator=(const ScopedFault&) = delete;

 private:
  FaultSite site_;
};

}  // namespace zkfaults
