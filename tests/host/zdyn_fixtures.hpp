// Test classes for the class-object system, registered in-process (no plug-in): a class info
// that counts what the host asks of it, and a fixture that gives each test a package of its own
// (registrations last for the process, so tests must not share class names).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cx/except.hpp"
#include "host_test.hpp"
#include "zdyn/zdyn_host.hpp"

namespace zdyntest {

// What a CountingClassInfo saw. Shared with the class info, which outlives the test.
struct Tally {
  int registerCalls = 0;
  DYNClass* definition = nullptr;
  int destroyed = 0;
  std::vector<int> destroyedValues;  // the native ints, in destruction order
  int infoDeleted = 0;
};

// A class whose natives are heap ints. `members` runs inside registerMembers.
class CountingClassInfo final : public DYNClassInfo {
 public:
  CountingClassInfo(std::string name, std::shared_ptr<Tally> tally,
                    std::function<void(DYNClass*)> members = {})
      : name_(std::move(name)), tally_(std::move(tally)), members_(std::move(members)) {}
  ~CountingClassInfo() override { ++tally_->infoDeleted; }

  const char* getName() const override { return name_.c_str(); }
  void registerMembers(DYNClass* definition, void*) override {
    ++tally_->registerCalls;
    tally_->definition = definition;
    if (members_) members_(definition);
  }
  void* newInstance(void*) override { return new int(0); }
  void destroyInstance(void*, void* native) override {
    if (!native) return;
    ++tally_->destroyed;
    tally_->destroyedValues.push_back(*static_cast<int*>(native));
    delete static_cast<int*>(native);
  }

 private:
  std::string name_;
  std::shared_ptr<Tally> tally_;
  std::function<void(DYNClass*)> members_;
};

class ZdynTest : public zktest::HostTest {
 protected:
  // A package named after the running test, created on first use.
  DYNPackage* package() {
    if (!package_) {
      const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
      std::string name = std::string("zelkor.test.") + info->test_suite_name() + "_" + info->name();
      for (char& c : name) {
        if (c == '/') c = '_';
      }
      package_ = zdynCreatePackage(name.c_str());
    }
    return package_;
  }
  std::string packageName() { return DYNDictionary::getString(package()->getNameID()); }

  // Registers a counting class in the test's package and answers it.
  DYNClass* addClass(const std::string& shortName, std::shared_ptr<Tally> tally,
                     std::function<void(DYNClass*)> members = {}) {
    package()->registerClass(
        new CountingClassInfo(shortName, std::move(tally), std::move(members)));
    return DYNClass::getClass(DYNNameID((packageName() + "." + shortName).c_str()));
  }

  // A new object over a new native int holding value.
  static DYNInterfacePtr newObject(DYNClass* cls, int value) {
    return omWrapData(new int(value), cls);
  }

  // A new 1-by-1 object array holding object.
  static vxArray* scalarArray(DYNClass* cls, const DYNInterfacePtr& object) {
    vxArray* a = omCreateZDYNMatrix(1, 1, cls->getNameID());
    omSetArrayElement(a, 0, object);
    return a;
  }

 private:
  DYNPackage* package_ = nullptr;
};

}  // namespace zdyntest
