// The base of property adaptors.
#include "ux/ux.hpp"
#include "zdyn/host_allocation.hpp"
#include "zdyn/zdyn.hpp"

void* DYNPropT::operator new(std::size_t size) { return zdyndetail::hostCalloc(size); }
void DYNPropT::operator delete(void* p) noexcept { uxFree(p); }

DYNPropT::DYNPropT(const DYNNameID& className, const DYNNameID& propertyName,
                   const DYNDataTypePtr& type, int getAccess, int setAccess, unsigned flags,
                   const char* description)
    : className_(className),
      propertyName_(propertyName),
      type_(type),
      getAccess_(getAccess),
      setAccess_(setAccess),
      flags_(flags),
      description_(description ? description : "") {}

DYNPropT::~DYNPropT() = default;

const char* DYNPropT::getName() const { return DYNDictionary::getString(propertyName_); }
const char* DYNPropT::getDescription() const { return description_.c_str(); }
const char* DYNPropT::getDetailedDescription() const { return description_.c_str(); }
DYNDataTypePtr DYNPropT::getDataType() const { return type_; }
int DYNPropT::getMemberGetAccess() const { return getAccess_; }
int DYNPropT::getExtendedGetAccess() const { return getAccess_; }
int DYNPropT::getMemberSetAccess() const { return setAccess_; }
int DYNPropT::getExtendedSetAccess() const { return setAccess_; }
unsigned DYNPropT::getFlags() const { return flags_; }
bool DYNPropT::isSealed() const { return false; }
bool DYNPropT::isTransient() const { return false; }
bool DYNPropT::isVisible() const { return true; }
bool DYNPropT::isStatic() const { return false; }
bool DYNPropT::isDependent() const { return false; }
