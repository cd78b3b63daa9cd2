// New arrays from ID lists, pairs and logical answers; strings into cells; text pointers.
#include <gtest/gtest.h>

#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "bridge/array_builders.hpp"
#include "bridge_test_arrays.hpp"
#include "expect_graph_error.hpp"
#include "host_test.hpp"
#include "vx/vx_host.hpp"

namespace {

using zktest::elementsOf;

// Turns C++ containers into new host arrays and checks class, shape and element order of the
// results. Lists and logical answers become one column, pairs become rows of two, and empty input
// keeps the column count with zero rows. Strings take the other two routes: through a filler that
// stores them in consecutive cells of an existing array, or as borrowed text pointers for host
// calls that want field names. The fixture supplies the host environment, and OwnedArray releases
// what the tests create.
class ArrayBuilders : public zktest::HostTest {};

// ASSERT_NE returns from the function it stands in, so a null array ends this helper before the
// host queries, while the calling test goes on.
void expectShape(const vxArray* a, vxClassID classId, vxSize rows, vxSize columns) {
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(vxGetClassID(a), classId);
  EXPECT_EQ(vxGetNumberOfDimensions(a), 2u);
  EXPECT_EQ(vxGetM(a), rows);
  EXPECT_EQ(vxGetN(a), columns);
}

TEST_F(ArrayBuilders, IdListsBecomeUint32Columns) {
  const std::list<std::uint32_t> ids = {4, 0, 4294967295u};
  OwnedArray a = toUint32Matrix(ids);
  expectShape(a.get(), vxUINT32_CLASS, 3, 1);
  EXPECT_EQ(elementsOf<std::uint32_t>(a.get()), (std::vector<std::uint32_t>{4, 0, 4294967295u}));
  // An empty list still has to give a typed 0-by-1 column, not 0-by-0, so callers can rely on one
  // column.
  OwnedArray empty = toUint32Matrix(std::list<std::uint32_t>());
  expectShape(empty.get(), vxUINT32_CLASS, 0, 1);
}

TEST_F(ArrayBuilders, PairsBecomeUint32RowsOfTwo) {
  OwnedArray a =
      toUint32Matrix(std::vector<std::pair<std::uint32_t, std::uint32_t>>{{3, 4}, {5, 6}});
  expectShape(a.get(), vxUINT32_CLASS, 2, 2);
  // [3 4; 5 6] in column order
  EXPECT_EQ(elementsOf<std::uint32_t>(a.get()), (std::vector<std::uint32_t>{3, 5, 4, 6}));
  // With three rows the second column starts at linear position 3, so the row count sets the
  // stride: the pair {3, 4} lands at positions 1 and 4.
  OwnedArray three =
      toUint32Matrix(std::vector<std::pair<std::uint32_t, std::uint32_t>>{{1, 2}, {3, 4}, {5, 6}});
  expectShape(three.get(), vxUINT32_CLASS, 3, 2);
  EXPECT_EQ(elementsOf<std::uint32_t>(three.get()), (std::vector<std::uint32_t>{1, 3, 5, 2, 4, 6}));
  OwnedArray empty = toUint32Matrix(std::vector<std::pair<std::uint32_t, std::uint32_t>>());
  expectShape(empty.get(), vxUINT32_CLASS, 0, 2);
}

TEST_F(ArrayBuilders, LogicalAnswersBecomeALogicalColumn) {
  OwnedArray a = toLogicalMatrix({true, false, true});
  expectShape(a.get(), vxLOGICAL_CLASS, 3, 1);
  EXPECT_EQ(elementsOf<bool>(a.get()), (std::vector<bool>{true, false, true}));
  OwnedArray empty = toLogicalMatrix({});
  expectShape(empty.get(), vxLOGICAL_CLASS, 0, 1);
}

TEST_F(ArrayBuilders, StringsGoIntoConsecutiveCells) {
  OwnedArray cell(vxCreateCellMatrix(1, 3));
  const std::vector<std::string> names = {"DiscoverVertex", "", "FinishVertex"};
  EventNameCellFiller filler(cell.get());
  EventNameCellFiller& answered = stringsToCells(names.begin(), names.end(), filler);
  // The answer is a reference to the caller's own filler, not a copy, so the count read below from
  // filler includes these stores.
  EXPECT_EQ(&answered, &filler);
  EXPECT_EQ(filler.nextIndex(), 3u);
  for (vxIndex k = 0; k < 3; ++k) {
    const vxArray* text = vxGetCell(cell.get(), k);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(vxGetClassID(text), vxCHAR_CLASS);
    // The empty name in the middle must also arrive as a char array with one row, not as an empty
    // cell.
    EXPECT_EQ(vxGetM(text), 1u);
    const std::vector<char> chars = elementsOf<char>(text);
    EXPECT_EQ(std::string(chars.begin(), chars.end()), names[k]);
  }
}

TEST_F(ArrayBuilders, StringsBeyondTheCellsRaiseTheFillersOverflow) {
  OwnedArray cell(vxCreateCellMatrix(1, 2));
  const std::vector<std::string> names = {"a", "b", "c"};
  EventNameCellFiller filler(cell.get());
  // "a" and "b" take cells 0 and 1; "c" would need index 2 in an array of 2 cells, which gives the
  // two arguments.
  EXPECT_GRAPH_ERROR(stringsToCells(names.begin(), names.end(), filler), "InternalBadEventNameSize",
                     2, 2);
  EXPECT_NE(vxGetCell(cell.get(), 1), nullptr);  // what was stored stays
}

TEST_F(ArrayBuilders, TextPointersOfStrings) {
  const std::vector<std::string> names = {"props", "vdata", "edata"};
  const std::vector<const char*> texts = toCStrings(names);
  ASSERT_EQ(texts.size(), 3u);
  // EXPECT_EQ on const char* compares addresses, not text. The pointers lead into the strings
  // themselves, so names must outlive texts and stay unmodified while they are in use.
  for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(texts[i], names[i].c_str());
  EXPECT_EQ(cStrLambda(names[1]), names[1].c_str());
  EXPECT_TRUE(toCStrings(names.begin(), names.begin()).empty());

  // What they are for: field names of a new struct array.
  const vxSize dims[] = {1, 1};
  // texts is const, so data() yields const char* const*; the cast drops that inner const to fit
  // the host's parameter type.
  OwnedArray s(vxCreateStructArray(2, dims, static_cast<int>(texts.size()),
                                   const_cast<const char**>(texts.data())));
  ASSERT_TRUE(s);
  // Field numbers count from zero, so the third name answers 2. This also shows that the order of
  // the names was kept.
  EXPECT_EQ(vxGetFieldNumber(s.get(), "edata"), 2);
}

}  // namespace
