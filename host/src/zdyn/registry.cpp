// The registry of packages and classes.
#include "zdyn/registry.hpp"

#include "zdyn/counters.hpp"

namespace zdyndetail {

namespace {

// Deletes the registry's packages when the process exits (see Registry::teardown).
struct ExitTeardown {
  ~ExitTeardown() { Registry::instance().teardown(); }
};

}  // namespace

Registry& Registry::instance() {
  // The registry itself is never destroyed, so lookups stay valid for any static destructor that
  // still runs after the teardown; the teardown object, made right after it, is destroyed at exit.
  static Registry* registry = new Registry;
  static ExitTeardown atExit;
  return *registry;
}

Registry::Registry() { createPackage("zelkor.internal.container.graph"); }

void Registry::teardown() noexcept {
  // The packages delete their classes, and with them every class info and member through its
  // deleting destructor, so those paths run under the sanitizers too. Objects still alive refer
  // to their classes and may yet be released by later static destructors; then everything is
  // left in place (and reachable) rather than freed under them.
  if (liveObjects() != 0) return;
  std::vector<DYNPackage*> doomed;
  doomed.swap(packages);
  packagesByName_.clear();
  classesByName_.clear();
  for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) DYNPackage::Impl::destroy(*it);
}

DYNPackage* Registry::findPackage(const DYNNameID& name) const {
  auto found = packagesByName_.find(name.value());
  return found == packagesByName_.end() ? nullptr : found->second;
}

DYNPackage* Registry::createPackage(const std::string& name) {
  const DYNNameID id(name.c_str());
  if (DYNPackage* existing = findPackage(id)) return existing;
  DYNPackage* package = DYNPackage::Impl::create(name);
  packages.push_back(package);
  packagesByName_.emplace(id.value(), package);
  return package;
}

DYNClass* Registry::findClass(const DYNNameID& fullName) const {
  auto found = classesByName_.find(fullName.value());
  return found == classesByName_.end() ? nullptr : found->second;
}

void Registry::addClass(DYNClass* cls) { classesByName_.emplace(cls->getNameID().value(), cls); }

}  // namespace zdyndetail

DYNPackage* zdynCreatePackage(const char* name) {
  return zdyndetail::Registry::instance().createPackage(name ? name : "");
}

void zdynFailRegistrationAt(std::size_t n) {
  zdyndetail::Registry::instance().failRegistrationCountdown = n;
}
