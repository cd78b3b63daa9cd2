// Vertex IDs and edge pairs read from numeric arrays: conversions, range errors, pair orders.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "bridge/vertex_id_arrays.hpp"
#include "bridge_test_arrays.hpp"
#include "expect_graph_error.hpp"
#include "host_test.hpp"

namespace {

using zktest::charArray;
using zktest::columnOf;
using zktest::emptyOf;
using zktest::matrixOf;
using zktest::rowOf;
using zktest::scalarOf;

using Ids = std::vector<VertexId>;
using Pairs = VertexIdPairs;

Ids asVector(const VertexIdList& list) { return Ids(list.begin(), list.end()); }

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// --- checkRange and checkedIdListFromArray ------------------------------------------------------

class CheckedIdList : public zktest::HostTest {};

// The arguments are the value, the lowest ID, the highest ID and whether to check at all. Both
// ends belong to the range: 5 passes in 0 to 5 and 6 does not. The error carries the value and
// both bounds.
TEST_F(CheckedIdList, CheckRange) {
  EXPECT_EQ(checkRange(3, 0, 5, true), 3u);
  EXPECT_EQ(checkRange(0, 0, 5, true), 0u);
  EXPECT_EQ(checkRange(5, 0, 5, true), 5u);
  // With the flag off the bounds are ignored, and 6 comes back although the highest ID is 5.
  EXPECT_EQ(checkRange(6, 0, 5, false), 6u);
  EXPECT_GRAPH_ERROR(checkRange(6, 0, 5, true), "VertexIDOutOfRange", 6, 0, 5);
  EXPECT_GRAPH_ERROR(checkRange(1, 2, 5, true), "VertexIDOutOfRange", 1, 2, 5);
  // Unsigned values travel widened without sign.
  EXPECT_GRAPH_ERROR(checkRange(4294967295u, 0, 5, true), "VertexIDOutOfRange", 4294967295u, 0, 5);
  // lo above hi: no ID is in the range.
  EXPECT_GRAPH_ERROR(checkRange(3, 5, 2, true), "VertexIDOutOfRange", 3, 5, 2);
}

TEST_F(CheckedIdList, ConvertsEachAcceptedClassAndAppends) {
  struct Case {
    const char* name;
    OwnedArray array;
    Ids ids;
  };
  // Without a range check, whole values keep their low 32 bits: -1 becomes 4294967295, 4294967297
  // is 2^32 + 1 and becomes 1, and 4294967299 becomes 3. Fractions are cut off first, and NaN and
  // infinity become 0. Matrices are read down the columns, so {{1, 2}, {3, 4}} gives 1, 3, 2, 4.
  Case cases[] = {
      {"double fractions", rowOf<double>({1.9, 0, 2}), {1, 0, 2}},
      {"double -1", scalarOf<double>(-1), {4294967295u}},
      {"double 2^32 + 1", scalarOf<double>(4294967297.0), {1}},
      {"double NaN and infinity", rowOf<double>({nan, inf}), {0, 0}},
      {"int32 -1", scalarOf<std::int32_t>(-1), {4294967295u}},
      {"uint32", rowOf<std::uint32_t>({4294967295u, 7}), {4294967295u, 7}},
      {"uint64 low bits", scalarOf<std::uint64_t>(4294967299u), {3}},
      {"column order", matrixOf<double>({{1, 2}, {3, 4}}), {1, 3, 2, 4}},
      {"empty", emptyOf(vxDOUBLE_CLASS, 0, 3), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The 9 is there to show that the reader appends: it has to be in front of the converted IDs
    // afterwards.
    VertexIdList list = {9};
    // Both bounds are 0, which would refuse nearly every case if the flag did not switch the check
    // off.
    checkedIdListFromArray(c.array.get(), list, 0, 0, false);
    Ids expected = {9};
    expected.insert(expected.end(), c.ids.begin(), c.ids.end());
    EXPECT_EQ(asVector(list), expected);
  }
}

TEST_F(CheckedIdList, RangeErrorKeepsTheIdsBeforeIt) {
  OwnedArray a = rowOf<double>({1.9, 0, 2});
  VertexIdList list;
  checkedIdListFromArray(a.get(), list, 0, 5, true);
  EXPECT_EQ(asVector(list), (Ids{1, 0, 2}));
  // The reader appends, so without this the three IDs of the first call would still be in the list
  // compared below.
  list.clear();
  // With a highest ID of 1, 1.9 is truncated to 1 and passes, 0 passes, and 2 raises the error.
  // IDs are stored as they are checked, so the first two stay in the list.
  EXPECT_GRAPH_ERROR(checkedIdListFromArray(a.get(), list, 0, 1, true), "VertexIDOutOfRange", 2, 0,
                     1);
  EXPECT_EQ(asVector(list), (Ids{1, 0}));
}

TEST_F(CheckedIdList, RefusesOtherClasses) {
  // Single, int8, uint16 and int64 are numeric, yet this reader refuses them. idListFromArray,
  // tested further down, accepts them, so the two are not interchangeable.
  for (vxClassID id : {vxLOGICAL_CLASS, vxSINGLE_CLASS, vxINT8_CLASS, vxUINT16_CLASS, vxINT64_CLASS,
                       vxCHAR_CLASS}) {
    OwnedArray a = emptyOf(id, 0, 0);  // even empty
    SCOPED_TRACE(vxGetClassName(a.get()));
    VertexIdList list;
    EXPECT_GRAPH_ERROR(checkedIdListFromArray(a.get(), list, 0, 5, true), "PartIdMustBeNumeric",
                       vxGetClassName(a.get()));
    Pairs pairs;
    EXPECT_GRAPH_ERROR(checkedEdgePairsFromArray(a.get(), pairs, 0, 5, true), "PartIdMustBeNumeric",
                       vxGetClassName(a.get()));
  }
}

// --- Edge pairs
// -------------------------------------------------------------------------------------

struct PairCase {
  // Arrays and the pairs they must give, shared by the reader that can check a range and the one
  // that cannot.
  const char* name;
  OwnedArray array;
  Pairs pairs;
};

// The shape decides the pairing. A 2-by-N array holds sources in its first row and targets in its
// second, so each column is a pair. The 2-by-2 array could be read either way and is read along
// the rows, giving {1, 2} and {3, 4} rather than {1, 3} and {2, 4}. In a single row or column,
// consecutive elements pair up and an odd last one is dropped.
std::vector<PairCase> edgePairCases() {
  std::vector<PairCase> cases;
  cases.push_back({"2-by-N down the columns",
                   matrixOf<std::uint32_t>({{1, 2, 3}, {4, 5, 6}}),
                   {{1, 4}, {2, 5}, {3, 6}}});
  cases.push_back({"N-by-2 along the rows",
                   matrixOf<std::uint32_t>({{1, 4}, {2, 5}, {3, 6}}),
                   {{1, 4}, {2, 5}, {3, 6}}});
  cases.push_back(
      {"2-by-2 along the rows", matrixOf<std::uint32_t>({{1, 2}, {3, 4}}), {{1, 2}, {3, 4}}});
  cases.push_back(
      {"1-by-3: the odd last element is not read", rowOf<std::uint32_t>({7, 8, 9}), {{7, 8}}});
  cases.push_back({"3-by-1", columnOf<std::uint32_t>({7, 8, 9}), {{7, 8}}});
  cases.push_back({"one element", scalarOf<std::uint32_t>(7), {}});
  cases.push_back({"empty", emptyOf(vxUINT32_CLASS, 0, 2), {}});
  cases.push_back({"double N-by-2", matrixOf<double>({{0.5, 1.5}, {2.9, 3}}), {{0, 1}, {2, 3}}});
  // Pair ends convert as unchecked IDs do: -1 wraps to 4294967295 here, and 2^32 in the next case
  // keeps its low bits, which are 0.
  cases.push_back({"int32 -1", rowOf<std::int32_t>({-1, 2}), {{4294967295u, 2}}});
  cases.push_back({"uint64 low bits", rowOf<std::uint64_t>({4294967296u, 1}), {{0, 1}}});
  return cases;
}

class EdgePairs : public zktest::HostTest {};

TEST_F(EdgePairs, PairOrderByShape) {
  for (const PairCase& c : edgePairCases()) {
    SCOPED_TRACE(c.name);
    Pairs pairs = {{42, 42}};  // replaced
    checkedEdgePairsFromArray(c.array.get(), pairs, 0, 0, false);
    EXPECT_EQ(pairs, c.pairs);
    // The reader without bounds has to agree with the unchecked call above for every shape and
    // class in the table.
    EXPECT_EQ(edgePairsFromArray(c.array.get()), c.pairs);
  }
}

TEST_F(EdgePairs, FirstPairOutOfRangeRaisesBadEdgeVertex) {
  // An N-by-2 array, so the pairs are its rows: {0, 3}, {1, 4} and {9, 9}.
  OwnedArray a = matrixOf<std::uint32_t>({{0, 3}, {1, 4}, {9, 9}});
  Pairs pairs;
  // {0, 3} fits in 0 to 3, and {1, 4} fails because of its 4. The error names both ends of the
  // pair and then the bounds, so it does not tell which end was wrong. {9, 9} is not reached.
  EXPECT_GRAPH_ERROR(checkedEdgePairsFromArray(a.get(), pairs, 0, 3, true), "BadEdgeVertex", 1, 4,
                     0, 3);
  // The pair accepted before the failure stays in the output, so a caller that catches the error
  // must not take the list for a complete result.
  EXPECT_EQ(pairs, (Pairs{{0, 3}}));
  // Here the first end, 5, lies within 2 to 6 and the second, 1, lies below it, so the lower bound
  // is tested on the second end too.
  OwnedArray low = rowOf<std::uint32_t>({5, 1});
  EXPECT_GRAPH_ERROR(checkedEdgePairsFromArray(low.get(), pairs, 2, 6, true), "BadEdgeVertex", 5, 1,
                     2, 6);
  checkedEdgePairsFromArray(a.get(), pairs, 0, 3, false);
  EXPECT_EQ(pairs.size(), 3u);
}

TEST_F(EdgePairs, WithoutClassDispatchAnUnreadClassFailsAtTheFirstRead) {
  OwnedArray a = matrixOf<std::int8_t>({{1, 2}, {3, 4}});
  // This reader does not look at the class up front. The int8 array is refused only when its first
  // element is to be read, and with a different error from the checked reader's.
  EXPECT_GRAPH_ERROR(edgePairsFromArray(a.get()), "InternalBadScalarIteratorType", "int8");
  OwnedArray single = scalarOf<std::int8_t>(1);
  // One element makes no pair, so nothing is read and the same class raises no error.
  EXPECT_TRUE(edgePairsFromArray(single.get()).empty());
}

// --- checkVertexIdArrayClass ---------------------------------------------------------------------

class VertexIdPreCheck : public zktest::HostTest {};

template <class T>
void expectAccepted(std::initializer_list<T> values) {
  OwnedArray a = rowOf<T>(values);
  SCOPED_TRACE(vxElementType<T>::className);
  EXPECT_NO_THROW(checkVertexIdArrayClass(a.get()));
}

// Takes the bad value and the number the error is expected to carry. They are separate because NaN
// and the infinities have no integer form and are reported as 0.
template <class T>
void expectRefused(T value, std::int64_t reported) {
  // The bad value sits between two valid IDs, so the check has to look beyond the first element to
  // find it.
  OwnedArray a = rowOf<T>({0, value, 1});
  // The unary plus promotes int8 values to int, so that the trace prints a number and not a
  // character.
  SCOPED_TRACE(::testing::Message() << vxElementType<T>::className << " " << +value);
  EXPECT_GRAPH_ERROR(checkVertexIdArrayClass(a.get()), "VertexIDOutOfRange", reported, 0,
                     4294967295u);
}

// Every valid unsigned 32-bit ID passes, whatever the class; the bounds of small test graphs
// (double 54, int32 61439, uint32 65535, ...) are no limit of the check.
TEST_F(VertexIdPreCheck, AcceptsEveryValidIdOfEveryClass) {
  // Fractions are truncated before the comparison: 4294967295.5 counts as 4294967295 and -0.5 as
  // 0, so both pass.
  expectAccepted<double>({0, 54, 55, 65536, 4294967295.0, 2.5, 4294967295.5, -0.5});
  // Floats just below 2^32 are 256 apart, which makes 4294967040 the largest one that is still a
  // valid ID.
  expectAccepted<float>({0, 20, 21, 16777216.0f, 4294967040.0f, 0.75f});
  expectAccepted<std::int8_t>({0, 14, 15, 127});
  expectAccepted<std::uint8_t>({0, 15, 16, 255});
  expectAccepted<std::int16_t>({0, 239, 240, 32767});
  expectAccepted<std::uint16_t>({0, 255, 256, 65535});
  expectAccepted<std::int32_t>({0, 61439, 61440, 2147483647});
  expectAccepted<std::uint32_t>({0, 65535, 65536, 4294967295u});
  expectAccepted<std::int64_t>({0, 4026531839, 4026531840, 4294967295});
  expectAccepted<std::uint64_t>({0, 4294967295u});
}

TEST_F(VertexIdPreCheck, RefusesEveryValueThatIsNoId) {
  expectRefused<double>(-1.0, -1);
  expectRefused<double>(4294967296.0, 4294967296);
  expectRefused<double>(nan, 0);
  expectRefused<double>(inf, 0);
  expectRefused<double>(-inf, 0);
  expectRefused<float>(-2.0f, -2);
  expectRefused<float>(4294967296.0f, 4294967296);  // the float nearest 4294967295
  expectRefused<float>(std::numeric_limits<float>::quiet_NaN(), 0);
  expectRefused<std::int8_t>(-1, -1);
  expectRefused<std::int16_t>(-32768, -32768);
  expectRefused<std::int32_t>(-1, -1);
  expectRefused<std::int64_t>(-1, -1);
  expectRefused<std::int64_t>(4294967296, 4294967296);
  expectRefused<std::uint64_t>(4294967296u, 4294967296);
}

TEST_F(VertexIdPreCheck, ReportsTheFirstOffenderInColumnOrder) {
  // Column order visits 1, -2, -1, 3, so -2 is reported. Row order would have met -1 first.
  OwnedArray a = matrixOf<std::int32_t>({{1, -1}, {-2, 3}});
  EXPECT_GRAPH_ERROR(checkVertexIdArrayClass(a.get()), "VertexIDOutOfRange", -2, 0, 4294967295u);
}

TEST_F(VertexIdPreCheck, RefusesClassesThatAreNotNumeric) {
  OwnedArray logical = emptyOf(vxLOGICAL_CLASS, 1, 1);
  OwnedArray text = charArray({1, 2}, "ab");
  OwnedArray cell(vxCreateCellMatrix(0, 0));
  // The cell array is empty and is refused all the same, so the class alone decides here.
  for (const vxArray* a : {logical.get(), text.get(), cell.get()}) {
    EXPECT_GRAPH_ERROR(checkVertexIdArrayClass(a), "BadVertexIDType", vxGetClassName(a));
  }
}

TEST_F(VertexIdPreCheck, RangeHelpersCompareInTheirOwnArithmetic) {
  // Both bounds belong to the range for integers: 10 is inside 0 to 10, while 11 and -1 are
  // outside.
  EXPECT_TRUE(isOutsideRange<std::int8_t>(-1, 0, 10));
  EXPECT_FALSE(isOutsideRange<std::int8_t>(10, 0, 10));
  EXPECT_TRUE(isOutsideRange<std::uint64_t>(11, 0, 10));
  EXPECT_FALSE(isOutsideRange<double>(10.9, 0, 10));  // truncated first
  EXPECT_FALSE(isOutsideRange<double>(-0.9, 0, 10));
  // NaN has to count as outside explicitly, because plain comparisons with either bound are false
  // for it.
  EXPECT_TRUE(isOutsideRange<double>(nan, 0, 10));
  EXPECT_TRUE(isOutsideRange<float>(-1.0f, 0, 10));

  OwnedArray a = rowOf<std::int32_t>({3, 7, 9});
  // 3 passes and 7 is the first value above 5, so the error names 7 and not the larger 9.
  EXPECT_GRAPH_ERROR(checkIdsInRange<std::int32_t>(a.get(), 0, 5), "VertexIDOutOfRange", 7, 0, 5);
  // The same values pass when the bounds are exactly the smallest and the largest of them.
  EXPECT_NO_THROW(checkIdsInRange<std::int32_t>(a.get(), 3, 9));
}

// --- idListFromArray and idPairsFromArray --------------------------------------------------------

class IdReaders : public zktest::HostTest {};

TEST_F(IdReaders, IdListOfEveryNumericClass) {
  struct Case {
    const char* name;
    OwnedArray array;
    Ids ids;
  };
  // Each numeric class is read by value. 4294967295 arrives unchanged from int64, and 1.9 and 3.5
  // lose their fractions.
  Case cases[] = {
      {"uint32 column", columnOf<std::uint32_t>({4, 0, 2}), {4, 0, 2}},
      {"double, as scripts pass them", rowOf<double>({1.9, 0, 2}), {1, 0, 2}},
      {"single", rowOf<float>({3.5f, 1}), {3, 1}},
      {"int8", rowOf<std::int8_t>({3, 4}), {3, 4}},
      {"uint8", rowOf<std::uint8_t>({255}), {255}},
      {"int16", rowOf<std::int16_t>({300}), {300}},
      {"uint16", rowOf<std::uint16_t>({65535}), {65535}},
      {"int32", rowOf<std::int32_t>({70000}), {70000}},
      {"int64", rowOf<std::int64_t>({4294967295}), {4294967295u}},
      {"uint64", rowOf<std::uint64_t>({5, 6}), {5, 6}},
      {"column order", matrixOf<std::uint16_t>({{1, 2}, {3, 4}}), {1, 3, 2, 4}},
      {"empty double", emptyOf(vxDOUBLE_CLASS, 0, 0), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(asVector(idListFromArray(c.array.get())), c.ids);
    // Five old IDs are more than any case here produces, so a reader that only overwrote the front
    // of the list would leave some of them behind.
    VertexIdList given = {9, 9, 9, 9, 9};
    VertexIdList& answered = idListFromArray(c.array.get(), given);
    // The second form fills the caller's list and returns a reference to that same list, not to a
    // new one.
    EXPECT_EQ(&answered, &given);
    EXPECT_EQ(asVector(given), c.ids);
  }
}

TEST_F(IdReaders, IdListRefusalLeavesTheListAsItWas) {
  // The valid 2 comes before the -1, so a reader that stored IDs while checking them would already
  // have changed the list.
  OwnedArray negative = rowOf<std::int8_t>({2, -1});
  VertexIdList given = {7};
  EXPECT_GRAPH_ERROR(idListFromArray(negative.get(), given), "VertexIDOutOfRange", -1, 0,
                     4294967295u);
  // The old content survives a refusal, unlike with checkedIdListFromArray, which keeps the IDs it
  // read before the error.
  EXPECT_EQ(asVector(given), (Ids{7}));
  OwnedArray logical = emptyOf(vxLOGICAL_CLASS, 1, 1);
  EXPECT_GRAPH_ERROR(idListFromArray(logical.get()), "BadVertexIDType", "logical");
}

// The shape does not change the pairing here: elements are taken two by two along the rows. A
// 2-by-4 array starts with {1, 2}, where the edge pair reader would start with {1, 5}. A row of
// odd length runs on into the next one, so {{1, 2, 3}, {4, 5, 6}} has {3, 4} as its second pair.
TEST_F(IdReaders, IdPairsTakeConsecutiveElementsInRowOrder) {
  struct Case {
    const char* name;
    OwnedArray array;
    Pairs pairs;
  };
  // The last two cases hold fewer than two elements and so make no pair. That is why a logical and
  // a char array give an empty result instead of a class error.
  Case cases[] = {
      {"2-by-4",
       matrixOf<std::uint32_t>({{1, 2, 3, 4}, {5, 6, 7, 8}}),
       {{1, 2}, {3, 4}, {5, 6}, {7, 8}}},
      {"N-by-2", matrixOf<std::uint32_t>({{1, 2}, {3, 4}, {5, 6}}), {{1, 2}, {3, 4}, {5, 6}}},
      {"2-by-3 continues on the next row",
       matrixOf<std::uint32_t>({{1, 2, 3}, {4, 5, 6}}),
       {{1, 2}, {3, 4}, {5, 6}}},
      {"3-by-3: the odd last element is not read",
       matrixOf<std::uint32_t>({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}),
       {{1, 2}, {3, 4}, {5, 6}, {7, 8}}},
      {"1-by-3", rowOf<std::uint32_t>({7, 8, 9}), {{7, 8}}},
      {"double, as scripts pass them", matrixOf<double>({{0, 1}, {1, 2}}), {{0, 1}, {1, 2}}},
      {"int16", matrixOf<std::int16_t>({{3, 4}}), {{3, 4}}},
      {"one logical: the class is not looked at", emptyOf(vxLOGICAL_CLASS, 1, 1), {}},
      {"empty char", charArray({0, 0}), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(idPairsFromArray(c.array.get()), c.pairs);
    // Six old pairs against at most four expected ones, so leftovers of the earlier content would
    // show.
    Pairs given = {{9, 9}, {9, 9}, {9, 9}, {9, 9}, {9, 9}, {9, 9}};
    EXPECT_EQ(&idPairsFromArray(c.array.get(), given), &given);
    EXPECT_EQ(given, c.pairs);
  }
}

TEST_F(IdReaders, IdPairsRefuseValuesThatAreNoIds) {
  // Only the second end is bad, and the error names that value alone with the bounds of all IDs.
  OwnedArray negative = matrixOf<double>({{0, -1}});
  EXPECT_GRAPH_ERROR(idPairsFromArray(negative.get()), "VertexIDOutOfRange", -1, 0, 4294967295u);
  // Two characters would make one pair, so now the class matters and the array is refused, unlike
  // the empty char array above.
  OwnedArray text = charArray({1, 2}, "ab");
  EXPECT_GRAPH_ERROR(idPairsFromArray(text.get()), "BadVertexIDType", "char");
}

}  // namespace
