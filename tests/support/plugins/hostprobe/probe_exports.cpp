// The probe's exports: its initialisation and the counters its tests read.
#include <cstddef>

#include "probe_classes.hpp"
#include "probe_exports.hpp"
#include "probe_native.hpp"

extern "C" {

// Registers Probe and Gadget in the package "zelkor.test.hostprobe", which the test creates
// beforehand; once per process.
__attribute__((visibility("default"))) void ZLInitialize_libzkhostprobe() {
  static bool initialized = false;
  if (initialized) return;
  initialized = true;
  DYNPackage* package = DYNPackage::getPackage(DYNNameID(HOSTPROBE_PACKAGE));
  if (!package) return;
  package->registerClass(new hostprobe::ProbeClassInfo);
  package->registerClass(new hostprobe::GadgetClassInfo);
}

__attribute__((visibility("default"))) std::size_t hostprobe_destroyCount() {
  return hostprobe::counters().destroyed;
}

__attribute__((visibility("default"))) std::size_t hostprobe_liveCount() {
  return hostprobe::counters().live;
}

__attribute__((visibility("default"))) std::size_t hostprobe_releaseCount(const char* property) {
  auto& releases = hostprobe::counters().releases;
  auto found = releases.find(property);
  return found == releases.end() ? 0 : found->second;
}
}
