// The fault counters: one per site, armed to fail one call or every call after a number of
// them. The host takes calls one at a time, so the counters are plain values.
#include <array>
#include <string>

#include "cx/except.hpp"
#include "internal/fault_points.hpp"

namespace {

using zkfaults::FaultSite;

// What n means depends on the mode: the one call that fails under Nth, or the number of calls let
// through under After.
struct SiteState {
  enum class Mode { Off, Nth, After } mode = Mode::Off;
  std::size_t n = 0;
  std::size_t calls = 0;
  std::size_t failures = 0;
};

// Indexed by the value of the FaultSite, so the array needs an entry for each site: a new site
// means a larger size here.
std::array<SiteState, 3>& sites() {
  static std::array<SiteState, 3> all;
  return all;
}

SiteState& stateOf(FaultSite site) { return sites()[static_cast<std::size_t>(site)]; }

std::size_t innerDepth = 0;

// Zeroes the counts, so n is measured from the moment of arming.
void arm(FaultSite site, SiteState::Mode mode, std::size_t n) {
  SiteState& s = stateOf(site);
  s.mode = mode;
  s.n = n;
  s.calls = 0;
  s.failures = 0;
}

}  // namespace

namespace zkfaults {

void failNth(FaultSite site, std::size_t n) {
  // Calls are numbered from 1, so no call could match 0; it disarms instead.
  if (n == 0) {
    disarm(site);
    return;
  }
  arm(site, SiteState::Mode::Nth, n);
}

// Here 0 is meaningful: every counted call fails.
void failAfter(FaultSite site, std::size_t n) { arm(site, SiteState::Mode::After, n); }

// Changes only the mode. The counts stay readable, and later calls are still added to them.
void disarm(FaultSite site) { stateOf(site).mode = SiteState::Mode::Off; }

void disarmAll() {
  for (SiteState& s : sites()) s.mode = SiteState::Mode::Off;
}

bool isArmed(FaultSite site) { return stateOf(site).mode != SiteState::Mode::Off; }

std::size_t calls(FaultSite site) { return stateOf(site).calls; }

std::size_t failures(FaultSite site) { return stateOf(site).failures; }

void resetCount(FaultSite site) {
  SiteState& s = stateOf(site);
  s.calls = 0;
  s.failures = 0;
}

}  // namespace zkfaults

namespace zkfaultsdetail {

bool faultAt(FaultSite site) noexcept {
  if (innerDepth != 0) return false;
  SiteState& s = stateOf(site);
  // Counted before the comparison, so the first call is number 1. With n = 3, Nth fails the third
  // call alone, and After fails the fourth and all later ones.
  const std::size_t call = ++s.calls;
  bool fail = false;
  switch (s.mode) {
    case SiteState::Mode::Off:
      break;
    case SiteState::Mode::Nth:
      fail = call == s.n;
      break;
    case SiteState::Mode::After:
      fail = call > s.n;
      break;
  }
  if (fail) ++s.failures;
  return fail;
}

// A depth rather than a flag, so that when guards nest, the end of an inner one does not resume
// counting early.
HostInnerCalls::HostInnerCalls() noexcept { ++innerDepth; }
HostInnerCalls::~HostInnerCalls() { --innerDepth; }

void raiseInjectedFailure(const char* function) {
  throw cx::except::HostError("ZELKOR:host:outOfMemory",
                              std::string(function) + ": the host ran out of memory");
}

}  // namespace zkfaultsdetail
