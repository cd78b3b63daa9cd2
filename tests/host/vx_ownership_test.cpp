// Cells and structs own their members: destroying the container destroys each member once,
// also when shared-data copies of the container exist (the last one takes them). Functions
// that store an array take it over on every path.
#include <functional>

#include "host_test.hpp"
#include "vx_test_helpers.hpp"

namespace {

using vxtest::hostErrorOf;
using vxtest::Owned;
using vxtest::structOf;

class VxOwnership : public zktest::HostTest {};

TEST_F(VxOwnership, DestroyingAContainerDestroysItsMembers) {
  const std::size_t start = vxLiveArrayCount();
  vxArray* cell = vxCreateCellMatrix(1, 3);
  vxSetCell(cell, 0, vxCreateDoubleScalar(1));
  vxArray* s = vxCreateStructMatrix(1, 2, 0, nullptr);
  vxAddField(s, "a");
  vxSetField(s, 1, "a", vxCreateString("x"));
  vxSetCell(cell, 2, s);
  EXPECT_EQ(vxLiveArrayCount(), start + 4);
  vxDestroyArray(cell);
  EXPECT_EQ(vxLiveArrayCount(), start);
}

TEST_F(VxOwnership, TheLastSharedCopyDestroysTheMembers) {
  const std::size_t start = vxLiveArrayCount();
  vxArray* cell = vxCreateCellMatrix(1, 1);
  vxSetCell(cell, 0, vxCreateDoubleScalar(1));
  vxArray* copy = vxCreateSharedDataCopy(cell);
  EXPECT_EQ(vxGetCell(copy, 0), vxGetCell(cell, 0));
  vxDestroyArray(cell);
  EXPECT_EQ(vxLiveArrayCount(), start + 2);  // the copy and the member
  EXPECT_EQ(*static_cast<double*>(vxGetData(vxGetCell(copy, 0))), 1);
  vxDestroyArray(copy);
  EXPECT_EQ(vxLiveArrayCount(), start);
}

TEST_F(VxOwnership, DetachedCopiesHoldTheirOwnMemberHeaders) {
  const std::size_t start = vxLiveArrayCount();
  vxArray* s = vxCreateStructMatrix(1, 1, 0, nullptr);
  vxAddField(s, "a");
  vxAddField(s, "b");
  vxSetField(s, 0, "a", vxCreateDoubleScalar(1));
  vxSetField(s, 0, "b", vxCreateDoubleScalar(2));
  vxArray* copy = vxCreateSharedDataCopy(s);
  vxSetField(copy, 0, "b", vxCreateDoubleScalar(3));  // detaches: "a" now has two headers
  EXPECT_NE(vxGetField(copy, 0, "a"), vxGetField(s, 0, "a"));
  EXPECT_TRUE(vxArraysEqual(vxGetField(copy, 0, "a"), vxGetField(s, 0, "a")));
  EXPECT_EQ(vxLiveArrayCount(), start + 6);
  vxDestroyArray(s);
  vxDestroyArray(copy);
  EXPECT_EQ(vxLiveArrayCount(), start);
}

TEST_F(VxOwnership, ReplacingAMemberDestroysTheOldOne) {
  const std::size_t start = vxLiveArrayCount();
  Owned cell(vxCreateCellMatrix(1, 1));
  vxSetCell(cell.get(), 0, vxCreateDoubleScalar(1));
  vxSetCell(cell.get(), 0, vxCreateDoubleScalar(2));
  EXPECT_EQ(vxLiveArrayCount(), start + 2);
  vxSetCell(cell.get(), 0, nullptr);  // clears the element
  EXPECT_EQ(vxGetCell(cell.get(), 0), nullptr);
  EXPECT_EQ(vxLiveArrayCount(), start + 1);
}

TEST_F(VxOwnership, StoringTheSameMemberAgainKeepsIt) {
  Owned cell(vxCreateCellMatrix(1, 1));
  vxArray* v = vxCreateDoubleScalar(1);
  vxSetCell(cell.get(), 0, v);
  vxSetCell(cell.get(), 0, v);
  EXPECT_EQ(vxGetCell(cell.get(), 0), v);
  Owned s = structOf({"a"});
  vxArray* w = vxCreateDoubleScalar(2);
  vxSetFieldByNumber(s.get(), 0, 0, w);
  vxSetField(s.get(), 0, "a", w);
  EXPECT_EQ(vxGetField(s.get(), 0, "a"), w);
}

TEST_F(VxOwnership, RefusedStoresStillTakeTheValue) {
  Owned cell(vxCreateCellMatrix(1, 1));
  Owned s = structOf({"a"});
  Owned number(vxCreateDoubleScalar(1));
  const struct {
    const char* name;
    std::function<void()> call;
    const char* error;
  } cases[] = {
      {"cell index past the end", [&] { vxSetCell(cell.get(), 1, vxCreateDoubleScalar(1)); },
       "ZELKOR:host:indexOutOfBounds"},
      {"cell of another class", [&] { vxSetCell(number.get(), 0, vxCreateDoubleScalar(1)); },
       "ZELKOR:host:wrongClass"},
      {"null cell", [] { vxSetCell(nullptr, 0, vxCreateDoubleScalar(1)); },
       "ZELKOR:host:nullArray"},
      {"unknown field", [&] { vxSetField(s.get(), 0, "b", vxCreateDoubleScalar(1)); },
       "ZELKOR:host:noSuchField"},
      {"field element past the end", [&] { vxSetField(s.get(), 1, "a", vxCreateDoubleScalar(1)); },
       "ZELKOR:host:indexOutOfBounds"},
      {"field number past the end",
       [&] { vxSetFieldByNumber(s.get(), 0, 1, vxCreateDoubleScalar(1)); },
       "ZELKOR:host:badFieldNumber"},
      {"negative field number",
       [&] { vxSetFieldByNumber(s.get(), 0, -1, vxCreateDoubleScalar(1)); },
       "ZELKOR:host:badFieldNumber"},
      {"field of a cell", [&] { vxSetField(cell.get(), 0, "a", vxCreateDoubleScalar(1)); },
       "ZELKOR:host:wrongClass"},
  };
  const std::size_t start = vxLiveArrayCount();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(hostErrorOf(c.call), c.error);
    EXPECT_EQ(vxLiveArrayCount(), start);
  }
}

TEST_F(VxOwnership, AContainerCannotHoldItself) {
  Owned cell(vxCreateCellMatrix(1, 1));
  EXPECT_EQ(hostErrorOf([&] { vxSetCell(cell.get(), 0, cell.get()); }),
            "ZELKOR:host:selfReference");
  Owned s = structOf({"a"});
  EXPECT_EQ(hostErrorOf([&] { vxSetField(s.get(), 0, "a", s.get()); }),
            "ZELKOR:host:selfReference");
  EXPECT_EQ(vxGetCell(cell.get(), 0), nullptr);  // both containers are still alive and unchanged
  EXPECT_EQ(vxGetField(s.get(), 0, "a"), nullptr);
}

}  // namespace
