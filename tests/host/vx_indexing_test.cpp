// Column-order linear positions: vxCalcSingleSubscript, also past the end and for empty
// arrays, where the typed iterators rely on the unsigned wrap of their end position.
#include "host_test.hpp"
#include "vx_test_helpers.hpp"

namespace {

using vxtest::Owned;

class VxIndexing : public zktest::HostTest {};

constexpr vxIndex kMinus1 = static_cast<vxIndex>(-1);

TEST_F(VxIndexing, LinearIndexOfTwoSubscripts) {
  const struct {
    const char* name;
    vxSize rows, cols;
    vxIndex row, col;
    vxIndex expected;
  } cases[] = {
      {"first", 2, 3, 0, 0, 0},
      {"down a column", 2, 3, 1, 0, 1},
      {"next column", 2, 3, 0, 1, 2},
      {"last", 2, 3, 1, 2, 5},
      {"row past the end of a column lands in the next", 2, 3, 2, 0, 2},
      {"iterator end (rows, cols-1) is the element count", 2, 3, 2, 2, 6},
      {"column order step past the end (0, cols)", 2, 3, 0, 3, 6},
      {"0-by-0 end wraps to 0", 0, 0, 0, kMinus1, 0},
      {"3-by-0 end wraps to 0", 3, 0, 3, kMinus1, 0},
      {"0-by-4 end is 0", 0, 4, 0, 3, 0},
      {"1-by-0 end wraps to 0", 1, 0, 1, kMinus1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Owned a(vxCreateNumericMatrix(c.rows, c.cols, vxUINT32_CLASS, vxREAL));
    const vxIndex subs[] = {c.row, c.col};
    EXPECT_EQ(vxCalcSingleSubscript(a.get(), 2, subs), c.expected);
  }
}

TEST_F(VxIndexing, MoreAndFewerSubscriptsThanDimensions) {
  const vxSize dims[] = {2, 3, 4};
  Owned a(vxCreateNumericArray(3, dims, vxDOUBLE_CLASS, vxREAL));
  const vxIndex three[] = {1, 2, 3};
  EXPECT_EQ(vxCalcSingleSubscript(a.get(), 3, three), 1u + 2 * 2 + 3 * 6);
  const vxIndex one[] = {7};
  EXPECT_EQ(vxCalcSingleSubscript(a.get(), 1, one), 7u);
  const vxIndex four[] = {0, 0, 0, 1};  // a fourth subscript steps over the whole array
  EXPECT_EQ(vxCalcSingleSubscript(a.get(), 4, four), 24u);
  EXPECT_EQ(vxCalcSingleSubscript(a.get(), 0, nullptr), 0u);
}

TEST_F(VxIndexing, LinearOrderIsTheStorageOrder) {
  Owned a(vxCreateNumericMatrix(2, 3, vxUINT32_CLASS, vxREAL));
  auto* d = static_cast<std::uint32_t*>(vxGetData(a.get()));
  for (vxIndex c = 0; c < 3; ++c) {
    for (vxIndex r = 0; r < 2; ++r) {
      const vxIndex subs[] = {r, c};
      d[vxCalcSingleSubscript(a.get(), 2, subs)] = static_cast<std::uint32_t>(10 * r + c);
    }
  }
  EXPECT_EQ(vxtest::elementsOf<std::uint32_t>(a.get()),
            (std::vector<std::uint32_t>{0, 10, 1, 11, 2, 12}));
  EXPECT_EQ(vxDescribe(a.get()), "uint32 [2x3] {0 1 2; 10 11 12}");
}

}  // namespace
