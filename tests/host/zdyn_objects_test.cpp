// Host objects: reference counts through the arrays that hold them, native data, and the end of
// an object (destroyInstance exactly once).
#include <memory>

#include "vx/vx_host.hpp"
#include "zdyn_fixtures.hpp"

namespace {

using zdyntest::Tally;

class ZdynObjects : public zdyntest::ZdynTest {
 protected:
  void SetUp() override {
    ZdynTest::SetUp();
    tally = std::make_shared<Tally>();
    cls = addClass("Thing", tally);
  }
  std::shared_ptr<Tally> tally;
  DYNClass* cls = nullptr;
};

TEST_F(ZdynObjects, TheLastReferenceDestroysTheNativeDataOnce) {
  const std::size_t live = zdynLiveObjectCount();
  {
    DYNInterfacePtr a = newObject(cls, 7);
    EXPECT_EQ(zdynLiveObjectCount(), live + 1);
    DYNInterfacePtr b = a;
    a = DYNInterfacePtr();
    EXPECT_EQ(tally->destroyed, 0);
    EXPECT_EQ(*static_cast<int*>(b->getNativeData(cls->getNameID())), 7);
  }
  EXPECT_EQ(tally->destroyed, 1);
  EXPECT_EQ(tally->destroyedValues, std::vector<int>{7});
  EXPECT_EQ(zdynLiveObjectCount(), live);
}

TEST_F(ZdynObjects, AnObjectWithoutNativeDataEndsWithoutDestroyInstance) {
  { DYNInterfacePtr empty = cls->newObject(); }
  { DYNInterfacePtr nulled = omWrapData(nullptr, cls); }
  EXPECT_EQ(tally->destroyed, 0);
}

TEST_F(ZdynObjects, ObjectsLiveWhileAnyArrayCellOrCopyHoldsThem) {
  // One object held at once by an object array, a shared-data copy of it, a deep copy, a cell
  // and a 1-by-2 array; each holder going leaves it alive until the last.
  vxArray* a = scalarArray(cls, newObject(cls, 1));
  vxArray* shared = vxCreateSharedDataCopy(a);
  vxArray* deep = vxDuplicateArray(a);
  vxArray* cell = vxCreateCellMatrix(1, 1);
  vxSetCell(cell, 0, vxCreateSharedDataCopy(a));
  vxArray* pair = omCreateZDYNMatrix(1, 2, cls->getNameID());
  omSetArrayElement(pair, 0, omGetArrayElement(a, 0));
  omSetArrayElement(pair, 1, omGetArrayElement(a, 0));
  vxArray* holders[] = {a, shared, deep, cell, pair};
  for (vxArray* h : holders) {
    EXPECT_EQ(tally->destroyed, 0);
    vxDestroyArray(h);
  }
  EXPECT_EQ(tally->destroyed, 1);
}

TEST_F(ZdynObjects, ReplacingAnElementReleasesTheOldObject) {
  vxArray* a = scalarArray(cls, newObject(cls, 1));
  omSetArrayElement(a, 0, newObject(cls, 2));
  EXPECT_EQ(tally->destroyedValues, std::vector<int>{1});
  omSetArrayElement(a, 0, DYNInterfacePtr());
  EXPECT_EQ(tally->destroyedValues, (std::vector<int>{1, 2}));
  EXPECT_FALSE(omGetArrayElement(a, 0));
  vxDestroyArray(a);
  EXPECT_EQ(tally->destroyed, 2);
}

TEST_F(ZdynObjects, ReplacedOwnNativeDataGoesToDestroyInstanceOtherClassesDataDoesNot) {
  auto otherTally = std::make_shared<Tally>();
  DYNClass* other = addClass("Other", otherTally);
  int foreign = 5;
  {
    DYNInterfacePtr object = newObject(cls, 1);
    object->attachNativeData(other->getNameID(), &foreign);
    object->attachNativeData(cls->getNameID(), new int(2));
    EXPECT_EQ(tally->destroyedValues, std::vector<int>{1});
    object->attachNativeData(other->getNameID(), nullptr);
    EXPECT_EQ(object->getNativeData(other->getNameID()), nullptr);
    void* same = object->getNativeData(cls->getNameID());
    object->attachNativeData(cls->getNameID(), same);  // the same data again: nothing happens
    EXPECT_EQ(tally->destroyed, 1);
  }
  EXPECT_EQ(tally->destroyedValues, (std::vector<int>{1, 2}));
  EXPECT_EQ(otherTally->destroyed, 0);
}

// A class whose natives hold an object array: the end of one object ends the objects it held.
TEST_F(ZdynObjects, DestroyInstanceMayReleaseFurtherObjects) {
  struct HolderInfo final : DYNClassInfo {
    const char* getName() const override { return "Holder"; }
    void registerMembers(DYNClass*, void*) override {}
    void* newInstance(void*) override { return nullptr; }
    void destroyInstance(void*, void* native) override {
      vxDestroyArray(static_cast<vxArray*>(native));
    }
  };
  package()->registerClass(new HolderInfo);
  DYNClass* holder = DYNClass::getClass(DYNNameID((packageName() + ".Holder").c_str()));
  vxArray* inner = scalarArray(cls, newObject(cls, 9));
  {
    DYNInterfacePtr outer = omWrapData(inner, holder);
    EXPECT_EQ(tally->destroyed, 0);
  }
  EXPECT_EQ(tally->destroyedValues, std::vector<int>{9});
}

// destroyInstance that takes and drops a reference to the dying object must not start a second
// destruction of it.
TEST_F(ZdynObjects, ReferencesTakenWhileDyingDoNotDestroyTwice) {
  struct Native {
    DYNObject* self = nullptr;
    int* ends = nullptr;
  };
  struct SelfInfo final : DYNClassInfo {
    const char* getName() const override { return "SelfAware"; }
    void registerMembers(DYNClass*, void*) override {}
    void* newInstance(void*) override { return nullptr; }
    void destroyInstance(void*, void* native) override {
      auto* n = static_cast<Native*>(native);
      { DYNInterfacePtr again(n->self); }
      ++*n->ends;
      delete n;
    }
  };
  package()->registerClass(new SelfInfo);
  DYNClass* self = DYNClass::getClass(DYNNameID((packageName() + ".SelfAware").c_str()));
  int ends = 0;
  const std::size_t live = zdynLiveObjectCount();
  {
    auto* native = new Native;
    native->ends = &ends;
    DYNInterfacePtr object = omWrapData(native, self);
    native->self = object.get();
  }
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(zdynLiveObjectCount(), live);
}

TEST_F(ZdynObjects, ScalarObjectValueIsTheNativeDataOfAOneByOneArrayOfThatClass) {
  vxArray* a = scalarArray(cls, newObject(cls, 3));
  EXPECT_EQ(*static_cast<int*>(zdynGetScalarObjectValue(cls->getNameID(), a)), 3);
  vxDestroyArray(a);
}

TEST_F(ZdynObjects, ScalarObjectValueRefusesEverythingElse) {
  DYNClass* other = addClass("Different", std::make_shared<Tally>());
  vxArray* wrongClass = scalarArray(other, newObject(other, 1));
  vxArray* two = omCreateZDYNMatrix(1, 2, cls->getNameID());
  vxArray* unset = omCreateZDYNMatrix(1, 1, cls->getNameID());
  vxArray* number = vxCreateDoubleScalar(1);
  const struct {
    const char* name;
    const vxArray* value;
    const char* id;
  } cases[] = {
      {"null", nullptr, "ZELKOR:host:notAnObjectOfClass"},
      {"double", number, "ZELKOR:host:notAnObjectOfClass"},
      {"other class", wrongClass, "ZELKOR:host:notAnObjectOfClass"},
      {"1-by-2", two, "ZELKOR:host:notAScalarObject"},
      {"unset element", unset, "ZELKOR:host:notAScalarObject"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      zdynGetScalarObjectValue(cls->getNameID(), c.value);
      ADD_FAILURE() << "accepted";
    } catch (const cx::except::HostError& e) {
      EXPECT_EQ(e.identifier(), c.id);
    }
  }
  for (vxArray* a : {wrongClass, two, unset, number}) vxDestroyArray(a);
}

TEST_F(ZdynObjects, ObjectArraysNameAKnownClassAndHoldOnlyItsObjects) {
  EXPECT_THROW(omCreateZDYNMatrix(1, 1, DYNNameID("zelkor.test.NoSuchClass")),
               cx::except::HostError);
  DYNClass* other = addClass("Stranger", std::make_shared<Tally>());
  vxArray* a = omCreateZDYNMatrix(2, 3, cls->getNameID());
  EXPECT_EQ(vxGetClassID(a), vxOBJECT_CLASS);
  EXPECT_STREQ(vxGetClassName(a), (packageName() + ".Thing").c_str());
  EXPECT_EQ(vxGetNumberOfElements(a), 6u);
  EXPECT_THROW(omSetArrayElement(a, 0, newObject(other, 1)), cx::except::HostError);
  EXPECT_THROW(omSetArrayElement(a, 6, newObject(cls, 2)), cx::except::HostError);
  vxArray* number = vxCreateDoubleScalar(1);
  EXPECT_THROW(omGetArrayElement(number, 0), cx::except::HostError);
  EXPECT_THROW(omSetArrayElement(number, 0, DYNInterfacePtr()), cx::except::HostError);
  EXPECT_THROW(omWrapData(nullptr, nullptr), cx::except::HostError);
  vxDestroyArray(number);
  vxDestroyArray(a);
  EXPECT_EQ(tally->destroyed, 1);  // the object refused for the index past the end
}

}  // namespace
