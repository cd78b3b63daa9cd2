// The internal and external form of user data, down through cells and structs.
#include "host_test.hpp"
#include "vx/vx_host.hpp"
#include "zdyn/zdyn_host.hpp"
#include "zkhost/values.hpp"

namespace {

class ZdynArrayForms : public zktest::HostTest {};

// Whether a and every member of it (cells, struct fields) has the form.
bool allInForm(const vxArray* a, bool internal) {
  if (vxIsInternalForm(a) != internal) return false;
  const vxSize n = vxGetNumberOfElements(a);
  if (vxGetClassID(a) == vxCELL_CLASS) {
    for (vxIndex i = 0; i < n; ++i) {
      if (const vxArray* m = vxGetCell(a, i); m && !allInForm(m, internal)) return false;
    }
  }
  if (vxGetClassID(a) == vxSTRUCT_CLASS) {
    for (vxIndex i = 0; i < n; ++i) {
      for (int f = 0; f < a->get_number_of_struct_fields(); ++f) {
        const vxArray* m = a->get_struct_field_by_number(i, f);
        if (m && !allInForm(m, internal)) return false;
      }
    }
  }
  return true;
}

TEST_F(ZdynArrayForms, ToInternalIsANewDeepCopyMarkedAllTheWayDown) {
  using namespace zkhost;
  Array nested = structScalar(
      {{"name", string("a")},
       {"parts", cellRow({doubleScalar(1), structScalar({{"x", uint32Scalar(2)}}), nullptr})},
       {"unset", nullptr}});
  Array internal(zdynConvertArrayToInternal(nested.get(), true));
  ASSERT_TRUE(internal);
  EXPECT_NE(internal.get(), nested.get());
  EXPECT_FALSE(vxSharesData(internal.get(), nested.get()));
  EXPECT_TRUE(vxArraysEqual(internal.get(), nested.get()));
  EXPECT_TRUE(allInForm(internal.get(), true));
  EXPECT_TRUE(allInForm(nested.get(), false)) << "the source is untouched";

  zdynConvertArrayToExternalInPlace(internal.get(), false);
  EXPECT_TRUE(allInForm(internal.get(), false));
  EXPECT_TRUE(vxArraysEqual(internal.get(), nested.get()));
}

TEST_F(ZdynArrayForms, NullStaysNull) {
  EXPECT_EQ(zdynConvertArrayToInternal(nullptr, true), nullptr);
  zdynConvertArrayToExternalInPlace(nullptr, false);
}

}  // namespace
