// Builders and readers of host values.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "cx/except.hpp"
#include "host_test.hpp"
#include "vx/vx_host.hpp"
#include "zkhost/values.hpp"

namespace {

using namespace zkhost;

// Builds host arrays with the helper functions and reads them back, mostly through the matching
// readers, to pin down layout, conversion and ownership. Wrong shapes, classes or indexes must end
// in a HostError. Values put into cells and structs are compared both by content and by address,
// and the last test follows one holder through sharing, deep copying, moving and release.
class RuntimeValues : public zktest::HostTest {};

TEST_F(RuntimeValues, MatricesAreGivenRowByRowAndStoredColumnMajor) {
  Array m = uint32Matrix({{0, 1}, {1, 2}, {5, 6}});
  EXPECT_EQ(className(m), "uint32");
  EXPECT_EQ(dimensions(m), (std::vector<vxSize>{3, 2}));
  // The rows {0,1}, {1,2}, {5,6} come out as the first column 0, 1, 5 followed by the second
  // column 1, 2, 6.
  EXPECT_EQ(toVector<std::uint32_t>(m), (std::vector<std::uint32_t>{0, 1, 5, 1, 2, 6}));
  EXPECT_EQ(dimensions(doubleMatrix({})), (std::vector<vxSize>{0, 0}));
  // Rows of unequal length are refused, not padded.
  EXPECT_THROW(doubleMatrix({{1, 2}, {3}}), cx::except::HostError);
  EXPECT_THROW(numericMatrix(vxCELL_CLASS, {{1}}), cx::except::HostError);
}

TEST_F(RuntimeValues, NumbersAreConvertedAsTheHostConvertsThem) {
  // Out-of-range values saturate, so 300 becomes 255 and -4 becomes 0 in uint8. Halves round away
  // from zero, giving 3 and -3 for 2.5 and -2.5, and NaN becomes 0 in an integer class.
  const struct {
    vxClassID classId;
    double in;
    double out;
  } cases[] = {
      {vxUINT8_CLASS, 300, 255},
      {vxUINT8_CLASS, -4, 0},
      {vxINT8_CLASS, -200, -128},
      {vxINT32_CLASS, 2.5, 3},
      {vxINT32_CLASS, -2.5, -3},
      {vxUINT32_CLASS, 1e12, 4294967295.0},
      {vxUINT16_CLASS, std::nan(""), 0},
      {vxSINGLE_CLASS, 0.5, 0.5},
      {vxINT64_CLASS, -1e30, -9223372036854775808.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(vxArrayClassIDName(c.classId)) + " " + std::to_string(c.in));
    Array a = numericScalar(c.classId, c.in);
    EXPECT_EQ(vxGetClassID(a.get()), c.classId);
    EXPECT_EQ(toDouble(a), c.out);
  }
  Array big = uint64Scalar(std::numeric_limits<std::uint64_t>::max());
  EXPECT_EQ(*static_cast<std::uint64_t*>(vxGetData(big.get())),
            std::numeric_limits<std::uint64_t>::max());
}

TEST_F(RuntimeValues, TextsLogicalsAndHandlesReadBack) {
  EXPECT_EQ(toString(string("graph")), "graph");
  // An empty text keeps one row and has no columns; it is not 0 by 0.
  EXPECT_EQ(dimensions(string("")), (std::vector<vxSize>{1, 0}));
  EXPECT_TRUE(toBool(logicalScalar(true)));
  EXPECT_FALSE(toBool(doubleScalar(0)));
  EXPECT_EQ(toDoubles(logicalRow({true, false, true})), (std::vector<double>{1, 0, 1}));
  EXPECT_EQ(className(logicalRow({true})), "logical");
  Array h = functionHandle("feval");
  EXPECT_STREQ(vxGetFunctionName(h.get()), "feval");
  EXPECT_THROW(toString(doubleScalar(1)), cx::except::HostError);
  // The scalar reader refuses two elements and does not silently take the first.
  EXPECT_THROW(toDouble(doubleRow({1, 2})), cx::except::HostError);
  EXPECT_THROW(toDoubles(cellRow({})), cx::except::HostError);
}

TEST_F(RuntimeValues, ContainersHoldCopiesOfWhatTheyWereGiven) {
  Array one = doubleScalar(1);
  Array c = cellRow({one, string("b"), nullptr});
  EXPECT_EQ(dimensions(c), (std::vector<vxSize>{1, 3}));
  EXPECT_EQ(dimensions(cellColumn({one, one})), (std::vector<vxSize>{2, 1}));
  // The cell holds a different array with equal content, so the original stays with its holder.
  EXPECT_NE(cellAt(c, 0), one.get());
  EXPECT_TRUE(vxArraysEqual(cellAt(c, 0), one.get()));
  // An empty slot reads as null, while an index past the end throws; the same split holds for
  // unset and missing fields below.
  EXPECT_EQ(cellAt(c, 2), nullptr);
  EXPECT_THROW(cellAt(c, 3), cx::except::HostError);

  Array s = structScalar({{"name", string("a")}, {"unset", nullptr}});
  EXPECT_EQ(toString(fieldOf(s, "name")), "a");
  EXPECT_EQ(fieldOf(s, "unset"), nullptr);
  EXPECT_THROW(fieldOf(s, "missing"), cx::except::HostError);

  Array row = structRow(
      {"id", "w"}, {{uint32Scalar(1), doubleScalar(0.5)}, {uint32Scalar(2), doubleScalar(1.5)}});
  EXPECT_EQ(dimensions(row), (std::vector<vxSize>{1, 2}));
  // Each inner list is one struct element with its values in field order, so element 1 of w is the
  // 1.5 of the second list.
  EXPECT_EQ(toDouble(fieldOf(row, "w", 1)), 1.5);
  EXPECT_THROW(structRow({"id"}, {{uint32Scalar(1), uint32Scalar(2)}}), cx::except::HostError);
}

TEST_F(RuntimeValues, HoldersOwnMoveAndShare) {
  Array a = doubleRow({1, 2});
  Array shared = a.sharedCopy();
  EXPECT_TRUE(vxSharesData(a.get(), shared.get()));
  Array deep = a.duplicate();
  EXPECT_FALSE(vxSharesData(a.get(), deep.get()));
  Array moved = std::move(a);
  EXPECT_FALSE(a);
  // Sharing from an emptied holder gives another empty holder and does not throw.
  EXPECT_FALSE(a.sharedCopy());
  vxArray* raw = moved.release();
  EXPECT_FALSE(moved);
  // After release no holder owns the array, so it has to be destroyed by hand.
  vxDestroyArray(raw);
  EXPECT_EQ(dimensions(zeros(vxCELL_CLASS, {2, 2})), (std::vector<vxSize>{2, 2}));
  EXPECT_EQ(className(zeros(vxSTRUCT_CLASS, {1, 3})), "struct");
  EXPECT_EQ(toDoubles(zeros(vxINT16_CLASS, {1, 2})), (std::vector<double>{0, 0}));
}

}  // namespace
