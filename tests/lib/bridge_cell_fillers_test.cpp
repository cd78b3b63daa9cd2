// Cell fillers: the bound check of each instance, ownership of what they store, and the
// output iterator over them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "bridge/array_builders.hpp"
#include "bridge/array_fillers.hpp"
#include "bridge_test_arrays.hpp"
#include "expect_graph_error.hpp"
#include "host_test.hpp"
#include "vx/vx_host.hpp"

namespace {

// Stores arrays into the cells of a host cell array one after another and checks the bound, the
// ownership and the error of each filler type. A filler keeps the next index itself; a store puts
// a shared-data copy in the cell and gives up the share it was passed, so caller and cell array
// never own the same array. A refused store leaves index and cells as they were.
// CellArrayOutputIterator puts the same filler behind standard algorithms, and progress is read
// from the filler afterwards.
class CellFillers : public zktest::HostTest {
 protected:
  // Two stores fit a 2-element cell array; the third raises the instance's error (2, 2).
  template <class Filler>
  void expectOverflowAtTheThirdStore(const char* errorId) {
    SCOPED_TRACE(errorId);
    OwnedArray cell(vxCreateCellMatrix(2, 1));
    Filler fill(cell.get());
    fill(shareArray(vxCreateDoubleScalar(1)));
    fill(shareArray(vxCreateDoubleScalar(2)));
    EXPECT_EQ(fill.nextIndex(), 2u);
    EXPECT_GRAPH_ERROR(fill(shareArray(vxCreateDoubleScalar(3))), errorId, 2, 2);
    EXPECT_EQ(fill.nextIndex(), 2u);
    EXPECT_EQ(zktest::elementOf<double>(vxGetCell(cell.get(), 1), 0), 2.0);
  }
};

TEST_F(CellFillers, EachInstanceOverflowsWithItsOwnError) {
  // The instances share their behaviour and differ in the error ID, which tells a caller which
  // kind of list did not fit.
  expectOverflowAtTheThirdStore<VertexCellFiller>("InternalBadVertexListSize");
  expectOverflowAtTheThirdStore<EdgeCellFiller>("InternalBadEdgeListSize");
  expectOverflowAtTheThirdStore<EventNameCellFiller>("InternalBadEventNameSize");
}

TEST_F(CellFillers, AnEmptyCellArrayHasNoRoom) {
  OwnedArray cell(vxCreateCellMatrix(1, 0));
  EdgeCellFiller fill(cell.get());
  // Index 0 is already out of range with no cells, so the very first store raises, with 0 for both
  // arguments.
  EXPECT_GRAPH_ERROR(fill(shareArray(vxCreateDoubleScalar(1))), "InternalBadEdgeListSize", 0, 0);
}

TEST_F(CellFillers, StoresASharedDataCopyAndDropsItsShare) {
  OwnedArray cell(vxCreateCellMatrix(1, 2));
  VertexCellFiller fill(cell.get());
  SharedArray kept = shareArray(vxCreateDoubleScalar(5));
  fill(kept);
  EXPECT_EQ(kept.use_count(), 1);  // the filler's share is gone
  const vxArray* stored = vxGetCell(cell.get(), 0);
  ASSERT_NE(stored, nullptr);
  // The cell holds a different array over the same data. Storing kept itself would give it two
  // owners, the cell array and the shared pointer.
  EXPECT_NE(stored, kept.get());
  EXPECT_TRUE(vxSharesData(stored, kept.get()));

  const std::size_t before = vxLiveArrayCount();
  fill(shareArray(vxCreateDoubleScalar(6)));  // the only share: destroyed, its copy stays
  // Creating the scalar adds one and its copy another, and destroying the original takes one away,
  // which leaves one more than before.
  EXPECT_EQ(vxLiveArrayCount(), before + 1);
  EXPECT_EQ(zktest::elementOf<double>(vxGetCell(cell.get(), 1), 0), 6.0);
}

TEST_F(CellFillers, NoValueLeavesTheCellEmptyAndTakesItsPlace) {
  OwnedArray cell(vxCreateCellMatrix(1, 2));
  EdgeCellFiller fill(cell.get());
  // The index advances without a stored array, so later values still land in the cell that matches
  // their position in the input.
  fill(SharedArray());
  fill(shareArray(vxCreateDoubleScalar(1)));
  EXPECT_EQ(vxGetCell(cell.get(), 0), nullptr);
  EXPECT_NE(vxGetCell(cell.get(), 1), nullptr);
}

TEST_F(CellFillers, NoCellArrayRaisesInternalNullPtr) {
  // Creating a filler over null is accepted; the error comes with the first store.
  EdgeCellFiller fill(nullptr);
  EXPECT_GRAPH_ERROR(fill(shareArray(vxCreateDoubleScalar(1))), "InternalNullPtr",
                     "cell_array_filler::operator()", "array to fill");
}

TEST_F(CellFillers, OutputIteratorConsumesEveryArrayItIsGiven) {
  // One uint32 column per result list, as a traversal from several starts answers.
  const std::vector<std::list<std::uint32_t>> results = {{0, 1, 2}, {}, {4}};
  OwnedArray cell(vxCreateCellMatrix(3, 1));
  VertexCellFiller fill(cell.get());
  // std::transform takes the output iterator by value. The stores still count in fill, because the
  // iterator works on the caller's filler and keeps no index of its own.
  std::transform(results.begin(), results.end(), CellArrayOutputIterator<VertexCellFiller>(fill),
                 [](const std::list<std::uint32_t>& ids) { return toUint32Matrix(ids); });
  EXPECT_EQ(fill.nextIndex(), 3u);
  EXPECT_EQ(zktest::elementsOf<std::uint32_t>(vxGetCell(cell.get(), 0)),
            (std::vector<std::uint32_t>{0, 1, 2}));
  // An empty result list gives an array with no elements, unlike an empty SharedArray, which
  // leaves the cell null.
  EXPECT_EQ(vxGetNumberOfElements(vxGetCell(cell.get(), 1)), 0u);
  EXPECT_EQ(zktest::elementsOf<std::uint32_t>(vxGetCell(cell.get(), 2)),
            (std::vector<std::uint32_t>{4}));

  // Raw arrays and shared ones are taken the same way; an overflow still frees the array.
  OwnedArray small(vxCreateCellMatrix(1, 1));
  EdgeCellFiller edges(small.get());
  CellArrayOutputIterator<EdgeCellFiller> out(edges);
  *out++ = vxCreateDoubleScalar(1);
  EXPECT_GRAPH_ERROR(*out = vxCreateDoubleScalar(2), "InternalBadEdgeListSize", 1, 1);
  // The refused store before this one did not advance the index, so the arguments are 1 and 1
  // again.
  EXPECT_GRAPH_ERROR(*out = shareArray(vxCreateDoubleScalar(3)), "InternalBadEdgeListSize", 1, 1);
}

}  // namespace
