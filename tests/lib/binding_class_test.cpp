// The class binding inside the stand-in host: a test class declared through a member table,
// its class info, constructor object, method adaptors and property adaptors called the way the
// host calls them, with raw slots where the encoding matters.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bridge/class_info.hpp"
#include "bridge/library_classes.hpp"
#include "cx/except.hpp"
#include "host_test.hpp"
#include "vx/vx_host.hpp"
#include "zdyn/zdyn_host.hpp"
#include "zkhost/zkhost.hpp"

namespace {

constexpr const char* kPackage = "zktest.binding.lib";
constexpr const char* kMeterClass = "zktest.binding.lib.Meter";

// What the handlers of the test class saw last.
struct Seen {
  int calls = 0;
  const void* native = nullptr;
  int nlhs = -1;
  int nrhs = -1;
  const DYNValue* prhs = nullptr;
  int setterCalls = 0;
  int releaseCalls = 0;
  std::uint64_t releasedBits = 0;
  int destroyed = 0;
};
Seen seen;

struct Meter {
  bool flag = false;
  unsigned count = 0;
  double ratio = 0.0;
  std::string name = "meter";
  const vxArray* view = nullptr;  // borrowed by the tests
  ~Meter() { ++seen.destroyed; }
};

bool getFlag(Meter* m) { return m->flag; }
void setFlag(Meter* m, bool v) {
  ++seen.setterCalls;
  m->flag = v;
}
unsigned getCount(Meter* m) { return m->count; }
void setCount(Meter* m, unsigned v) {
  ++seen.setterCalls;
  m->count = v;
}
double getRatio(Meter* m) { return m->ratio; }
void setRatio(Meter* m, double v) {
  ++seen.setterCalls;
  m->ratio = v;
}
const char* getName(Meter* m) { return m->name.c_str(); }
void releaseName(Meter*, const char* text) {
  ++seen.releaseCalls;
  seen.releasedBits = reinterpret_cast<std::uintptr_t>(text);
}
vxArray* getTable(Meter* m) { return vxCreateDoubleScalar(m->ratio); }
void releaseTable(Meter* m, vxArray* a) {
  ++seen.releaseCalls;
  seen.releasedBits = reinterpret_cast<std::uintptr_t>(a);
  freeArrayValue(m, a);
}
const vxArray* getView(Meter* m) { return m->view; }
void setView(Meter* m, const vxArray* a) {
  ++seen.setterCalls;
  m->view = a;
}

void record(Meter* m, int nlhs, DYNValue*, int nrhs, const DYNValue* prhs) {
  ++seen.calls;
  seen.native = m;
  seen.nlhs = nlhs;
  seen.nrhs = nrhs;
  seen.prhs = prhs;
}

struct MeterBinding {
  using Native = Meter;
  static constexpr const char* name = "Meter";
  static Meter* newNative() { return new Meter(); }
  static void construct(Meter* native, int nrhs, const DYNValue* prhs) {
    record(native, -1, nullptr, nrhs, prhs);
  }
  static MemberTable<Meter> members() {
    static const PropertyRow<Meter> properties[] = {
        {"Flag", "logical scalar", propertyHandlers(&getFlag, &setFlag), 0, 2, 0x2820, "flag"},
        {"Count", scalarTypeText<std::uint32_t>(), propertyHandlers(&getCount, &setCount), 0, 0,
         0x2020, "count"},
        {"Ratio", "double scalar", propertyHandlers(&getRatio, &setRatio), 2, 2, 0x4040, "ratio"},
        {"Name", "asciiString", propertyHandlers(&getName, nullptr, &releaseName), 0, 2, 0x2820,
         "name"},
        {"Table", classTypeText<double>(), propertyHandlers(&getTable, nullptr, &releaseTable), 0,
         2, 0x2020, "table"},
        {"View", kMeterClass, propertyHandlers(&getView, &setView), 0, 0, 0x2820, "view"},
        {"Mystery", "zktest no such type", propertyHandlers(&getCount), 0, 2, 0x2020, "?"},
    };
    static const MethodRow<Meter> methods[] = {
        {"measure", {"any"}, {"double"}, MethodAnswer::withAnswer, &record},
        {"measure", {"any", "char"}, {"double", "uint32"}, MethodAnswer::withAnswer, &record},
        {"reset", {}, {}, MethodAnswer::withoutAnswer, &record},
        {"described", {}, {"any"}, MethodAnswer::withAnswer, &record, 2, "Measures"},
    };
    return {properties, methods};
  }
};
using MeterDYNClassInfo = LibraryClassInfo<MeterBinding>;

// A class scripts cannot construct, without members.
struct PlainBinding {
  struct Native {
    ~Native() { ++seen.destroyed; }
  };
  static constexpr const char* name = "Plain";
  static MemberTable<Native> members() { return {}; }
};
using PlainDYNClassInfo = LibraryClassInfo<PlainBinding>;

DYNClass* registeredClass(ClassInfoFactory factory, const char* fullName) {
  DYNPackage* package = zdynCreatePackage(kPackage);
  if (!DYNClass::getClass(DYNNameID(fullName))) package->registerClass(factory());
  DYNClass* cls = DYNClass::getClass(DYNNameID(fullName));
  zdynDefineClass(cls);
  return cls;
}

DYNClass* meterClass() { return registeredClass(&newClassInfo<MeterDYNClassInfo>, kMeterClass); }

std::vector<std::string> texts(const std::vector<DYNNameID>& ids) {
  std::vector<std::string> out;
  for (const DYNNameID& id : ids) out.emplace_back(DYNDictionary::getString(id));
  return out;
}

DYNValue slot(std::uint64_t bits) {
  DYNValue v;
  v.bits = bits;
  return v;
}

class BindingClassTest : public zktest::HostTest {
 protected:
  void SetUp() override {
    zktest::HostTest::SetUp();
    cls = meterClass();
    seen = Seen();
    meter = new Meter();
    object = omWrapData(meter, cls);
    objectArray = zkhost::Array(omCreateZDYNMatrix(1, 1, cls->getNameID()));
    omSetArrayElement(objectArray.get(), 0, object);
  }
  void TearDown() override {
    objectArray.reset();
    object = DYNInterfacePtr();
    EXPECT_EQ(seen.destroyed, 1) << "the native object is deleted once, with its object";
    zktest::HostTest::TearDown();
  }

  DYNPropT& property(const char* name) {
    DYNPropT* p = zdynFindProperty(cls, name);
    EXPECT_NE(p, nullptr) << name;
    return *p;
  }
  DYNMethodInfo& method(const char* name, std::size_t index = 0) {
    std::vector<DYNMethodInfo*> found = zdynFindMethods(cls, name);
    EXPECT_GT(found.size(), index) << name;
    return *found.at(index);
  }

  DYNClass* cls = nullptr;
  Meter* meter = nullptr;  // owned by object
  DYNInterfacePtr object;
  zkhost::Array objectArray;
};

// --- Registration --------------------------------------------------------------------------------

TEST_F(BindingClassTest, MembersAreDeclaredInTableOrderAfterTheConstructor) {
  std::vector<std::string> methods;
  for (DYNMethodInfo* m : zdynClassMethods(cls)) methods.emplace_back(m->getName());
  EXPECT_EQ(methods,
            (std::vector<std::string>{"Meter", "measure", "measure", "reset", "described"}));
  std::vector<std::string> properties;
  for (DYNPropT* p : zdynClassProperties(cls)) properties.emplace_back(p->getName());
  EXPECT_EQ(properties, (std::vector<std::string>{"Flag", "Count", "Ratio", "Name", "Table", "View",
                                                  "Mystery"}));
}

TEST_F(BindingClassTest, PropertiesCarryTheirRowsAndTypes) {
  struct Case {
    const char* name;
    const char* type;  // null: no type found
    int getAccess;
    int setAccess;
    unsigned flags;
    const char* description;
  };
  const Case cases[] = {
      {"Flag", "logical scalar", 0, 2, 0x2820, "flag"},
      {"Count", "uint32 scalar", 0, 0, 0x2020, "count"},
      {"Ratio", "double scalar", 2, 2, 0x4040, "ratio"},
      {"Name", "asciiString", 0, 2, 0x2820, "name"},
      {"Table", "double", 0, 2, 0x2020, "table"},
      // Class types are not in the repository; the definition's scope knows them.
      {"View", kMeterClass, 0, 0, 0x2820, "view"},
      // Neither knows it: the property is made with the empty type.
      {"Mystery", nullptr, 0, 2, 0x2020, "?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DYNPropT& p = property(c.name);
    const char* type = zdynDataTypeName(p.getDataType());
    if (c.type) {
      ASSERT_NE(type, nullptr);
      EXPECT_STREQ(type, c.type);
    } else {
      EXPECT_EQ(type, nullptr);
    }
    EXPECT_EQ(p.getMemberGetAccess(), c.getAccess);
    EXPECT_EQ(p.getMemberSetAccess(), c.setAccess);
    EXPECT_EQ(p.getFlags(), c.flags);
    EXPECT_STREQ(p.getDescription(), c.description);
    EXPECT_EQ(p.getClassNameID(), cls->getNameID());
  }
}

TEST_F(BindingClassTest, MethodSignaturesPutTheObjectFirst) {
  struct Case {
    const char* name;
    std::size_t index;
    std::vector<std::string> inputs;
    std::vector<std::string> outputs;
    int access;
    const char* description;
  };
  const std::string self = std::string(kMeterClass) + " scalar";
  const Case cases[] = {
      {"measure", 0, {self, "any"}, {"double"}, 0, ""},
      {"measure", 1, {self, "any", "char"}, {"double", "uint32"}, 0, ""},
      {"reset", 0, {self}, {}, 0, ""},
      {"described", 0, {self}, {"any"}, 2, "Measures"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " #" + std::to_string(c.index));
    DYNMethodInfo& m = method(c.name, c.index);
    DYNMethodSignature* signature = m.getMethodSignature();
    ASSERT_NE(signature, nullptr);
    EXPECT_EQ(texts(signature->inputTypes()), c.inputs);
    EXPECT_EQ(texts(signature->outputTypes()), c.outputs);
    EXPECT_FALSE(signature->acceptsMoreInputs());
    EXPECT_EQ(m.getMemberAccess(), c.access);
    EXPECT_STREQ(m.getDescription(), c.description);
  }
}

TEST_F(BindingClassTest, ConstructorObjectTakesAnyInputsAndAnswersTheShortName) {
  DYNMethodInfo& ctor = method("Meter");
  EXPECT_STREQ(ctor.getName(), "Meter");
  DYNMethodSignature* signature = ctor.getMethodSignature();
  ASSERT_NE(signature, nullptr);
  EXPECT_EQ(texts(signature->inputTypes()), std::vector<std::string>{"any"});
  EXPECT_TRUE(signature->acceptsMoreInputs());
  EXPECT_EQ(texts(signature->outputTypes()), std::vector<std::string>{"Meter"});
}

// --- Class info ---------------------------------------------------------------------------------

TEST_F(BindingClassTest, ClassInfoAnswersItsNameAndMakesAndDeletesNativeObjects) {
  DYNClassInfo* info = cls->getClassInfo();
  EXPECT_STREQ(info->getName(), "Meter");
  EXPECT_TRUE(info->isCompatibleWith(nullptr, nullptr));
  EXPECT_TRUE(info->hasNativeData());

  void* native = info->newInstance(nullptr);
  ASSERT_NE(native, nullptr);
  info->destroyInstance(nullptr, native);
  EXPECT_EQ(seen.destroyed, 1);
  info->destroyInstance(nullptr, nullptr);  // nothing to delete
  EXPECT_EQ(seen.destroyed, 1);
  seen.destroyed = 0;  // the fixture counts its own object
}

TEST(BindingClassInfo, AClassWithoutConstructionMakesNoNativeObjectsAndNoConstructor) {
  DYNClass* plain = registeredClass(&newClassInfo<PlainDYNClassInfo>, "zktest.binding.lib.Plain");
  DYNClassInfo* info = plain->getClassInfo();
  EXPECT_STREQ(info->getName(), "Plain");
  EXPECT_EQ(info->newInstance(nullptr), nullptr);
  EXPECT_TRUE(zdynClassMethods(plain).empty());
  EXPECT_TRUE(zdynClassProperties(plain).empty());
  EXPECT_TRUE(info->isCompatibleWith(nullptr, nullptr));
  EXPECT_TRUE(info->hasNativeData());
  seen = Seen();
  info->destroyInstance(nullptr, new PlainBinding::Native());
  EXPECT_EQ(seen.destroyed, 1);
}

// --- Constructor object
// -----------------------------------------------------------------------------

TEST_F(BindingClassTest, ConstructionReceivesTheNewObjectsNativeAndEveryInput) {
  zkhost::Array a = zkhost::doubleScalar(1), b = zkhost::string("x");
  const DYNValue inputs[] = {DYNValue::fromArray(a.get()), DYNValue::fromArray(b.get())};
  DYNValue outputs[1] = {DYNValue::fromArray(objectArray.get())};
  int nlhs = 1;
  method("Meter").invoke(nullptr, nlhs, outputs, 2, inputs);
  EXPECT_EQ(seen.calls, 1);
  EXPECT_EQ(seen.native, meter);
  EXPECT_EQ(seen.nrhs, 2);
  EXPECT_EQ(seen.prhs, inputs) << "all inputs, from the first";
  EXPECT_EQ(outputs[0].array(), objectArray.get()) << "nothing is written to the outputs";
}

// --- Method adaptors
// ----------------------------------------------------------------------------------

TEST_F(BindingClassTest, OutputCountRuleOfEachAdaptorKind) {
  struct Case {
    const char* method;
    int nlhs;
    int handlerSees;
    int callerReads;
  };
  const Case cases[] = {
      {"described", 0, 1, 1},  // with answer: no requested output still gives one
      {"described", 1, 1, 1}, {"described", 2, 2, 2},
      {"reset", 0, 0, 0},  // without answer: as the host asked
      {"reset", 1, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.method) + " with nlhs " + std::to_string(c.nlhs));
    const DYNValue inputs[] = {DYNValue::fromArray(objectArray.get())};
    DYNValue outputs[2] = {};
    int nlhs = c.nlhs;
    method(c.method).invoke(nullptr, nlhs, outputs, 1, inputs);
    EXPECT_EQ(seen.nlhs, c.handlerSees);
    EXPECT_EQ(nlhs, c.callerReads);
  }
}

TEST_F(BindingClassTest, HandlerGetsTheNativeAndTheInputsAfterTheObject) {
  zkhost::Array a = zkhost::doubleScalar(1), b = zkhost::string("x");
  const DYNValue inputs[] = {DYNValue::fromArray(objectArray.get()), DYNValue::fromArray(a.get()),
                             DYNValue::fromArray(b.get())};
  DYNValue outputs[2] = {};
  int nlhs = 2;
  method("measure", 1).invoke(nullptr, nlhs, outputs, 3, inputs);
  EXPECT_EQ(seen.native, meter);
  EXPECT_EQ(seen.nrhs, 2);
  EXPECT_EQ(seen.prhs, inputs + 1);

  method("reset").invoke(nullptr, nlhs, outputs, 1, inputs);
  EXPECT_EQ(seen.nrhs, 0);
}

TEST_F(BindingClassTest, ACallWithoutTheObjectIsRefusedByTheHostBeforeTheHandler) {
  zkhost::Array notAnObject = zkhost::doubleScalar(1);
  const DYNValue wrong[] = {DYNValue::fromArray(notAnObject.get())};
  DYNValue outputs[1] = {};
  int nlhs = 0;
  EXPECT_THROW(method("reset").invoke(nullptr, nlhs, outputs, 1, wrong), cx::except::HostError);
  EXPECT_THROW(method("reset").invoke(nullptr, nlhs, outputs, 0, nullptr), cx::except::HostError);
  EXPECT_EQ(seen.calls, 0);
}

// --- Property adaptors
// ---------------------------------------------------------------------------------

TEST_F(BindingClassTest, GetterValuesAreEncodedIntoTheSlot) {
  meter->flag = true;
  meter->count = 4294967295u;
  meter->ratio = -2.5;
  double ratio = -2.5;
  std::uint64_t ratioBits;
  std::memcpy(&ratioBits, &ratio, sizeof ratioBits);

  EXPECT_EQ(property("Flag").getPropertyValue(object.get()).bits, 1u);
  meter->flag = false;
  EXPECT_EQ(property("Flag").getPropertyValue(object.get()).bits, 0u);
  EXPECT_EQ(property("Count").getPropertyValue(object.get()).bits, 0x00000000FFFFFFFFull);
  EXPECT_EQ(property("Ratio").getPropertyValue(object.get()).bits, ratioBits);
  EXPECT_EQ(property("Name").getPropertyValue(object.get()).bits,
            reinterpret_cast<std::uintptr_t>(meter->name.c_str()));
}

TEST_F(BindingClassTest, SetterSlotsAreDecodedForTheSetter) {
  DYNPropT& flag = property("Flag");
  struct Case {
    const char* name;
    std::uint64_t bits;
    bool value;
  };
  const Case cases[] = {{"zero", 0u, false},
                        {"one", 1u, true},
                        {"low word 0, high word not", 0xFFFFFFFF00000000ull, true},
                        {"top byte", 0x0100000000000000ull, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    meter->flag = !c.value;
    flag.setPropertyValue(object.get(), slot(c.bits));
    EXPECT_EQ(meter->flag, c.value);
  }

  property("Count").setPropertyValue(object.get(), slot(0xDEADBEEF00000007ull));
  EXPECT_EQ(meter->count, 7u);

  const std::uint64_t nan = 0x7FF8000000000001ull;
  property("Ratio").setPropertyValue(object.get(), slot(nan));
  EXPECT_TRUE(std::isnan(meter->ratio));

  zkhost::Array view = zkhost::doubleScalar(3);
  property("View").setPropertyValue(object.get(), DYNValue::fromArray(view.get()));
  EXPECT_EQ(meter->view, view.get());
  EXPECT_EQ(property("View").getPropertyValue(object.get()).array(), view.get());
  meter->view = nullptr;
}

TEST_F(BindingClassTest, AbsentSetterOrReleaseIgnoresTheCall) {
  meter->count = 5;
  property("Mystery").setPropertyValue(object.get(), slot(9));  // no setter
  EXPECT_EQ(meter->count, 5u);
  property("Mystery").releasePropertyValue(object.get(), slot(9));  // no release
  property("Flag").releasePropertyValue(object.get(), slot(1));
  EXPECT_EQ(seen.setterCalls, 0);
  EXPECT_EQ(seen.releaseCalls, 0);
  EXPECT_EQ(meter->count, 5u);
  EXPECT_FALSE(meter->flag);
}

TEST_F(BindingClassTest, ReleaseGetsExactlyTheValueTheGetterAnswered) {
  DYNPropT& table = property("Table");
  const DYNValue value = table.getPropertyValue(object.get());
  ASSERT_NE(value.array(), nullptr);
  table.releasePropertyValue(object.get(), value);
  EXPECT_EQ(seen.releaseCalls, 1);
  EXPECT_EQ(seen.releasedBits, value.bits);  // and the host's leak check sees it destroyed

  DYNPropT& name = property("Name");
  const DYNValue text = name.getPropertyValue(object.get());
  name.releasePropertyValue(object.get(), text);
  EXPECT_EQ(seen.releaseCalls, 2);
  EXPECT_EQ(seen.releasedBits, text.bits);
}

// --- Allocation failure
// -------------------------------------------------------------------------------

std::size_t failedCallocs = 0;
std::size_t lastCallocSize = 0;
void* failingCalloc(std::size_t count, std::size_t size) {
  ++failedCallocs;
  lastCallocSize = count * size;
  return nullptr;
}

// Restores the allocation function however the test ends.
struct FailingCallocScope {
  FailingCallocScope() : previous(exchangeHostCallocFunction(&failingCalloc)) { failedCallocs = 0; }
  ~FailingCallocScope() { exchangeHostCallocFunction(previous); }
  CallocFunction previous;
};

TEST_F(BindingClassTest, AFailedAllocationThrowsTheHostsBadAllocAndAddsNothing) {
  const std::size_t before = zdynClassProperties(cls).size();
  {
    FailingCallocScope failing;
    EXPECT_THROW(addProperty(cls, DYNNameID("Extra"), DYNNameID("double scalar"),
                             propertyHandlers(&getRatio), 0, 2, 0x2020, "extra"),
                 cx::except::bad_alloc);
    EXPECT_EQ(failedCallocs, 1u);
    EXPECT_EQ(lastCallocSize, sizeof(DYNPropCT<Meter*, double>));
  }
  EXPECT_EQ(zdynClassProperties(cls).size(), before);
  EXPECT_EQ(zdynFindProperty(cls, "Extra"), nullptr);
}

struct FragileBinding {
  struct Native {};
  static constexpr const char* name = "Fragile";
  static unsigned get(Native*) { return 1; }
  static MemberTable<Native> members() {
    static const PropertyRow<Native> properties[] = {
        {"One", "uint32 scalar", propertyHandlers(&get), 0, 2, 0x2020, "one"},
        {"Two", "uint32 scalar", propertyHandlers(&get), 0, 2, 0x2020, "two"},
    };
    return {properties, {}};
  }
};

TEST(BindingAllocation, AClassWhosePropertyCannotBeAllocatedStaysUndefined) {
  // A package of its own per run, so that the class is new each time.
  static int run = 0;
  const std::string package = "zktest.binding.fragile" + std::to_string(++run);
  zdynCreatePackage(package.c_str())
      ->registerClass(newClassInfo<LibraryClassInfo<FragileBinding>>());
  DYNClass* fragile = DYNClass::getClass(DYNNameID((package + ".Fragile").c_str()));
  ASSERT_NE(fragile, nullptr);
  {
    FailingCallocScope failing;
    EXPECT_THROW(zdynDefineClass(fragile), cx::except::bad_alloc);
    EXPECT_EQ(failedCallocs, 1u) << "the first property's allocation fails; nothing follows";
  }
  EXPECT_FALSE(zdynIsClassDefined(fragile));
  zdynDefineClass(fragile);
  EXPECT_TRUE(zdynIsClassDefined(fragile));
  EXPECT_EQ(zdynClassProperties(fragile).size(), 2u);
}

}  // namespace
