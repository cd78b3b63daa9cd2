// Object arrays as the array library keeps them for the class-object system.
#include "host_test.hpp"
// The array library's side of object arrays is internal to the host; its tests reach it here.
#include "../../host/src/internal/object_elements.hpp"
#include "vx_test_helpers.hpp"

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
