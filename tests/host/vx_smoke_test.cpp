#include "host_test.hpp"
#include "vx/vx_host.hpp"

namespace {
class VxSmoke : public zktest::HostTest {};

TEST_F(VxSmoke, CellOwnsMembers) {
  vxArray* c = vxCreateCellMatrix(1, 2);
  vxSetCell(c, 0, vxCreateDoubleScalar(3));
  vxSetCell(c, 1, vxCreateString("ab"));
  vxArray* s = vxCreateSharedDataCopy(c);
  vxArray* d = vxDuplicateArray(c);
  EXPECT_TRUE(vxArraysEqual(c, d));
  EXPECT_EQ(vxDescribe(c), "cell [1x2] {double [1x1] {3}, char [1x2] 'ab'}");
  vxDestroyArray(c);
  vxDestroyArray(s);
  vxDestroyArray(d);
}
}  // namespace
