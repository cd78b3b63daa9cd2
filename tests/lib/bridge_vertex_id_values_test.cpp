// Vertex IDs, (source, target) pairs and vertex counts read by value from numeric arrays: the
// classes IDs can have, fractions truncated toward zero, values in and out of their bounds, the
// two pair walks, and the count reader that reads as the ID readers do.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "bridge/vertex_id_values.hpp"
#include "bridge_test_arrays.hpp"
#include "expect_graph_error.hpp"
#include "host_test.hpp"

namespace {

using zktest::charArray;
using zktest::columnOf;
using zktest::emptyOf;
using zktest::ErrorArg;
using zktest::matrixOf;
using zktest::rowOf;
using zktest::scalarOf;

using Ids = std::vector<VertexId>;
using Pairs = VertexIdPairs;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();
// The widest bounds, 0 to 4294967295 as the refusals below report them, for cases where only the
// ID type itself sets the limit.
constexpr VertexIdBounds any = anyVertexIdValue;

Ids asVector(const VertexIdList& list) { return Ids(list.begin(), list.end()); }

class VertexIdValues : public zktest::HostTest {};

TEST_F(VertexIdValues, EachIdClassIsReadByValueInColumnOrder) {
  struct Case {
    const char* name;
    OwnedArray array;
    Ids ids;
  };
  // Truncation comes before the bounds are compared, so -0.5 is accepted as 0 and 4294967295.9 as
  // 4294967295. A check on the raw double would refuse both.
  const Case cases[] = {
      {"double", rowOf<double>({1, 0, 2}), {1, 0, 2}},
      {"double 4294967295", scalarOf<double>(4294967295.0), {4294967295u}},
      {"double fractions, truncated toward zero",
       rowOf<double>({1.9, 0.5, -0.5, -0.0, 2.999}),
       {1, 0, 0, 0, 2}},
      {"double 4294967295.9", scalarOf<double>(4294967295.9), {4294967295u}},
      {"int32", rowOf<std::int32_t>({70000, 0}), {70000, 0}},
      {"uint32", rowOf<std::uint32_t>({4294967295u, 7}), {4294967295u, 7}},
      {"uint64", rowOf<std::uint64_t>({5, 4294967295u}), {5, 4294967295u}},
      {"uint32 column", columnOf<std::uint32_t>({4, 0, 2}), {4, 0, 2}},
      {"column order", matrixOf<double>({{1, 2}, {3, 4}}), {1, 3, 2, 4}},
      {"empty", emptyOf(vxDOUBLE_CLASS, 0, 3), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(asVector(checkedIdListFromArray(c.array.get(), any)), c.ids);
  }
}

// The readers of partProperty and the closure queries take any numeric class by value, truncate
// as the others do and refuse what is no ID; a class that is not numeric is BadVertexIDType.
TEST_F(VertexIdValues, ListsAndPairsOfAnyNumericClassForMembersThatLookIdsUp) {
  // The temporary array lives until the end of the full expression, so the pointer from get()
  // stays valid while the reader runs and asVector copies the result.
  EXPECT_EQ(asVector(idListFromArray(rowOf<std::int8_t>({3, 0}).get())), (Ids{3, 0}));
  EXPECT_EQ(asVector(idListFromArray(rowOf<std::uint16_t>({65535}).get())), (Ids{65535}));
  EXPECT_EQ(asVector(idListFromArray(rowOf<float>({2, 1}).get())), (Ids{2, 1}));
  EXPECT_EQ(asVector(idListFromArray(rowOf<float>({2.75f, 0.5f, -0.5f}).get())), (Ids{2, 0, 0}));
  EXPECT_EQ(asVector(idListFromArray(rowOf<std::int64_t>({4294967295}).get())), (Ids{4294967295u}));
  EXPECT_EQ(idPairsFromArray(matrixOf<std::int16_t>({{0, 1}, {2, 3}}).get()),
            (Pairs{{0, 1}, {2, 3}}));
  // Each end is truncated by itself and not rounded: 0.9 becomes 0, and 3.99 becomes 3.
  EXPECT_EQ(idPairsFromArray(matrixOf<double>({{0.9, 1.1}, {2.5, 3.99}}).get()),
            (Pairs{{0, 1}, {2, 3}}));
  EXPECT_GRAPH_ERROR(idListFromArray(rowOf<std::int8_t>({1, -1}).get()), "VertexIDOutOfRange", -1,
                     0, 4294967295u);
  // The error carries the truncated value, -1, and not the -1.5 that was in the array.
  EXPECT_GRAPH_ERROR(idListFromArray(rowOf<float>({-1.5f}).get()), "VertexIDOutOfRange", -1, 0,
                     4294967295u);
  // This float is 2^63, one more than the largest int64. There is no integer to report, so the
  // error names the class instead of a value and its bounds.
  EXPECT_GRAPH_ERROR(idListFromArray(rowOf<float>({9223372036854775808.0f}).get()),
                     "BadVertexIDType", "single");
  EXPECT_GRAPH_ERROR(idPairsFromArray(charArray({1, 2}, "ab").get()), "BadVertexIDType", "char");
}

// Each refusal names what is true of the element: its value, truncated toward zero, against the
// bounds, or the class of an array whose element no 64-bit integer states (NaN, an infinity, a
// magnitude of 2^63 or more); the first element in column order that fails is the one named.
TEST_F(VertexIdValues, RefusesWhatIsNoIdInTheBounds) {
  // An array, the bounds it is read with, and the error ID and arguments it must raise. The
  // arguments are the class name for BadVertexIDType, and the value, lowest ID and highest ID for
  // VertexIDOutOfRange.
  struct Case {
    const char* name;
    OwnedArray array;
    // Lowest and highest ID, both allowed. In {0, 1} the element 1.9 passes as 1 and 2 is refused.
    // {5, 2} holds no ID at all, so 3 is refused there.
    VertexIdBounds bounds;
    const char* id;
    std::vector<ErrorArg> expected;
  };
  // The 2^63 cases mark the line between the two errors. 9223372036854774784 is 2^63 - 1024, the
  // nearest double below 2^63. It fits in an int64 and is reported as a value out of range, as is
  // -2^63, the smallest int64. 2^63 itself does not fit, whether it comes as a double or a uint64,
  // so the class is named.
  const Case cases[] = {
      {"NaN", rowOf<double>({0, nan}), any, "BadVertexIDType", {"double"}},
      {"an infinity", rowOf<double>({-inf}), any, "BadVertexIDType", {"double"}},
      {"1e300", scalarOf<double>(1e300), any, "BadVertexIDType", {"double"}},
      {"-1e300", scalarOf<double>(-1e300), any, "BadVertexIDType", {"double"}},
      {"double 2^63", scalarOf<double>(9223372036854775808.0), any, "BadVertexIDType", {"double"}},
      {"the largest double below 2^63",
       scalarOf<double>(9223372036854774784.0),
       any,
       "VertexIDOutOfRange",
       {9223372036854774784LL, 0, 4294967295u}},
      {"double -2^63",
       scalarOf<double>(-9223372036854775808.0),
       any,
       "VertexIDOutOfRange",
       {std::numeric_limits<std::int64_t>::min(), 0, 4294967295u}},
      {"uint64 2^63",
       scalarOf<std::uint64_t>(std::uint64_t{1} << 63),
       any,
       "BadVertexIDType",
       {"uint64"}},
      {"double -1", scalarOf<double>(-1), any, "VertexIDOutOfRange", {-1, 0, 4294967295u}},
      {"double -1.9 truncates to -1, not -2",
       scalarOf<double>(-1.9),
       any,
       "VertexIDOutOfRange",
       {-1, 0, 4294967295u}},
      {"double 2^32",
       scalarOf<double>(4294967296.0),
       any,
       "VertexIDOutOfRange",
       {4294967296LL, 0, 4294967295u}},
      {"double 2^32 + 0.5",
       scalarOf<double>(4294967296.5),
       any,
       "VertexIDOutOfRange",
       {4294967296LL, 0, 4294967295u}},
      {"double 2^32 + 1",
       scalarOf<double>(4294967297.0),
       any,
       "VertexIDOutOfRange",
       {4294967297LL, 0, 4294967295u}},
      {"int32 -1", scalarOf<std::int32_t>(-1), any, "VertexIDOutOfRange", {-1, 0, 4294967295u}},
      {"uint64 2^32",
       scalarOf<std::uint64_t>(std::uint64_t{1} << 32),
       any,
       "VertexIDOutOfRange",
       {4294967296LL, 0, 4294967295u}},
      {"uint64 beyond 32 bits",
       scalarOf<std::uint64_t>(4294967299u),
       any,
       "VertexIDOutOfRange",
       {4294967299LL, 0, 4294967295u}},
      {"beyond the given bounds",
       rowOf<double>({1.9, 0, 2}),
       {0, 1},
       "VertexIDOutOfRange",
       {2, 0, 1}},
      {"below the given bounds",
       rowOf<std::uint32_t>({5, 1}),
       {2, 6},
       "VertexIDOutOfRange",
       {1, 2, 6}},
      {"bounds that hold no ID",
       scalarOf<std::uint32_t>(3),
       {5, 2},
       "VertexIDOutOfRange",
       {3, 5, 2}},
      {"the first offender in column order",
       matrixOf<std::int32_t>({{1, -1}, {-2, 3}}),
       any,
       "VertexIDOutOfRange",
       {-2, 0, 4294967295u}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The error ID and the number of arguments differ from case to case, so the call goes through
    // a lambda to the function form of the check.
    EXPECT_TRUE(zktest::raisesGraphErrorWith(
        [&] { checkedIdListFromArray(c.array.get(), c.bounds); }, c.id, c.expected));
  }
}

TEST_F(VertexIdValues, RefusesClassesIdsCannotHaveEvenWithoutElements) {
  OwnedArray cell(vxCreateCellMatrix(0, 0));
  OwnedArray text = charArray({1, 2}, "ab");
  // Some of these arrays have elements and some have none. The refusal must be the same, so it
  // cannot wait for a first element to be read.
  OwnedArray others[] = {emptyOf(vxLOGICAL_CLASS, 0, 0), emptyOf(vxSINGLE_CLASS, 1, 1),
                         emptyOf(vxINT8_CLASS, 0, 0), emptyOf(vxUINT16_CLASS, 1, 2),
                         emptyOf(vxINT64_CLASS, 1, 1)};
  // Holds borrowed pointers only. The arrays stay owned by cell, text and others, which are
  // declared earlier and therefore outlive this vector.
  std::vector<const vxArray*> arrays = {cell.get(), text.get()};
  for (const OwnedArray& a : others) arrays.push_back(a.get());
  for (const vxArray* a : arrays) {
    SCOPED_TRACE(vxGetClassName(a));
    // Single, int8, uint16 and int64 are refused here although idListFromArray reads three of them
    // in the test above. The list reader and both pair walks must give the same error.
    EXPECT_GRAPH_ERROR(checkedIdListFromArray(a, any), "PartIdMustBeNumeric", vxGetClassName(a));
    EXPECT_GRAPH_ERROR(checkedEdgePairsFromArray(a, any), "PartIdMustBeNumeric", vxGetClassName(a));
    EXPECT_GRAPH_ERROR(checkedEdgePairsFromArray(a, any, PairWalk::RowByRow), "PartIdMustBeNumeric",
                       vxGetClassName(a));
  }
}

TEST_F(VertexIdValues, PairsByShapeAndRowByRow) {
  struct Case {
    const char* name;
    OwnedArray array;
    // Expected from the default walk, which reads a 2-by-N array down its columns when N is not 2.
    Pairs byShape;
    // Expected from PairWalk::RowByRow, which takes consecutive elements along the rows. The two
    // columns of expectations differ only for the 2-by-3 and 2-by-4 arrays: 2-by-3 gives {1, 4}
    // first by shape and {1, 2} first by rows.
    Pairs rowByRow;
  };
  const Case cases[] = {
      {"2-by-3",
       matrixOf<std::uint32_t>({{1, 2, 3}, {4, 5, 6}}),
       {{1, 4}, {2, 5}, {3, 6}},
       {{1, 2}, {3, 4}, {5, 6}}},
      {"3-by-2",
       matrixOf<std::uint32_t>({{1, 4}, {2, 5}, {3, 6}}),
       {{1, 4}, {2, 5}, {3, 6}},
       {{1, 4}, {2, 5}, {3, 6}}},
      {"2-by-2", matrixOf<std::uint32_t>({{1, 2}, {3, 4}}), {{1, 2}, {3, 4}}, {{1, 2}, {3, 4}}},
      {"2-by-4",
       matrixOf<std::uint32_t>({{1, 2, 3, 4}, {5, 6, 7, 8}}),
       {{1, 5}, {2, 6}, {3, 7}, {4, 8}},
       {{1, 2}, {3, 4}, {5, 6}, {7, 8}}},
      {"3-by-3: the odd last element is not read",
       matrixOf<std::uint32_t>({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}),
       {{1, 2}, {3, 4}, {5, 6}, {7, 8}},
       {{1, 2}, {3, 4}, {5, 6}, {7, 8}}},
      {"1-by-3", rowOf<std::uint32_t>({7, 8, 9}), {{7, 8}}, {{7, 8}}},
      {"3-by-1", columnOf<std::uint32_t>({7, 8, 9}), {{7, 8}}, {{7, 8}}},
      {"one element", scalarOf<std::uint32_t>(7), {}, {}},
      {"empty", emptyOf(vxUINT32_CLASS, 0, 2), {}, {}},
      {"double", matrixOf<double>({{0, 1}, {2, 3}}), {{0, 1}, {2, 3}}, {{0, 1}, {2, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(checkedEdgePairsFromArray(c.array.get(), any), c.byShape);
    EXPECT_EQ(checkedEdgePairsFromArray(c.array.get(), any, PairWalk::RowByRow), c.rowByRow);
  }
}

TEST_F(VertexIdValues, EveryEndOfAPairIsReadLikeAnId) {
  OwnedArray far = matrixOf<std::uint32_t>({{0, 3}, {1, 4}});
  // The pairs are {0, 3} and {1, 4}, and 4 lies above the highest ID 3. The error names that
  // single end as an ID out of range, not the whole pair.
  EXPECT_GRAPH_ERROR(checkedEdgePairsFromArray(far.get(), {0, 3}), "VertexIDOutOfRange", 4, 0, 3);
  OwnedArray negative = rowOf<std::int32_t>({-1, 2});
  EXPECT_GRAPH_ERROR(checkedEdgePairsFromArray(negative.get(), any, PairWalk::RowByRow),
                     "VertexIDOutOfRange", -1, 0, 4294967295u);
  // Read along the rows, this gives {0.5, 1.5} and {-0.5, 2.9}, which truncate to {0, 1} and {0,
  // 2}.
  OwnedArray fractions = matrixOf<double>({{0.5, 1.5}, {-0.5, 2.9}});
  EXPECT_EQ(checkedEdgePairsFromArray(fractions.get(), any), (Pairs{{0, 1}, {0, 2}}));
  // With bounds 0 to 1 the last element fails. It is compared and reported as 2, its value after
  // truncation from 2.9.
  EXPECT_GRAPH_ERROR(checkedEdgePairsFromArray(fractions.get(), {0, 1}), "VertexIDOutOfRange", 2, 0,
                     1);
  // A NaN at one end refuses the array by its class, just as it does in a list of IDs.
  OwnedArray notANumber = matrixOf<double>({{0, nan}});
  EXPECT_GRAPH_ERROR(checkedEdgePairsFromArray(notANumber.get(), any), "BadVertexIDType", "double");
}

// A count is any numeric scalar's value truncated toward zero, as an ID is, its sign kept for the
// caller's range; only what no integer states after truncation is refused.
TEST_F(VertexIdValues, CountsTruncateFractionsAndKeepTheirSign) {
  EXPECT_EQ(vertexCountAt(scalarOf<double>(2.7).get(), 0), 2);
  // A negative count is no error here. The caller gets -2 and has to apply its own lower limit.
  EXPECT_EQ(vertexCountAt(scalarOf<double>(-2.7).get(), 0), -2);
  EXPECT_EQ(vertexCountAt(scalarOf<float>(3.99f).get(), 0), 3);
  EXPECT_EQ(vertexCountAt(scalarOf<std::int8_t>(-1).get(), 0), -1);
  // 2^40 is far beyond the largest vertex ID and is still returned whole, so the range of IDs does
  // not limit a count.
  EXPECT_EQ(vertexCountAt(scalarOf<std::uint64_t>(std::uint64_t{1} << 40).get(), 0),
            std::int64_t{1} << 40);
  EXPECT_GRAPH_ERROR(vertexCountAt(scalarOf<double>(nan).get(), 0), "BadVertexIDType", "double");
  EXPECT_GRAPH_ERROR(vertexCountAt(scalarOf<float>(1e30f).get(), 0), "BadVertexIDType", "single");
  // A class that is not numeric has its own error, separate from the numeric values above that no
  // integer can hold.
  EXPECT_GRAPH_ERROR(vertexCountAt(emptyOf(vxLOGICAL_CLASS, 1, 1).get(), 0), "NotANumericType",
                     "logical");
  EXPECT_GRAPH_ERROR(vertexCountAt(emptyOf(vxDOUBLE_CLASS, 0, 0).get(), 0), "NumericMustBeScalar",
                     0);
}

// A record's ID is any numeric scalar, of whatever class, truncated toward zero; what no 64-bit
// integer states then has no reading, and the record's reader names the field it came from.
TEST_F(VertexIdValues, RecordScalarsOfEveryClassTruncateOrAreNothing) {
  struct Case {
    const char* name;
    OwnedArray scalar;
    // Left without a value when no 64-bit integer equals the truncated scalar. The reader reports
    // that by its result and does not raise an error.
    std::optional<std::int64_t> whole;
  };
  // The two uint64 cases sit on either side of the limit: 9223372036854775807 is 2^63 - 1, the
  // largest int64, and one more has no value. Negative numbers are returned as they are, since no
  // bounds for IDs are applied here.
  const Case cases[] = {
      {"double", scalarOf<double>(5), 5},
      {"negative double", scalarOf<double>(-2), -2},
      {"uint8", scalarOf<std::uint8_t>(5), 5},
      {"int64 below int32", scalarOf<std::int64_t>(-3000000000), -3000000000},
      {"uint64 at the int64 limit", scalarOf<std::uint64_t>(9223372036854775807u),
       9223372036854775807},
      {"uint64 past the int64 limit", scalarOf<std::uint64_t>(9223372036854775808u), std::nullopt},
      {"fraction", scalarOf<float>(2.5f), 2},
      {"negative fraction", scalarOf<double>(-2.5), -2},
      {"beyond int64 as a double", scalarOf<double>(1e300), std::nullopt},
      {"NaN", scalarOf<double>(nan), std::nullopt},
      {"infinity", scalarOf<double>(inf), std::nullopt},
      {"2^63 as a double", scalarOf<double>(9223372036854775808.0), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(wholeScalarValue(c.scalar.get()), c.whole);
  }
  // These three are faults of the argument and not of its value, so they raise errors where NaN
  // would only give an empty result.
  EXPECT_GRAPH_ERROR(wholeScalarValue(nullptr), "InternalNullPtr", "vxscalar", "a");
  // The error carries 2, the number of elements found.
  EXPECT_GRAPH_ERROR(wholeScalarValue(rowOf<double>({1, 2}).get()), "NumericMustBeScalar", 2);
  // A single character passes as a scalar and is refused for its class.
  EXPECT_GRAPH_ERROR(wholeScalarValue(charArray({1, 1}, "a").get()), "NumericMustBeNumeric",
                     "char");
}

}  // namespace
