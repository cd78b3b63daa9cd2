// The class infos of the probe classes.
#pragma once

#include "zdyn/zdyn.hpp"

namespace hostprobe {

class ProbeClassInfo final : public DYNClassInfo {
 public:
  const char* getName() const override;
  void registerMembers(DYNClass* cls, void* reserved) override;
  void* newInstance(void* reserved) override;
  void destroyInstance(void* reserved, void* native) override;
  bool isCompatibleWith(const void* first, const void* second) const override;
  bool hasNativeData() const override;
};

class GadgetClassInfo final : public DYNClassInfo {
 public:
  const char* getName() const override;
  void registerMembers(DYNClass* cls, void* reserved) override;
  void* newInstance(void* reserved) override;
  void destroyInstance(void* reserved, void* native) override;
  bool isCompatibleWith(const void* first, const void* second) const override;
  bool hasNativeData() const override;
};

}  // namespace hostprobe
