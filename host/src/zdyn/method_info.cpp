// Method infos: the host's defaults and allocation, and the base of method adaptors.
#include "ux/ux.hpp"
#include "zdyn/host_allocation.hpp"
#include "zdyn/zdyn.hpp"

void* DYNMethodInfo::operator new(std::size_t size) { return zdyndetail::hostCalloc(size); }
void DYNMethodInfo::operator delete(void* p) noexcept { uxFree(p); }

DYNMethodInfo::~DYNMethodInfo() = default;
const char* DYNMethodInfo::getDescription() const { return ""; }
const char* DYNMethodInfo::getDetailedDescription() const { return ""; }
int DYNMethodInfo::getMemberAccess() const { return 0; }
int DYNMethodInfo::getExtendedAccess() const { return 0; }
bool DYNMethodInfo::isFirstArgDispatch() const { return true; }
bool DYNMethodInfo::isStatic() const { return false; }
bool DYNMethodInfo::isAbstract() const { return false; }
bool DYNMethodInfo::isSealed() const { return false; }
bool DYNMethodInfo::isVisible() const { return true; }
bool DYNMethodInfo::isDestructible() const { return true; }
bool DYNMethodInfo::isLocked() const { return false; }
bool DYNMethodInfo::doesMethodOverrideAllSignatures() const { return false; }

DYNMethodBase::DYNMethodBase(const DYNNameID& className, const DYNNameID& methodName, int access,
                             const char* description)
    : className_(className),
      methodName_(methodName),
      access_(access),
      description_(description ? description : ""),
      hasDescription_(description != nullptr),
      signature_(DYNMethodSignature::createMethodSignature()) {}

DYNMethodBase::~DYNMethodBase() { delete signature_; }

const char* DYNMethodBase::getName() const { return DYNDictionary::getString(methodName_); }
// A method registered without a description answers the empty text.
const char* DYNMethodBase::getDescription() const { return description_.c_str(); }
int DYNMethodBase::getMemberAccess() const { return access_; }
DYNMethodSignature* DYNMethodBase::getMethodSignature() const { return signature_; }
