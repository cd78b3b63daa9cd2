// Class infos: the host's defaults and allocation.
#include "ux/ux.hpp"
#include "zdyn/host_allocation.hpp"
#include "zdyn/zdyn.hpp"

void* DYNClassInfo::operator new(std::size_t size) { return zdyndetail::hostCalloc(size); }
void DYNClassInfo::operator delete(void* p) noexcept { uxFree(p); }

DYNClassInfo::~DYNClassInfo() = default;
const char* DYNClassInfo::getDescription() const { return ""; }
const char* DYNClassInfo::getDetailedDescription() const { return ""; }
int DYNClassInfo::getAccess() const { return 0; }
void DYNClassInfo::updateInstance(void* /*reserved*/, void* /*native*/) {}
bool DYNClassInfo::isCompatibleWith(const void* /*first*/, const void* /*second*/) const {
  return false;
}
bool DYNClassInfo::isHidden() const { return false; }
bool DYNClassInfo::isSealed() const { return false; }
bool DYNClassInfo::isAbstract() const { return false; }
bool DYNClassInfo::hasNativeData() const { return false; }
bool DYNClassInfo::isHandleCompatible() const { return true; }
bool DYNClassInfo::isDestructible() const { return true; }
