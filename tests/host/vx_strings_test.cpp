// Text and logical data: vxArrayToString, vxGetLogicals and the test rendering.
#include <cstring>

#include "host_test.hpp"
#include "vx_test_helpers.hpp"

namespace {

using vxtest::Owned;

class VxStrings : public zktest::HostTest {};

std::string textOf(const vxArray* a) {
  char* t = vxArrayToString(a);
  if (!t) return "<null>";
  std::string s(t);
  vxFree(t);
  return s;
}

TEST_F(VxStrings, ArrayToString) {
  Owned grid(vxCreateNumericMatrix(2, 2, vxCHAR_CLASS, vxREAL));
  std::memcpy(vxGetData(grid.get()), "acbd", 4);  // rows "ab" and "cd", stored by column
  const struct {
    const char* name;
    const vxArray* array;
    const char* text;
  } cases[] = {
      {"row", Owned(vxCreateString("graphs")).release(), "graphs"},
      {"empty row", Owned(vxCreateString("")).release(), ""},
      {"2-by-2 in column order", vxCreateSharedDataCopy(grid.get()), "acbd"},
      {"double", vxCreateDoubleScalar(65), "<null>"},
      {"cell", vxCreateCellMatrix(1, 1), "<null>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Owned a(const_cast<vxArray*>(c.array));
    EXPECT_EQ(textOf(a.get()), c.text);
  }
}

TEST_F(VxStrings, GetLogicals) {
  Owned t(vxCreateLogicalScalar(true));
  ASSERT_NE(vxGetLogicals(t.get()), nullptr);
  EXPECT_TRUE(vxGetLogicals(t.get())[0]);
  Owned empty(vxCreateNumericMatrix(0, 1, vxLOGICAL_CLASS, vxREAL));
  EXPECT_EQ(vxGetLogicals(empty.get()), nullptr);
  Owned d(vxCreateDoubleScalar(1));
  EXPECT_EQ(vxGetLogicals(d.get()), nullptr);
}

TEST_F(VxStrings, Describe) {
  Owned s = vxtest::structOf({"v"});
  vxSetField(s.get(), 0, "v", vxCreateLogicalScalar(true));
  Owned big(vxCreateNumericMatrix(1, 40, vxUINT8_CLASS, vxREAL));
  Owned internal(vxCreateDoubleScalar(0.25));
  internal->internalForm = true;
  const struct {
    const vxArray* array;
    const char* text;
  } cases[] = {
      {nullptr, "unset"},
      {s.get(), "struct [1x1] {v: logical [1x1] {1}}"},
      {big.get(), "uint8 [1x40] {0 0 0 0 0 0 0 0 ...}"},
      {internal.get(), "double [1x1] {0.25} (internal)"},
  };
  for (const auto& c : cases) EXPECT_EQ(vxDescribe(c.array), c.text);
  Owned h(vxCreateFunctionHandle("feval"));
  EXPECT_EQ(vxDescribe(h.get()), "function_handle @feval");
}

}  // namespace
