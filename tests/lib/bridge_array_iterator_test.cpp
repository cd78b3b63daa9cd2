// Walking host arrays: both orders, the end rule, the class check, the standard algorithms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <numeric>
#include <utility>
#include <vector>

#include "bridge/array_iterator.hpp"
#include "bridge_test_arrays.hpp"
#include "expect_graph_error.hpp"
#include "host_test.hpp"

namespace {

using zktest::arrayOfDims;
using zktest::emptyOf;
using zktest::matrixOf;

using Position = std::pair<vxIndex, vxIndex>;

// The positions and elements a walk visits from begin to end.
template <class It>
std::pair<std::vector<Position>, std::vector<typename It::value_type>> walk(It at, It end) {
  // The two vectors grow together, so entry k of each belongs to step k, read before the
  // increment.
  std::pair<std::vector<Position>, std::vector<typename It::value_type>> seen;
  for (; at != end; ++at) {
    seen.first.emplace_back(at.row(), at.column());
    seen.second.push_back(*at);
    // Ends a runaway walk after 101 entries, so that it fails the comparison instead of hanging
    // the test.
    if (seen.first.size() > 100) break;  // a walk that does not stop
  }
  return seen;
}

// With rowFirst true the row moves fastest and wraps into the next column; with false the column
// moves fastest. Either way the linear index is row + column * rows, the storage position, and
// that index decides equality with end.
class ArrayIteratorOrder : public zktest::HostTest {};

TEST_F(ArrayIteratorOrder, BothOrdersOverTwoByThree) {
  // m(i, j) = 10 * i + j
  OwnedArray m = matrixOf<std::uint32_t>({{0, 1, 2}, {10, 11, 12}});
  using It = vxArrayIterator<std::uint32_t>;
  using ScalarIt = vxArrayScalarIterator<std::uint32_t>;
  struct Case {
    const char* name;
    bool rowFirst;
    std::vector<Position> positions;
    std::vector<std::uint32_t> elements;
  };
  const Case cases[] = {
      {"column order",
       true,
       {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}},
       {0, 10, 1, 11, 2, 12}},
      {"row order", false, {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}}, {0, 1, 2, 10, 11, 12}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto typed = walk(It::begin(m.get(), c.rowFirst), It::end(m.get()));
    EXPECT_EQ(typed.first, c.positions);
    EXPECT_EQ(typed.second, c.elements);
    // The scalar iterator must visit the same positions; its value type equals the array's class
    // here, so the elements match as well.
    const auto scalar = walk(ScalarIt::begin(m.get(), c.rowFirst), ScalarIt::end(m.get()));
    EXPECT_EQ(scalar.first, c.positions);
    EXPECT_EQ(scalar.second, c.elements);

    auto at = It::begin(m.get(), c.rowFirst);
    std::advance(at, 6);
    EXPECT_TRUE(at == It::end(m.get()));
    // In row order a plain wrap after (1, 2) would give (2, 0), whose linear index is 2 and
    // belongs to the element at (0, 1). The last step must land on index 6 instead, or the loop
    // would never meet end.
    EXPECT_EQ(at.linearIndex(), 6u);
  }
}

TEST_F(ArrayIteratorOrder, EndPositionAndEquality) {
  OwnedArray m = matrixOf<double>({{1, 2, 3}, {4, 5, 6}});
  const auto end = vxArrayIterator<double>::end(m.get());
  // End stands one row below the last element, in the last column: 2 + 2 * 2 = 6, the element
  // count.
  EXPECT_EQ(end.row(), 2u);
  EXPECT_EQ(end.column(), 2u);
  EXPECT_TRUE(end.rowFirst());
  EXPECT_EQ(end.linearIndex(), 6u);
  // Equal by linear index even where row and column differ: the column-order step past the
  // last element is (0, 3).
  auto pastLast = vxArrayIterator<double>::begin(m.get(), true);
  std::advance(pastLast, 6);
  EXPECT_EQ(pastLast.row(), 0u);
  EXPECT_EQ(pastLast.column(), 3u);
  EXPECT_TRUE(pastLast == end);
  // Iterators over different arrays are never equal.
  OwnedArray other = matrixOf<double>({{1, 2, 3}, {4, 5, 6}});
  // Both iterators stand at index 0 over equal contents, so the array pointer is all that can make
  // them differ.
  EXPECT_TRUE(vxArrayIterator<double>::begin(m.get()) !=
              vxArrayIterator<double>::begin(other.get()));
}

TEST_F(ArrayIteratorOrder, EmptyArraysYieldNoElementsInEitherOrder) {
  // Shapes such as {3, 0} and {0, 3} keep one non-zero extent, so a begin that looked at rows or
  // columns alone would start a walk. {2, 0, 4} does the same with a third dimension.
  const std::vector<std::vector<vxSize>> shapes = {{0, 0}, {1, 0}, {0, 1},
                                                   {3, 0}, {0, 3}, {2, 0, 4}};
  for (const auto& dims : shapes) {
    SCOPED_TRACE(::testing::PrintToString(dims));
    OwnedArray a = arrayOfDims(vxUINT32_CLASS, dims);
    for (bool rowFirst : {true, false}) {
      using It = vxArrayIterator<std::uint32_t>;
      EXPECT_TRUE(It::begin(a.get(), rowFirst) == It::end(a.get()));
      EXPECT_EQ(std::distance(It::begin(a.get(), rowFirst), It::end(a.get())), 0);
      using ScalarIt = vxArrayScalarIterator<double>;
      // The value type differs from the array's class on purpose: the scalar iterator converts
      // when it reads, so comparing must work regardless.
      EXPECT_TRUE(ScalarIt::begin(a.get(), rowFirst) == ScalarIt::end(a.get()));
    }
  }
}

TEST_F(ArrayIteratorOrder, ArraysOfMoreDimensionsWalkEveryElement) {
  OwnedArray a = arrayOfDims(vxINT32_CLASS, {2, 2, 3});
  // Uses the default order. The ascending result below shows that it is column order, the order in
  // which elements are stored.
  std::iota(vxArrayIterator<std::int32_t>::begin(a.get()),
            vxArrayIterator<std::int32_t>::end(a.get()), 0);
  EXPECT_EQ(zktest::elementsOf<std::int32_t>(a.get()),
            (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  // Row order over the 2-by-6 view: row 0 holds the even linear positions.
  std::vector<std::int32_t> rowOrder(vxArrayIterator<std::int32_t>::begin(a.get(), false),
                                     vxArrayIterator<std::int32_t>::end(a.get()));
  EXPECT_EQ(rowOrder, (std::vector<std::int32_t>{0, 2, 4, 6, 8, 10, 1, 3, 5, 7, 9, 11}));
}

// --- Typed over every element type ------------------------------------------------------------

template <class T>
class ArrayIteratorTyped : public zktest::HostTest {
 protected:
  // A cast of k + 1 to bool would be true for each k and could not reveal swapped elements, so
  // bool alternates false and true. Other types get 1 to 6, which fit even the 8-bit ones.
  static T valueFor(int k) {
    if constexpr (std::is_same_v<T, bool>) {
      return k % 2 == 1;
    } else {
      return static_cast<T>(k + 1);
    }
  }
};
TYPED_TEST_SUITE(ArrayIteratorTyped, zktest::AllElementTypes);

TYPED_TEST(ArrayIteratorTyped, WritesAndReadsTheStoredElements) {
  using T = TypeParam;
  OwnedArray a = emptyOf(vxElementType<T>::classId, 2, 3);
  using It = vxArrayIterator<T>;
  int k = 0;
  // The fixture is a dependent base class, so its static member must be named through TestFixture.
  for (auto at = It::begin(a.get()); at != It::end(a.get()); ++at) *at = TestFixture::valueFor(k++);
  EXPECT_EQ(k, 6);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(zktest::elementOf<T>(a.get(), i), TestFixture::valueFor(i)) << i;
  }
  // Post-increment answers the old position.
  auto at = It::begin(a.get());
  const auto before = at++;
  EXPECT_EQ(before.linearIndex(), 0u);
  EXPECT_EQ(at.linearIndex(), 1u);
}

TYPED_TEST(ArrayIteratorTyped, RefusesArraysOfAnotherClassEvenWhenEmpty) {
  using T = TypeParam;
  // Picks a class that differs from T for each tested type: int32 when T is double, double
  // otherwise.
  const vxClassID other = std::is_same_v<T, double> ? vxINT32_CLASS : vxDOUBLE_CLASS;
  // With n = 0, begin equals end and an algorithm would never dereference, so a check made only on
  // reading would let a wrong class pass unnoticed.
  for (vxSize n : {0, 2}) {
    OwnedArray a = emptyOf(other, 1, n);
    const char* className = vxGetClassName(a.get());
    using It = vxArrayIterator<T>;
    // The expression covers both creating and comparing the iterators, so the test does not depend
    // on which of the two raises the error.
    EXPECT_GRAPH_ERROR((void)(It::begin(a.get()) == It::end(a.get())), "InternalBadIteratorType",
                       vxElementType<T>::typeName, className);
    EXPECT_GRAPH_ERROR((void)It::begin(a.get()).linearIndex(), "InternalBadIteratorType",
                       vxElementType<T>::typeName, className);
    // Dereferencing is left out for the empty array, which has no element to read.
    if (n > 0) {
      EXPECT_GRAPH_ERROR((void)*It::begin(a.get()), "InternalBadIteratorType",
                         vxElementType<T>::typeName, className);
    }
  }
}

class ArrayIteratorAlgorithms : public zktest::HostTest {};

TEST_F(ArrayIteratorAlgorithms, ServeTheStandardAlgorithms) {
  OwnedArray a = matrixOf<std::uint32_t>({{5, 7}, {6, 9}});
  using It = vxArrayIterator<std::uint32_t>;
  const auto first = It::begin(a.get());
  const auto last = It::end(a.get());

  // Storage order is 5, 6, 7, 9, so 7 is found at linear index 2, which is row 0, column 1.
  const auto found = std::find(first, last, 7u);
  ASSERT_TRUE(found != last);
  EXPECT_EQ(found.row(), 0u);
  EXPECT_EQ(found.column(), 1u);
  EXPECT_TRUE(std::find(first, last, 8u) == last);

  std::vector<std::uint64_t> doubled;
  std::transform(first, last, std::back_inserter(doubled), [](std::uint32_t v) { return 2u * v; });
  EXPECT_EQ(doubled, (std::vector<std::uint64_t>{10, 12, 14, 18}));

  std::uint32_t sum = 0;
  std::for_each(first, last, [&](std::uint32_t v) { sum += v; });
  EXPECT_EQ(sum, 27u);
  EXPECT_EQ(*std::max_element(first, last), 9u);

  const std::vector<std::uint32_t> replacement = {1, 2, 3, 4};
  // Writes through a copy of first in column order, changing the array in place; the checks that
  // follow see 1, 2, 3, 4.
  std::copy(replacement.begin(), replacement.end(), first);
  EXPECT_EQ(zktest::elementsOf<std::uint32_t>(a.get()), replacement);

  using ScalarIt = vxArrayScalarIterator<double>;
  // Reads uint32 elements as double, converting one at a time, where the typed iterator would
  // refuse the class.
  std::vector<double> asDouble(ScalarIt::begin(a.get()), ScalarIt::end(a.get()));
  EXPECT_EQ(asDouble, (std::vector<double>{1, 2, 3, 4}));
}

class ScalarIterator : public zktest::HostTest {};

TEST_F(ScalarIterator, WalksAnyClassButReadsOnlyTheConvertedOnes) {
  struct Case {
    const char* name;
    OwnedArray array;
  };
  // Single, int8 and int64 are numeric and still refused on reading, so the set of converted
  // classes is narrower than the numeric ones. The arrays have two elements each, which the
  // distance below relies on.
  Case cases[] = {
      {"char", OwnedArray(vxCreateString("ab"))}, {"logical", emptyOf(vxLOGICAL_CLASS, 1, 2)},
      {"single", emptyOf(vxSINGLE_CLASS, 1, 2)},  {"int8", emptyOf(vxINT8_CLASS, 1, 2)},
      {"int64", emptyOf(vxINT64_CLASS, 1, 2)},    {"cell", OwnedArray(vxCreateCellMatrix(1, 2))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const vxArray* a = c.array.get();
    using It = vxArrayScalarIterator<std::uint32_t>;
    EXPECT_EQ(std::distance(It::begin(a), It::end(a)), 2);  // comparisons do not check the class
    EXPECT_EQ(It::begin(a).classId(), vxGetClassID(a));
    EXPECT_GRAPH_ERROR((void)*It::begin(a), "InternalBadScalarIteratorType", vxGetClassName(a));
  }
}

TEST_F(ScalarIterator, ReadsNothingPastTheElements) {
  OwnedArray a = zktest::rowOf<std::uint32_t>({4, 5});
  using It = vxArrayScalarIterator<std::uint32_t>;
  // The class is one the iterator converts, so the bound check is what raises here. The valid
  // positions are 0 and 1.
  EXPECT_GRAPH_ERROR((void)*It::end(a.get()), "NumericMustBeScalar", 2);
  // The offset counts from the iterator's position, so 2 from begin names the same place as end.
  EXPECT_GRAPH_ERROR((void)scalarValueAt<double>(It::begin(a.get()), 2), "NumericMustBeScalar", 2);
  OwnedArray empty = emptyOf(vxDOUBLE_CLASS, 0, 0);
  // In an empty array begin already stands at the end, so even the first read must be refused.
  EXPECT_GRAPH_ERROR((void)*It::begin(empty.get()), "NumericMustBeScalar", 0);
}

}  // namespace
