// Object arrays: makeObjectArray, the object fillers' bound checks and ownership of the native
// objects they are given, wrapElementObject and objectArrayElement.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/array_fillers.hpp"
#include "expect_graph_error.hpp"
#include "host_test.hpp"
#include "vx/vx_host.hpp"
#include "zdyn/zdyn_host.hpp"

namespace {

// A native object that counts its instances, so a test sees every one destroyed.
struct Thing {
  explicit Thing(int v) : value(v) { ++alive; }
  // The count falls only when a destructor runs, so a native that is dropped without being deleted
  // stays visible in it.
  virtual ~Thing() { --alive; }
  // An implicit copy would skip the counting constructor but still run the destructor, and the
  // count would come out too low.
  Thing(const Thing&) = delete;
  Thing& operator=(const Thing&) = delete;
  int value;
  // Shared by all tests of the process, which is why the fixture compares it with its value at the
  // start of the test and not with zero.
  static int alive;
};
int Thing::alive = 0;

// Describes Thing to ZDYN. Two of its methods matter to the tests: newInstance, which makes no
// native, and destroyInstance, which lets an array's objects delete theirs.
class ThingClassInfo : public DYNClassInfo {
 public:
  const char* getName() const override { return "Thing"; }
  void registerMembers(DYNClass*, void*) override {}
  // An object from newObject() therefore starts without a native; one has to be attached
  // afterwards.
  void* newInstance(void*) override { return nullptr; }
  // The cast back to Thing is needed for the destructor to run, and with it the count. It is
  // correct only for pointers that were Thing* when they were handed over.
  void destroyInstance(void*, void* native) override { delete static_cast<Thing*>(native); }
};

// Has to stay the registered package name, a dot and what getName() answers, because the class is
// looked up by this full name.
constexpr const char* thingClassName = "zktest.bridge.Thing";

// The test class, registered and defined once per process.
DYNClass* thingClass() {
  // A function-local static is initialised once, on the first call, so later tests get the same
  // class and never register it again. Inside, registration has to precede the lookup by name.
  static DYNClass* const cls = [] {
    zdynCreatePackage("zktest.bridge")->registerClass(new ThingClassInfo);
    DYNClass* c = DYNClass::getClass(DYNNameID(thingClassName));
    zdynDefineClass(c);
    return c;
  }();
  return cls;
}

class ObjectArrays : public zktest::HostTest {
 protected:
  void SetUp() override {
    thingClass();
    zktest::HostTest::SetUp();
    thingsAtStart_ = Thing::alive;
  }
  void TearDown() override {
    // Runs after the test body, when its local arrays are gone. A test that hands over natives and
    // never deletes them thus also checks that the library destroyed each one exactly once.
    EXPECT_EQ(Thing::alive, thingsAtStart_) << "native objects leaked by the test";
    zktest::HostTest::TearDown();
  }
  // The vector holds plain pointers and deletes nothing: whichever call receives the natives has
  // to take them over.
  static std::vector<Thing*> things(std::initializer_list<int> values) {
    std::vector<Thing*> made;
    for (int v : values) made.push_back(new Thing(v));
    return made;
  }

 private:
  int thingsAtStart_ = 0;
};

// An ASSERT in a helper leaves only the helper, so the calling test goes on after a fatal failure
// here.
void expectEmptyObjectRow(const vxArray* a) {
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(vxGetClassID(a), vxOBJECT_CLASS);
  EXPECT_STREQ(vxGetClassName(a), thingClassName);
  // The empty result is 1-by-0, still a row, and not 0-by-0.
  EXPECT_EQ(vxGetM(a), 1u);
  EXPECT_EQ(vxGetN(a), 0u);
}

TEST_F(ObjectArrays, NoNativesGiveTheEmptyRowOfTheClass) {
  OwnedArray none = makeObjectArray(thingClassName);
  expectEmptyObjectRow(none.get());
  OwnedArray empty = makeObjectArray(thingClassName, std::vector<Thing*>());
  expectEmptyObjectRow(empty.get());
  OwnedArray edges = makeEdgeObjectArray(thingClassName, std::vector<Thing*>());
  expectEmptyObjectRow(edges.get());
}

TEST_F(ObjectArrays, ElementKHoldsNativeObjectK) {
  for (bool edgeVariant : {false, true}) {
    SCOPED_TRACE(edgeVariant ? "Edge variant" : "Vertex variant");
    const std::vector<Thing*> natives = things({10, 11, 12});
    OwnedArray a = edgeVariant ? makeEdgeObjectArray(thingClassName, natives)
                               : makeObjectArray(thingClassName, natives);
    ASSERT_TRUE(a);
    EXPECT_STREQ(vxGetClassName(a.get()), thingClassName);
    EXPECT_EQ(vxGetM(a.get()), 1u);
    // Fatal on purpose: with fewer elements the loop below would read past the end of the array.
    ASSERT_EQ(vxGetN(a.get()), 3u);
    for (vxIndex k = 0; k < 3; ++k) {
      // Pointers are compared, not values: the array must hold the very objects it was given, in
      // the same order.
      EXPECT_EQ(objectArrayElementAs<Thing>(a.get(), k), natives[k]);
      EXPECT_EQ(objectArrayElement(a.get(), k), natives[k]);
    }
    a.reset();  // the host objects go, and with them the natives
  }
}

TEST_F(ObjectArrays, AnUnknownClassIsRefusedAndTheNativesAreDestroyed) {
  const std::vector<Thing*> natives = things({1, 2});
  // The test does not delete the two natives, so TearDown's count balances only if the failing
  // call destroyed them. The pointers left in the vector dangle from here on.
  EXPECT_GRAPH_ERROR(makeObjectArray("zktest.bridge.NoSuchClass", natives), "InternalNullPtr",
                     "makeObjectArray", "ZDYN class");
  EXPECT_GRAPH_ERROR(makeObjectArray("zktest.bridge.NoSuchClass"), "InternalNullPtr",
                     "makeObjectArray", "ZDYN class");
}

// Two stores fit a 2-element object array; the third raises the instance's error (2, 2) and
// destroys the native object it was given.
template <class Filler>
void expectOverflowAtTheThirdStore(const char* errorId) {
  SCOPED_TRACE(errorId);
  OwnedArray a(omCreateZDYNMatrix(1, 2, thingClass()->getNameID()));
  Filler fill(a.get(), thingClass());
  fill(new Thing(1));
  fill(new Thing(2));
  EXPECT_EQ(fill.nextIndex(), 2u);
  EXPECT_GRAPH_ERROR(fill(new Thing(3)), errorId, 2, 2);
  // A refused store does not advance the index, and the elements already stored keep their
  // natives.
  EXPECT_EQ(fill.nextIndex(), 2u);
  EXPECT_EQ(objectArrayElementAs<Thing>(a.get(), 1)->value, 2);
}

TEST_F(ObjectArrays, EachFillerOverflowsWithItsOwnErrorAndDestroysTheRefusedNative) {
  expectOverflowAtTheThirdStore<VertexObjectFiller>("InternalBadVertexListSize");
  expectOverflowAtTheThirdStore<EdgeObjectFiller>("InternalBadEdgeListSize");
}

TEST_F(ObjectArrays, FillerWithoutArrayOrClass) {
  VertexObjectFiller noArray(nullptr, thingClass());
  EXPECT_GRAPH_ERROR(noArray(new Thing(1)), "InternalNullPtr", "zdyn_array_filler::operator()",
                     "array to fill");  // the native is destroyed through the class

  OwnedArray a(omCreateZDYNMatrix(1, 1, thingClass()->getNameID()));
  EdgeObjectFiller noClass(a.get(), nullptr);
  // Kept in a variable, unlike the other refused natives, so that the test can still delete it
  // after the error.
  Thing* orphan = new Thing(2);
  EXPECT_GRAPH_ERROR(noClass(orphan), "InternalNullPtr", "zdyn_array_filler::operator()",
                     "ZDYN class");
  delete orphan;  // without a class nothing can destroy it: it stays the caller's
}

TEST_F(ObjectArrays, WrapElementObjectAttachesBeforeItStores) {
  DYNInterfacePtr object = thingClass()->newObject();
  Thing* native = new Thing(7);
  OwnedArray a = wrapElementObject(native, object, thingClass()->getNameID());
  ASSERT_TRUE(a);
  EXPECT_STREQ(vxGetClassName(a.get()), thingClassName);
  EXPECT_EQ(vxGetNumberOfElements(a.get()), 1u);
  // The array holds the caller's own object, not a new one, so the native can also be reached
  // through the handle kept by the test.
  EXPECT_EQ(omGetArrayElement(a.get(), 0).get(), object.get());
  EXPECT_EQ(objectArrayElementAs<Thing>(a.get(), 0), native);
  EXPECT_EQ(object->getNativeData(thingClass()->getNameID()), native);

  // Nothing else owns this Thing, so the leak check also requires the refused call to destroy it.
  EXPECT_GRAPH_ERROR(wrapElementObject(new Thing(8), DYNInterfacePtr(), thingClass()->getNameID()),
                     "InternalNullPtr", "wrapElementObject", "object");
}

TEST_F(ObjectArrays, ElementsWithoutObjectOrNativeAnswerNull) {
  // Element 0 never gets an object. Element 1 gets one whose native is null, since newInstance
  // makes none. Both cases answer null without an error.
  OwnedArray a(omCreateZDYNMatrix(1, 2, thingClass()->getNameID()));
  omSetArrayElement(a.get(), 1, thingClass()->newObject());
  EXPECT_EQ(objectArrayElement(a.get(), 0), nullptr);
  EXPECT_EQ(objectArrayElement(a.get(), 1), nullptr);
}

}  // namespace
