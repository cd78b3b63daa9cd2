// Object arrays as the array library keeps them for the class-object system.
#include "host_test.hpp"
// The array library's side of object arrays is internal to the host; its tests reach it here.
#include "../../host/src/internal/object_elements.hpp"
#include "vx_test_helpers.hpp"
#include "zdyn_fixtures.hpp"

namespace {

using vxtest::hostErrorOf;
using vxtest::index1;
using vxtest::Owned;

class VxObjects : public zktest::HostTest {};

constexpr const char* kVertex = "zelkor.internal.container.graph.Vertex";

TEST_F(VxObjects, ObjectArraysAnswerTheirFullClassName) {
  Owned a(vxdetail::createObjectArray(1, 3, kVertex));
  EXPECT_EQ(vxGetClassID(a.get()), vxOBJECT_CLASS);
  EXPECT_GT(a->storedClass, 16);  // resolved through the library, not read inline
  EXPECT_STREQ(vxGetClassName(a.get()), kVertex);
  EXPECT_EQ(vxdetail::objectClassName(a.get()), kVertex);
  EXPECT_TRUE(vxdetail::isObjectArray(a.get()));
  EXPECT_FALSE(vxIsNumeric(a.get()));
  EXPECT_EQ(vxGetData(a.get()), nullptr);
  EXPECT_EQ(vxtest::dimsOf(a.get()), (std::vector<vxSize>{1, 3}));
  for (vxIndex i = 0; i < 3; ++i) EXPECT_EQ(vxdetail::objectElement(a.get(), i), nullptr);
  Owned d(vxCreateDoubleScalar(1));
  EXPECT_FALSE(vxdetail::isObjectArray(d.get()));
  EXPECT_FALSE(vxdetail::isObjectArray(nullptr));
}

TEST_F(VxObjects, ReferenceAndCopiesKeepTheClass) {
  Owned a(vxdetail::createObjectArray(1, 2, kVertex));
  Owned k = index1(2);
  vxArray* subs[] = {k.get()};
  Owned e(vxSubscriptedReference(a.get(), 1, subs));
  EXPECT_STREQ(vxGetClassName(e.get()), kVertex);
  EXPECT_EQ(vxtest::dimsOf(e.get()), (std::vector<vxSize>{1, 1}));
  Owned d(vxDuplicateArray(a.get()));
  EXPECT_TRUE(vxArraysEqual(a.get(), d.get()));
  constexpr const char* kEdge = "zelkor.internal.container.graph.Edge";
  Owned others(vxdetail::createObjectArray(1, 2, kEdge));
  EXPECT_FALSE(vxArraysEqual(a.get(), others.get()));
  Owned other(vxdetail::createObjectArray(1, 1, kEdge));
  EXPECT_EQ(hostErrorOf([&] { vxSubscriptedAssignment(a.get(), 1, subs, other.get()); }),
            "ZELKOR:host:classMismatch");
}

TEST_F(VxObjects, BadAccessIsAHostError) {
  Owned a(vxdetail::createObjectArray(1, 1, kVertex));
  Owned d(vxCreateDoubleScalar(1));
  EXPECT_EQ(hostErrorOf([&] { vxdetail::objectElement(a.get(), 1); }),
            "ZELKOR:host:indexOutOfBounds");
  EXPECT_EQ(hostErrorOf([&] { vxdetail::setObjectElement(a.get(), 1, nullptr); }),
            "ZELKOR:host:indexOutOfBounds");
  EXPECT_EQ(hostErrorOf([&] { vxdetail::objectElement(d.get(), 0); }), "ZELKOR:host:wrongClass");
  EXPECT_EQ(hostErrorOf([&] { vxdetail::objectClassName(d.get()); }), "ZELKOR:host:wrongClass");
  EXPECT_EQ(hostErrorOf([] { vxdetail::createObjectArray(1, 1, ""); }), "ZELKOR:host:badClass");
}

}  // namespace

// With real host objects: object arrays hold counted references.
namespace {

using zdyntest::Tally;

class VxObjectReferences : public zdyntest::ZdynTest {
 protected:
  void SetUp() override {
    ZdynTest::SetUp();
    tally_ = std::make_shared<Tally>();
    cls_ = addClass("Item", tally_);
  }
  // A new 1-by-n object array of the test class, every element unset.
  Owned objects(vxSize n) { return Owned(omCreateZDYNMatrix(1, n, cls_->getNameID())); }
  DYNInterfacePtr object(int value) { return newObject(cls_, value); }
  static void assign(vxArray* a, std::uint64_t k, const vxArray* value) {
    Owned sub = index1(k);
    vxArray* subs[] = {sub.get()};
    vxSubscriptedAssignment(a, 1, subs, value);
  }

  std::shared_ptr<Tally> tally_;
  DYNClass* cls_ = nullptr;
};

TEST_F(VxObjectReferences, TheArrayKeepsItsObjectsAlive) {
  Owned a = objects(2);
  vxdetail::setObjectElement(a.get(), 1, object(5).get());
  EXPECT_EQ(tally_->destroyed, 0);
  EXPECT_STREQ(vxGetClassName(a.get()), DYNDictionary::getString(cls_->getNameID()));
  a.reset();
  EXPECT_EQ(tally_->destroyedValues, std::vector<int>{5});
}

TEST_F(VxObjectReferences, CopiesReferToTheSameObjects) {
  Owned a = objects(1);
  vxdetail::setObjectElement(a.get(), 0, object(1).get());
  Owned shared(vxCreateSharedDataCopy(a.get()));
  Owned deep(vxDuplicateArray(a.get()));
  EXPECT_EQ(vxdetail::objectElement(deep.get(), 0), vxdetail::objectElement(a.get(), 0));
  EXPECT_TRUE(vxArraysEqual(a.get(), deep.get()));
  a.reset();
  shared.reset();
  EXPECT_EQ(tally_->destroyed, 0);  // the deep copy still refers to it
  deep.reset();
  EXPECT_EQ(tally_->destroyed, 1);
}

TEST_F(VxObjectReferences, EqualityIsObjectIdentity) {
  Owned a = objects(1);
  Owned b = objects(1);
  vxdetail::setObjectElement(a.get(), 0, object(1).get());
  vxdetail::setObjectElement(b.get(), 0, object(1).get());  // same native value, other object
  EXPECT_FALSE(vxArraysEqual(a.get(), b.get()));
}

TEST_F(VxObjectReferences, SettingAnElementOfASharedCopyLeavesTheSourceAlone) {
  Owned a = objects(1);
  vxdetail::setObjectElement(a.get(), 0, object(1).get());
  Owned copy(vxCreateSharedDataCopy(a.get()));
  vxdetail::setObjectElement(copy.get(), 0, object(2).get());
  EXPECT_NE(vxdetail::objectElement(copy.get(), 0), vxdetail::objectElement(a.get(), 0));
  EXPECT_EQ(tally_->destroyed, 0);
  vxdetail::setObjectElement(a.get(), 0, nullptr);
  EXPECT_EQ(tally_->destroyedValues, std::vector<int>{1});
}

TEST_F(VxObjectReferences, ReferenceOfAnElementRefersToTheSameObject) {
  Owned a = objects(2);
  vxdetail::setObjectElement(a.get(), 1, object(9).get());
  Owned k = index1(2);
  vxArray* subs[] = {k.get()};
  Owned e(vxSubscriptedReference(a.get(), 1, subs));
  EXPECT_EQ(vxdetail::objectElement(e.get(), 0), vxdetail::objectElement(a.get(), 1));
  EXPECT_EQ(omGetArrayElement(e.get(), 0).get(), vxdetail::objectElement(a.get(), 1));
  a.reset();
  EXPECT_EQ(tally_->destroyed, 0);
  e.reset();
  EXPECT_EQ(tally_->destroyed, 1);
}

TEST_F(VxObjectReferences, AssignmentGrowsAndReplaces) {
  Owned a = objects(1);
  vxdetail::setObjectElement(a.get(), 0, object(1).get());
  Owned value = objects(1);
  vxdetail::setObjectElement(value.get(), 0, object(2).get());
  assign(a.get(), 3, value.get());
  EXPECT_EQ(vxtest::dimsOf(a.get()), (std::vector<vxSize>{1, 3}));
  EXPECT_EQ(vxdetail::objectElement(a.get(), 1), nullptr);
  EXPECT_EQ(vxdetail::objectElement(a.get(), 2), vxdetail::objectElement(value.get(), 0));
  assign(a.get(), 1, value.get());  // replaces object 1, which goes
  EXPECT_EQ(tally_->destroyedValues, std::vector<int>{1});
  value.reset();
  a.reset();
  EXPECT_EQ(tally_->destroyedValues, (std::vector<int>{1, 2}));
}

TEST_F(VxObjectReferences, AContainerReleasesTheObjectsOfItsMembers) {
  Owned cell(vxCreateCellMatrix(1, 1));
  Owned a = objects(1);
  vxdetail::setObjectElement(a.get(), 0, object(4).get());
  vxSetCell(cell.get(), 0, a.release());
  Owned s = vxtest::structOf({"o"});
  vxSetField(s.get(), 0, "o", vxDuplicateArray(vxGetCell(cell.get(), 0)));
  cell.reset();
  EXPECT_EQ(tally_->destroyed, 0);
  s.reset();
  EXPECT_EQ(tally_->destroyed, 1);
}

}  // namespace
