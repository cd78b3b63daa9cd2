// Packages: lookup by name and class registration.
#include <memory>

#include "zdyn/counters.hpp"
#include "zdyn/host_error.hpp"
#include "zdyn/registry.hpp"
#include "zdyn/zdyn_host.hpp"

using zdyndetail::raiseHostError;
using zdyndetail::Registry;

DYNPackage* DYNPackage::Impl::create(const std::string& packageName) {
  return new DYNPackage(new Impl(packageName));
}

DYNPackage::Impl::~Impl() {
  for (auto it = classes.rbegin(); it != classes.rend(); ++it) DYNClass::Impl::destroy(*it);
}

DYNPackage::~DYNPackage() { delete impl_; }

DYNPackage* DYNPackage::getPackage(const DYNNameID& name) {
  ++zdyndetail::counters().packageLookups;
  return Registry::instance().findPackage(name);
}

const DYNNameID& DYNPackage::getNameID() const noexcept { return impl_->name; }

void DYNPackage::registerClass(DYNClassInfo* info) {
  ++zdyndetail::counters().classRegistrations;
  if (!info) raiseHostError("nullClassInfo", "a class registration without a class info");
  // The package owns the class info from the call on, also when the registration fails: the
  // plug-in keeps no pointer to it.
  struct InfoDeleter {
    void operator()(DYNClassInfo* p) const noexcept { delete p; }
  };
  std::unique_ptr<DYNClassInfo, InfoDeleter> owned(info);

  Registry& registry = Registry::instance();
  if (registry.failRegistrationCountdown != 0 && --registry.failRegistrationCountdown == 0) {
    raiseHostError("registrationFailed", "the class registration failed as the test asked");
  }
  const char* shortName = info->getName();
  if (!shortName || !*shortName) raiseHostError("badClassName", "a class info without a name");
  const std::string fullName = impl_->text + "." + shortName;
  if (registry.findClass(DYNNameID(fullName.c_str()))) {
    raiseHostError("duplicateClass", "the class " + fullName + " is already registered");
  }
  impl_->classes.reserve(impl_->classes.size() + 1);
  DYNClass* cls = DYNClass::Impl::create(this, owned.get(), shortName);
  owned.release();
  impl_->classes.push_back(cls);
  registry.addClass(cls);
}

std::vector<DYNClass*> zdynPackageClasses(const DYNPackage* package) {
  return package ? package->impl()->classes : std::vector<DYNClass*>();
}
