// Classes: lookup by full name, definition (the class info declares its members on the class)
// and the members a class owns.
#include <algorithm>
#include <memory>

#include "internal/fault_points.hpp"
#include "zdyn/counters.hpp"
#include "zdyn/host_error.hpp"
#include "zdyn/registry.hpp"
#include "zdyn/zdyn_host.hpp"

using zdyndetail::raiseHostError;

DYNClass* DYNClass::Impl::create(DYNPackage* package, DYNClassInfo* info, std::string shortName) {
  const DYNNameID fullName(
      DYNString(DYNString(package->impl()->text.c_str()), '.', DYNString(shortName.c_str())));
  std::unique_ptr<Impl> impl(new Impl(fullName, std::move(shortName), package, info));
  auto* cls = new DYNClass(impl.get());
  impl.release();
  return cls;
}

void DYNClass::Impl::deleteMembers() noexcept {
  for (auto it = methods.rbegin(); it != methods.rend(); ++it) delete *it;
  for (auto it = properties.rbegin(); it != properties.rend(); ++it) delete *it;
  methods.clear();
  properties.clear();
}

DYNClass::Impl::~Impl() {
  deleteMembers();
  delete info;
}

DYNClass::~DYNClass() { delete impl_; }

DYNClass* DYNClass::getClass(const DYNNameID& fullName) {
  ++zdyndetail::counters().classLookups;
  return zdyndetail::Registry::instance().findClass(fullName);
}

const DYNNameID& DYNClass::getNameID() const noexcept { return impl_->fullName; }
DYNClassInfo* DYNClass::getClassInfo() const noexcept { return impl_->info; }
DYNPackage* DYNClass::getPackage() const noexcept { return impl_->package; }
const DYNTypeScope* DYNClass::getTypeScope() const noexcept {
  return &impl_->package->impl()->scope;
}

void DYNClass::addProperty(DYNPropT* property) {
  if (!property) raiseHostError("nullMember", "a null property added to a class");
  // Two properties of one name would make the second unreachable; the class refuses it (and,
  // owning what it was given, deletes it).
  if (zdynFindProperty(this, property->getName())) {
    const std::string name = property->getName();
    delete property;
    raiseHostError("duplicateProperty",
                   "the class " + impl_->shortName + " already has a property " + name);
  }
  try {
    impl_->properties.push_back(property);
  } catch (...) {
    delete property;
    throw;
  }
}

void DYNClass::addMethod(DYNMethodInfo* method) {
  if (!method) raiseHostError("nullMember", "a null method added to a class");
  try {
    impl_->methods.push_back(method);
  } catch (...) {
    delete method;
    throw;
  }
}

DYNInterfacePtr DYNClass::newObject() {
  if (zkfaultsdetail::faultAt(zkfaults::FaultSite::ObjectCreation)) {
    zkfaultsdetail::raiseInjectedFailure("DYNClass::newObject");
  }
  return DYNInterfacePtr(DYNObject::Impl::create(this));
}

void zdynDefineClass(DYNClass* cls) {
  if (!cls) raiseHostError("unknownClass", "no class to define");
  DYNClass::Impl& impl = *cls->impl();
  if (impl.defined || impl.defining) return;
  impl.defining = true;
  try {
    impl.info->registerMembers(cls, nullptr);
  } catch (...) {
    // A half-declared class is not usable; what was added goes, and a later definition starts
    // afresh.
    impl.deleteMembers();
    impl.defining = false;
    throw;
  }
  impl.defining = false;
  impl.defined = true;
}

bool zdynIsClassDefined(const DYNClass* cls) { return cls && cls->impl()->defined; }

const std::string& zdynClassShortName(const DYNClass* cls) { return cls->impl()->shortName; }

std::vector<DYNPropT*> zdynClassProperties(const DYNClass* cls) { return cls->impl()->properties; }

std::vector<DYNMethodInfo*> zdynClassMethods(const DYNClass* cls) { return cls->impl()->methods; }

DYNPropT* zdynFindProperty(const DYNClass* cls, const std::string& name) {
  const auto& properties = cls->impl()->properties;
  auto found = std::find_if(properties.begin(), properties.end(), [&](const DYNPropT* p) {
    const char* n = p->getName();
    return n && name == n;
  });
  return found == properties.end() ? nullptr : *found;
}

std::vector<DYNMethodInfo*> zdynFindMethods(const DYNClass* cls, const std::string& name) {
  std::vector<DYNMethodInfo*> out;
  for (DYNMethodInfo* m : cls->impl()->methods) {
    const char* n = m->getName();
    if (n && name == n) out.push_back(m);
  }
  return out;
}
