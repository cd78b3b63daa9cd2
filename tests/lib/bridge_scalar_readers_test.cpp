// vxscalar, the four scalar_string instances, scalar_bool and charArrayToString.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "bridge/scalar_readers.hpp"
#include "bridge_test_arrays.hpp"
#include "expect_graph_error.hpp"
#include "host_test.hpp"

namespace {

using zktest::charArray;
using zktest::emptyOf;
using zktest::rowOf;
using zktest::scalarOf;

class VxScalar : public zktest::HostTest {};

// Scalars of a class other than the reader's own are converted by their class: none is read
// as raw bytes, so none is read past (a uint8 read as 32 bits, a uint32 read as a double).
TEST_F(VxScalar, ConvertsEveryNumericClass) {
  struct Case {
    const char* name;
    OwnedArray scalar;
    // Fractions are dropped and the low 32 bits kept: -1.0 gives 2^32 - 1, and 2^40 + 9 gives 9.
    // NaN gives 0.
    std::uint32_t asUint32;
    // The value itself, with its sign and fraction; the 64-bit inputs are small enough to be exact
    // in a double.
    double asDouble;
  };
  Case cases[] = {
      {"uint32 7", scalarOf<std::uint32_t>(7), 7, 7.0},
      {"uint32 max", scalarOf<std::uint32_t>(4294967295u), 4294967295u, 4294967295.0},
      {"double 2.5", scalarOf<double>(2.5), 2, 2.5},
      {"double 3.9", scalarOf<double>(3.9), 3, 3.9},
      {"double -1", scalarOf<double>(-1.0), 4294967295u, -1.0},
      {"double NaN", scalarOf<double>(std::nan("")), 0, std::nan("")},
      {"single 1.5", scalarOf<float>(1.5f), 1, 1.5},
      {"uint8 200", scalarOf<std::uint8_t>(200), 200, 200.0},
      {"int8 -1", scalarOf<std::int8_t>(-1), 4294967295u, -1.0},
      {"int16 -2", scalarOf<std::int16_t>(-2), 4294967294u, -2.0},
      {"uint16 65535", scalarOf<std::uint16_t>(65535), 65535, 65535.0},
      {"int32 -3", scalarOf<std::int32_t>(-3), 4294967293u, -3.0},
      {"int64 2^32+5", scalarOf<std::int64_t>(4294967301), 5, 4294967301.0},
      {"uint64 2^40+9", scalarOf<std::uint64_t>(1099511627785u), 9, 1099511627785.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(vxscalar<std::uint32_t>(c.scalar.get()), c.asUint32);
    // sameDouble is needed for the NaN row, which plain equality would fail.
    EXPECT_PRED2(zktest::sameDouble, vxscalar<double>(c.scalar.get()), c.asDouble);
  }
}

// Inputs with two faults fix the order of the checks: the 1-by-2 logical is wrong in both shape
// and class, and the shape error has to win. The single logical, char and cell elements pass the
// shape check and so reach the class check.
TEST_F(VxScalar, ChecksNullThenShapeThenClass) {
  OwnedArray pair = rowOf<std::uint32_t>({1, 2});
  OwnedArray empty = emptyOf(vxDOUBLE_CLASS, 0, 0);
  OwnedArray logical(vxCreateLogicalScalar(true));
  OwnedArray text = charArray({1, 1}, "a");
  OwnedArray cell(vxCreateCellMatrix(1, 1));
  OwnedArray logicalPair = emptyOf(vxLOGICAL_CLASS, 1, 2);
  // Wrapping both instances in one function type puts them through the same checks. The result is
  // dropped, as every call is expected to raise an error.
  for (const auto& read : std::vector<std::function<void(const vxArray*)>>{
           [](const vxArray* a) { vxscalar<std::uint32_t>(a); },
           [](const vxArray* a) { vxscalar<double>(a); }}) {
    EXPECT_GRAPH_ERROR(read(nullptr), "InternalNullPtr", "vxscalar", "a");
    EXPECT_GRAPH_ERROR(read(pair.get()), "NumericMustBeScalar", 2);
    EXPECT_GRAPH_ERROR(read(empty.get()), "NumericMustBeScalar", 0);
    EXPECT_GRAPH_ERROR(read(logicalPair.get()), "NumericMustBeScalar", 2);
    EXPECT_GRAPH_ERROR(read(logical.get()), "NumericMustBeNumeric", "logical");
    EXPECT_GRAPH_ERROR(read(text.get()), "NumericMustBeNumeric", "char");
    EXPECT_GRAPH_ERROR(read(cell.get()), "NumericMustBeNumeric", "cell");
  }
}

// --- scalar_string -------------------------------------------------------------------------------

struct TextReader {
  const char* name;
  // The four readers share this signature, so one loop can run them all. In these tests they
  // differ only in the two error identifiers that follow.
  std::string (*read)(const vxArray*);
  const char* charError;
  const char* vectorError;
};
// Every ScalarString test that loops over this table covers a new reader as soon as its row is
// added.
const TextReader textReaders[] = {
    {"search event", &scalarSearchEvent, "SearchEventMustBeChar", "SearchEventMustBeVector"},
    {"part property", &scalarPartProperty, "PartPropertyMustBeChar", "PartPropertyMustBeVector"},
    {"part type", &scalarPartType, "PartTypeMustBeChar", "PartTypeMustBeVector"},
    {"string", &scalarString, "StringMustBeString", "StringMustBeVector"},
};

class ScalarString : public zktest::HostTest {};

TEST_F(ScalarString, ReadsCharRowsAndColumns) {
  struct Case {
    std::vector<vxSize> dims;
    std::string text;
  };
  // An empty text may be 1-by-0 or 0-by-1. A column reads like a row because the characters are
  // taken in storage order: the 4-by-1 array gives "edge".
  const Case cases[] = {
      {{1, 0}, ""}, {{0, 1}, ""}, {{1, 1}, "x"}, {{1, 6}, "Vertex"}, {{4, 1}, "edge"},
  };
  for (const TextReader& reader : textReaders) {
    SCOPED_TRACE(reader.name);
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::PrintToString(c.dims));
      OwnedArray a = charArray(c.dims, c.text);
      EXPECT_EQ(reader.read(a.get()), c.text);
    }
  }
}

TEST_F(ScalarString, RaisesEachInstancesOwnErrors) {
  struct Case {
    std::vector<vxSize> dims;
    // The arguments expected in the shape error. Columns is the second dimension alone and does
    // not fold in later ones: 1-by-1-by-3 reports 3, 1, 1.
    std::int64_t ndims, rows, columns;
  };
  // 0-by-0 is refused although it holds no characters, whereas 1-by-0 and 0-by-1 are accepted. A
  // third dimension is refused even when the first two are 1.
  const Case notVectors[] = {
      {{0, 0}, 2, 0, 0}, {{2, 3}, 2, 2, 3}, {{1, 1, 3}, 3, 1, 1}, {{2, 2}, 2, 2, 2}};
  OwnedArray number = scalarOf<double>(1);
  OwnedArray cell(vxCreateCellMatrix(1, 1));
  for (const TextReader& reader : textReaders) {
    SCOPED_TRACE(reader.name);
    for (const Case& c : notVectors) {
      // charArray takes as many characters as the array has elements, so one text serves all
      // shapes: 2-by-2 uses "abcd" and 0-by-0 uses none.
      OwnedArray a = charArray(c.dims, "abcdef");
      EXPECT_GRAPH_ERROR(reader.read(a.get()), reader.vectorError, c.ndims, c.rows, c.columns);
    }
    EXPECT_GRAPH_ERROR(reader.read(number.get()), reader.charError, "double");
    EXPECT_GRAPH_ERROR(reader.read(cell.get()), reader.charError, "cell");
    // The null error names the shared scalar_string for all four readers; only the class and shape
    // errors tell them apart.
    EXPECT_GRAPH_ERROR(reader.read(nullptr), "InternalNullPtr", "scalar_string", "str");
  }
}

// A 2-by-3 double is wrong in both class and shape, and the class error wins. This is the reverse
// of vxscalar and scalar_bool, which check the shape first.
TEST_F(ScalarString, TheClassIsCheckedBeforeTheShape) {
  OwnedArray matrix = emptyOf(vxDOUBLE_CLASS, 2, 3);
  EXPECT_GRAPH_ERROR(scalarString(matrix.get()), "StringMustBeString", "double");
}

// Null and other classes give empty text instead of an error, so a caller cannot tell them from an
// empty char array. The leniency ends at the class: a 2-by-2 char array still raises the shape
// error, with its dimension count, rows and columns.
TEST_F(ScalarString, CharArrayToStringGivesEmptyTextForOtherClasses) {
  OwnedArray number = scalarOf<double>(1);
  OwnedArray cell(vxCreateCellMatrix(1, 1));
  OwnedArray text(vxCreateString("directed"));
  OwnedArray square = charArray({2, 2}, "abcd");
  EXPECT_EQ(charArrayToString(number.get()), "");
  EXPECT_EQ(charArrayToString(cell.get()), "");
  EXPECT_EQ(charArrayToString(nullptr), "");
  EXPECT_EQ(charArrayToString(text.get()), "directed");
  EXPECT_GRAPH_ERROR(charArrayToString(square.get()), "StringMustBeVector", 2, 2, 2);
}

// --- scalar_bool ---------------------------------------------------------------------------------

class ScalarBool : public zktest::HostTest {};

TEST_F(ScalarBool, ReadsALogicalScalar) {
  OwnedArray yes(vxCreateLogicalScalar(true));
  OwnedArray no(vxCreateLogicalScalar(false));
  EXPECT_TRUE(scalar_bool(yes.get()));
  EXPECT_FALSE(scalar_bool(no.get()));
}

TEST_F(ScalarBool, ChecksNullThenShapeThenClass) {
  // A numeric 1 is not converted to true: it has the right shape but is refused for its class.
  OwnedArray one = scalarOf<double>(1);
  OwnedArray empty = emptyOf(vxLOGICAL_CLASS, 0, 0);
  OwnedArray pair = emptyOf(vxLOGICAL_CLASS, 1, 2);
  // Wrong in both shape and class; the expected LogicalMustBeScalar shows that the element count
  // is checked first.
  OwnedArray doublePair = emptyOf(vxDOUBLE_CLASS, 2, 1);
  OwnedArray text = charArray({1, 1}, "t");
  EXPECT_GRAPH_ERROR(scalar_bool(nullptr), "InternalNullPtr", "scalar_bool", "a");
  EXPECT_GRAPH_ERROR(scalar_bool(empty.get()), "LogicalMustBeScalar", 0);
  EXPECT_GRAPH_ERROR(scalar_bool(pair.get()), "LogicalMustBeScalar", 2);
  EXPECT_GRAPH_ERROR(scalar_bool(doublePair.get()), "LogicalMustBeScalar", 2);
  EXPECT_GRAPH_ERROR(scalar_bool(one.get()), "LogicalMustBeLogical", "double");
  EXPECT_GRAPH_ERROR(scalar_bool(text.get()), "LogicalMustBeLogical", "char");
}

}  // namespace
