#include "probe_native.hpp"

namespace hostprobe {

Counters& counters() {
  static Counters c;
  return c;
}

ProbeNative::ProbeNative() { ++counters().live; }
ProbeNative::~ProbeNative() {
  vxDestroyArray(data);
  vxDestroyArray(kept);
  --counters().live;
}

GadgetNative::GadgetNative() { ++counters().live; }
GadgetNative::~GadgetNative() { --counters().live; }

}  // namespace hostprobe
