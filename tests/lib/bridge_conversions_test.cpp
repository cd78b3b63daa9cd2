// Every conversion row of numericElementAs and scalarValueAt, typed over the element classes,
// at the limits and with NaN, infinities, negatives and fractions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>

#include "bridge/array_iterator.hpp"
#include "bridge/scalar_readers.hpp"
#include "bridge_test_arrays.hpp"
#include "expect_graph_error.hpp"
#include "host_test.hpp"

namespace {

using zktest::sameDouble;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();
// Negative answers for uint64 are written from this limit: -n wraps to 2^64 - n, which is u64max -
// (n - 1). So -1 is u64max and -128 is u64max - 127.
constexpr std::uint64_t u64max = std::numeric_limits<std::uint64_t>::max();
// Has two roles in the tables: the true int32 answer for -2^31, and the answer scalarValueAt gives
// for a double that does not fit an int32.
constexpr std::int32_t i32min = std::numeric_limits<std::int32_t>::min();
// One above the largest int64. That int64 has no exact double and rounds up to this value, which
// the 64-bit rows rely on.
constexpr double twoTo63 = 9223372036854775808.0;
constexpr double twoTo64 = 18446744073709551616.0;
// The two set bits are 50 places apart, so both fit a double's 53-bit significand. The low 64 bits
// of the whole value are 2^20 = 1048576, which tells low bits of the true value from a plain zero
// for anything too large.
constexpr double twoTo70Plus20 = 0x1p70 + 0x1p20;  // exact

// One input element and what each reader answers for it.
template <class T>
struct Row {
  // Stored by copying its bytes into the array, so T must be exactly the element type of the
  // array's class.
  T in;
  std::int32_t asInt32;
  std::uint32_t asUint32;
  double asDouble;
  std::uint64_t asUint64;
};

// All rows go into one 1-by-n array before the first read. Reading element k then also checks the
// offset for elements of T's size: a reader that ignored k would answer the first row everywhere.
template <class T>
void expectNumericElementRows(std::initializer_list<Row<T>> rows) {
  OwnedArray a = zktest::emptyOf(vxElementType<T>::classId, 1, rows.size());
  vxIndex k = 0;
  for (const Row<T>& row : rows) zktest::setElement<T>(a.get(), k++, row.in);
  k = 0;
  for (const Row<T>& row : rows) {
    // The unary plus promotes int8 and uint8 to int, so a failure prints -128 and not a raw
    // character.
    SCOPED_TRACE(::testing::Message()
                 << vxElementType<T>::className << " element " << k << " (" << +row.in << ")");
    EXPECT_EQ(numericElementAs<std::int32_t>(a.get(), k), row.asInt32);
    EXPECT_EQ(numericElementAs<std::uint32_t>(a.get(), k), row.asUint32);
    // NaN never equals itself, so EXPECT_EQ would fail on the NaN rows. sameDouble accepts two
    // NaNs and otherwise demands exact equality, with no tolerance for rounding.
    EXPECT_PRED2(sameDouble, numericElementAs<double>(a.get(), k), row.asDouble);
    EXPECT_EQ(numericElementAs<std::uint64_t>(a.get(), k), row.asUint64);
    ++k;
  }
}

class NumericElementAs : public zktest::HostTest {};

// The integer answers drop the fraction towards zero and then keep the low 32 or 64 bits; NaN and
// the infinities give 0. For example 4294967301.0 is 2^32 + 5, so both 32-bit readers answer 5
// while uint64 keeps the whole value. Likewise 2^64 - 2048 reads as -2048 in int32.
TEST_F(NumericElementAs, Double) {
  expectNumericElementRows<double>({
      {0.0, 0, 0, 0.0, 0},
      {-2.7, -2, 4294967294u, -2.7, u64max - 1},
      {3.9, 3, 3, 3.9, 3},
      {-0.5, 0, 0, -0.5, 0},
      {-1.0, -1, 4294967295u, -1.0, u64max},
      {2147483648.0, i32min, 2147483648u, 2147483648.0, 2147483648u},
      {4294967301.0, 5, 5, 4294967301.0, 4294967301u},
      {twoTo63, 0, 0, twoTo63, 9223372036854775808u},
      {-twoTo63, 0, 0, -twoTo63, 9223372036854775808u},
      {18446744073709549568.0, -2048, 4294965248u, 18446744073709549568.0, 18446744073709549568u},
      // Beyond 64 bits: the low bits of the whole value.
      {twoTo64, 0, 0, twoTo64, 0},
      {twoTo70Plus20, 1048576, 1048576, twoTo70Plus20, 1048576},
      {-twoTo70Plus20, -1048576, 4293918720u, -twoTo70Plus20, u64max - 1048575},
      {std::numeric_limits<double>::max(), 0, 0, std::numeric_limits<double>::max(), 0},
      {std::numeric_limits<double>::denorm_min(), 0, 0, std::numeric_limits<double>::denorm_min(),
       0},
      {nan, 0, 0, nan, 0},
      {inf, 0, 0, inf, 0},
      {-inf, 0, 0, -inf, 0},
  });
}

// The double answer is the float widened, not the decimal literal: 3.99f is not 3.99, hence the
// cast in its row. 3e9f is exact but above the int32 range, so its low 32 bits read as 3000000000
// - 2^32 = -1294967296. The largest float is a multiple of 2^104, so its low 64 bits are all zero.
TEST_F(NumericElementAs, Single) {
  expectNumericElementRows<float>({
      {3.99f, 3, 3, static_cast<double>(3.99f), 3},
      {-1.5f, -1, 4294967295u, -1.5, u64max},
      {3e9f, -1294967296, 3000000000u, 3e9, 3000000000u},
      {std::numeric_limits<float>::max(), 0, 0,
       static_cast<double>(std::numeric_limits<float>::max()), 0},
      {std::numeric_limits<float>::quiet_NaN(), 0, 0, nan, 0},
      {-std::numeric_limits<float>::infinity(), 0, 0, -inf, 0},
  });
}

TEST_F(NumericElementAs, SmallIntegers) {
  // Signed elements are sign-extended before they are reinterpreted: -128 becomes 2^32 - 128 =
  // 4294967168 in uint32 and 2^64 - 128 in uint64.
  expectNumericElementRows<std::int8_t>({
      {-128, -128, 4294967168u, -128.0, u64max - 127},
      {127, 127, 127, 127.0, 127},
      {-1, -1, 4294967295u, -1.0, u64max},
  });
  // Unsigned elements are zero-extended: 255 has the same bits as int8 -1 but has to stay 255 in
  // all four answers.
  expectNumericElementRows<std::uint8_t>({
      {255, 255, 255, 255.0, 255},
      {0, 0, 0, 0.0, 0},
  });
  expectNumericElementRows<std::int16_t>({
      {-32768, -32768, 4294934528u, -32768.0, u64max - 32767},
      {32767, 32767, 32767, 32767.0, 32767},
  });
  expectNumericElementRows<std::uint16_t>({
      {65535, 65535, 65535, 65535.0, 65535},
  });
}

TEST_F(NumericElementAs, ThirtyTwoBitIntegers) {
  // Widening to uint64 carries the sign along, so -2^31 becomes 2^64 - 2^31, while uint32 of the
  // same width just keeps the bits, 2147483648.
  expectNumericElementRows<std::int32_t>({
      {i32min, i32min, 2147483648u, -2147483648.0, u64max - 2147483647},
      {2147483647, 2147483647, 2147483647u, 2147483647.0, 2147483647u},
      {-1, -1, 4294967295u, -1.0, u64max},
  });
  // The top bit counts as a sign only for the int32 answer: 4294967295 reads as -1 there, yet
  // stays 4294967295 in uint64.
  expectNumericElementRows<std::uint32_t>({
      {4294967295u, -1, 4294967295u, 4294967295.0, 4294967295u},
      {2147483648u, i32min, 2147483648u, 2147483648.0, 2147483648u},
  });
}

TEST_F(NumericElementAs, SixtyFourBitIntegers) {
  expectNumericElementRows<std::int64_t>({
      {4294967301, 5, 5, 4294967301.0, 4294967301u},
      {-1, -1, 4294967295u, -1.0, u64max},
      {std::numeric_limits<std::int64_t>::min(), 0, 0, -twoTo63, 9223372036854775808u},
      {std::numeric_limits<std::int64_t>::max(), -1, 4294967295u, twoTo63, 9223372036854775807u},
  });
  // The uint64 answers must not pass through double. 2^53 + 1 lies halfway between two doubles and
  // rounds to the even one, 2^53, whose low 32 bits are 0; the expected 1 shows that the integer
  // was narrowed directly.
  expectNumericElementRows<std::uint64_t>({
      {u64max, -1, 4294967295u, twoTo64, u64max},
      {9007199254740993u, 1, 1, 9007199254740992.0, 9007199254740993u},  // 2^53 + 1: nearest
  });
}

TEST_F(NumericElementAs, RefusesOtherClassesAndReadsNothingPastTheElements) {
  const char* fields[] = {"f"};
  struct Case {
    const char* name;
    OwnedArray array;
  };
  // These arrays all have an element 0, so what refuses them is their class and not the index.
  Case notNumeric[] = {
      {"logical", zktest::emptyOf(vxLOGICAL_CLASS, 1, 1)},
      {"char", OwnedArray(vxCreateString("a"))},
      {"cell", OwnedArray(vxCreateCellMatrix(1, 1))},
      {"struct", OwnedArray(vxCreateStructMatrix(1, 1, 1, fields))},
  };
  for (const Case& c : notNumeric) {
    SCOPED_TRACE(c.name);
    EXPECT_GRAPH_ERROR(numericElementAs<double>(c.array.get(), 0), "NotANumericType",
                       vxGetClassName(c.array.get()));
  }
  // Index 0 is already past the end of a 0-by-0 array, so it raises an error instead of answering
  // zero.
  OwnedArray empty = zktest::emptyOf(vxDOUBLE_CLASS, 0, 0);
  EXPECT_GRAPH_ERROR(numericElementAs<std::int32_t>(empty.get(), 0), "NumericMustBeScalar", 0);
  // The valid indexes are 0 to 2, which makes 3 the first one refused.
  OwnedArray row = zktest::rowOf<std::uint8_t>({1, 2, 3});
  EXPECT_GRAPH_ERROR(numericElementAs<std::uint64_t>(row.get(), 3), "NumericMustBeScalar", 3);
  EXPECT_GRAPH_ERROR(numericElementAs<double>(nullptr, 0), "InternalNullPtr", "numericElementAs",
                     "a");
}

// --- scalarValueAt -------------------------------------------------------------------------------

template <class T>
void expectScalarValueRows(std::initializer_list<Row<T>> rows) {
  OwnedArray a = zktest::emptyOf(vxElementType<T>::classId, 1, rows.size());
  vxIndex k = 0;
  for (const Row<T>& row : rows) zktest::setElement<T>(a.get(), k++, row.in);
  // One iterator serves the whole array. It is const and stays at the start; k selects the element
  // on each read.
  const vxArrayScalarIterator<> at(a.get());
  k = 0;
  for (const Row<T>& row : rows) {
    // No unary plus is needed here: the element types used with this helper are double and 32- or
    // 64-bit integers, which print as numbers.
    SCOPED_TRACE(::testing::Message()
                 << vxElementType<T>::className << " element " << k << " (" << row.in << ")");
    EXPECT_EQ(scalarValueAt<std::int32_t>(at, k), row.asInt32);
    EXPECT_EQ(scalarValueAt<std::uint32_t>(at, k), row.asUint32);
    EXPECT_PRED2(sameDouble, scalarValueAt<double>(at, k), row.asDouble);
    EXPECT_EQ(scalarValueAt<std::uint64_t>(at, k), row.asUint64);
    ++k;
  }
}

class ScalarValueAt : public zktest::HostTest {};

// Truncation comes before the int32 range check: 2147483647.9 becomes 2147483647 and fits, and
// -2147483648.5 becomes -2147483648, which fits too. By contrast 4294967297.0 answers -2147483648
// here, where numericElementAs would keep the low bits and answer 1.
TEST_F(ScalarValueAt, Double) {
  // int32 saturates to -2147483648 outside its range; the others take the truncated low bits.
  expectScalarValueRows<double>({
      {3.9, 3, 3, 3.9, 3},
      {-2.7, -2, 4294967294u, -2.7, u64max - 1},
      {4294967297.0, i32min, 1, 4294967297.0, 4294967297u},
      {2147483647.9, 2147483647, 2147483647u, 2147483647.9, 2147483647u},
      {2147483648.0, i32min, 2147483648u, 2147483648.0, 2147483648u},
      {-2147483648.5, i32min, 2147483648u, -2147483648.5, u64max - 2147483647},
      {-2147483649.0, i32min, 2147483647u, -2147483649.0, u64max - 2147483648},
      {3e9, i32min, 3000000000u, 3e9, 3000000000u},
      {twoTo70Plus20, i32min, 1048576, twoTo70Plus20, 1048576},
      {nan, i32min, 0, nan, 0},
      {inf, i32min, 0, inf, 0},
      {-inf, i32min, 0, -inf, 0},
  });
}

// Saturation is for double elements only. Integer elements wrap: uint32 4294967295 reads as int32
// -1, and uint64 4294967301 = 2^32 + 5 reads as 5.
TEST_F(ScalarValueAt, Integers) {
  expectScalarValueRows<std::int32_t>({
      {-1, -1, 4294967295u, -1.0, u64max},
      {i32min, i32min, 2147483648u, -2147483648.0, u64max - 2147483647},
      {7, 7, 7, 7.0, 7},
  });
  expectScalarValueRows<std::uint32_t>({
      {4294967295u, -1, 4294967295u, 4294967295.0, 4294967295u},
      {7, 7, 7, 7.0, 7},
  });
  expectScalarValueRows<std::uint64_t>({
      {4294967301u, 5, 5, 4294967301.0, 4294967301u},
      {u64max, -1, 4294967295u, twoTo64, u64max},
  });
}

// Single and the small integers, which numericElementAs converts, are refused here. So is int64,
// although uint64 is accepted.
TEST_F(ScalarValueAt, RefusesEveryOtherClassWithItsName) {
  for (vxClassID id : {vxSINGLE_CLASS, vxINT8_CLASS, vxUINT8_CLASS, vxINT16_CLASS, vxUINT16_CLASS,
                       vxINT64_CLASS, vxLOGICAL_CLASS, vxCHAR_CLASS}) {
    OwnedArray a = zktest::emptyOf(id, 1, 1);
    SCOPED_TRACE(vxGetClassName(a.get()));
    // The iterator is built inside the checked expression, so the test does not pin down whether
    // building it or reading through it raises the error.
    EXPECT_GRAPH_ERROR(scalarValueAt<std::uint32_t>(vxArrayScalarIterator<>(a.get()), 0),
                       "InternalBadScalarIteratorType", vxGetClassName(a.get()));
  }
}

}  // namespace
