// The class infos of the probe classes.
#pragma once

#include "zdyn/zdyn.hpp"

namespace hostprobe {

// The answers both probe classes give alike.
class ProbeClassInfoBase : public DYNClassInfo {
 public:
  bool isCompatibleWith(const void*, const void*) const override { return true; }
  bool hasNativeData() const override { return true; }
};

class ProbeClassInfo final : public ProbeClassInfoBase {
 public:
  const char* getName() const override;
  void registerMembers(DYNClass* cls, void* reserved) override;
  void* newInstance(void* reserved) override;
  void destroyInstance(void* reserved, void* native) override;
};

class GadgetClassInfo final : public ProbeClassInfoBase {
 public:
  const char* getName() const override;
  void registerMembers(DYNClass* cls, void* reserved) override;
  void* newInstance(void* reserved) override;
  void destroyInstance(void* reserved, void* native) override;
};

}  // namespace hostprobe
