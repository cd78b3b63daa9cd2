// Walking every failure point of a script: the script runs once to count its calls at a fault
// site (array creation, object creation, interpreter call), then once for each of those calls
// with that one call failing, as a host out of memory fails it. Whatever a failing run ends
// with, it must leave no host array and no host object behind.
//
//   EXPECT_GT(zktest::sweepFaults(FaultSite::ArrayCreation, [&] { script(); }), 0u);
//
// A test that cares how a run ended looks at the FaultRun its hook is given.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <exception>
#include <string>
#include <utility>

#include "faults/host_faults.hpp"
#include "vx/vx_host.hpp"
#include "zdyn/zdyn_host.hpp"

namespace zktest {

inline const char* faultSiteName(zkfaults::FaultSite site) {
  switch (site) {
    case zkfaults::FaultSite::ArrayCreation:
      return "array creation";
    case zkfaults::FaultSite::ObjectCreation:
      return "object creation";
    case zkfaults::FaultSite::InterpreterCall:
      return "interpreter call";
  }
  return "?";
}

inline constexpr zkfaults::FaultSite kEveryFaultSite[] = {zkfaults::FaultSite::ArrayCreation,
                                                          zkfaults::FaultSite::ObjectCreation,
                                                          zkfaults::FaultSite::InterpreterCall};

// One run of a sweep. Point 0 is the counting run, in which nothing fails.
struct FaultRun {
  zkfaults::FaultSite site;
  std::size_t point;
  std::size_t points;
  // The calls that the fault made fail (0 or 1), and what the run raised, if anything.
  std::size_t failures;
  std::exception_ptr error;
};

// Runs the sweep at one site and answers how many points it walked. afterRun(const FaultRun&)
// is called after every run, the counting one included, once the site is disarmed and before
// the live counts are compared: the place to look at the run's outcome and to let go of what
// the run kept for it.
template <class Script, class AfterRun>
std::size_t sweepFaults(zkfaults::FaultSite site, Script&& script, AfterRun&& afterRun) {
  zkfaults::resetCount(site);
  script();
  const std::size_t points = zkfaults::calls(site);
  afterRun(FaultRun{site, 0, points, 0, nullptr});
  for (std::size_t k = 1; k <= points; ++k) {
    SCOPED_TRACE(std::string(faultSiteName(site)) + ": failing call " + std::to_string(k) + " of " +
                 std::to_string(points));
    const std::size_t arrays = vxLiveArrayCount();
    const std::size_t objects = zdynLiveObjectCount();
    FaultRun run{site, k, points, 0, nullptr};
    {
      const zkfaults::ScopedFault fault(site, k);
      try {
        script();
      } catch (...) {
        run.error = std::current_exception();
      }
      run.failures = zkfaults::failures(site);
    }
    afterRun(std::as_const(run));
    run.error = nullptr;  // an exception may hold host values
    EXPECT_EQ(vxLiveArrayCount(), arrays) << "host arrays left behind";
    EXPECT_EQ(zdynLiveObjectCount(), objects) << "host objects left behind";
  }
  return points;
}

template <class Script>
std::size_t sweepFaults(zkfaults::FaultSite site, Script&& script) {
  return sweepFaults(site, std::forward<Script>(script), [](const FaultRun&) {});
}

}  // namespace zktest
