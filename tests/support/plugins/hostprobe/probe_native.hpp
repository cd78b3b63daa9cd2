// Native objects of the probe classes and the counters the probe keeps.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "vx/vx.hpp"

namespace hostprobe {

struct ProbeNative {
  ProbeNative();
  ~ProbeNative();
  ProbeNative(const ProbeNative&) = delete;
  ProbeNative& operator=(const ProbeNative&) = delete;

  std::uint32_t count = 0;
  std::uint32_t big = 0;
  double ratio = 0.0;
  bool flag = false;
  std::uint64_t lastFlagBits = 0;  // the slot the Flag setter was given last
  std::string label;
  vxArray* data = nullptr;   // owned, in the internal form
  vxArray* kept = nullptr;   // owned: whatever `keep` was given last
  int constructedWith = -1;  // the constructor's input count
  int lastNlhs = -1;         // as the last method handler received them
  int lastNrhs = -1;
};

struct GadgetNative {
  GadgetNative();
  ~GadgetNative();
  GadgetNative(const GadgetNative&) = delete;
  GadgetNative& operator=(const GadgetNative&) = delete;
  std::uint32_t serial = 0;
};

struct Counters {
  std::size_t destroyed = 0;  // natives deleted by destroyInstance
  std::size_t live = 0;       // natives alive
  std::map<std::string, std::size_t> releases;
};
Counters& counters();

}  // namespace hostprobe
