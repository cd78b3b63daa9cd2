// Copies into owners, ownership taken from slots, and the block of index arrays.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "bridge/array_copies.hpp"
#include "bridge_test_arrays.hpp"
#include "host_test.hpp"
#include "vx/vx_host.hpp"

namespace {

using zktest::rowOf;

// Checks who owns a host array after it is copied, taken from a slot or held in a block. Copies
// leave the source with its owner, while taking from a raw pointer or a DYNValue moves the array
// out and nulls the slot, so that two holders never release it. HostArrayVector owns a run of
// uint64 scalars whose values are set before each subscripted host call. Its release behaviour is
// measured through the host's count of live arrays.
class ArrayCopies : public zktest::HostTest {};

TEST_F(ArrayCopies, CopiesOfNoArrayAreEmptyOwners) {
  EXPECT_FALSE(deepCopyArray(nullptr));
  EXPECT_FALSE(sharedCopyArray(nullptr));
}

TEST_F(ArrayCopies, DeepCopiesOwnTheirDataSharedCopiesShareIt) {
  OwnedArray source = rowOf<double>({1, 2, 3});
  OwnedArray deep = deepCopyArray(source.get());
  OwnedArray shared = sharedCopyArray(source.get());
  ASSERT_TRUE(deep);
  ASSERT_TRUE(shared);
  EXPECT_TRUE(vxArraysEqual(deep.get(), source.get()));
  EXPECT_TRUE(vxArraysEqual(shared.get(), source.get()));
  // Equal contents cannot tell the two kinds of copy apart; whether the data block is shared can.
  EXPECT_FALSE(vxSharesData(deep.get(), source.get()));
  EXPECT_TRUE(vxSharesData(shared.get(), source.get()));
  source.reset();  // the copies outlive their source
  EXPECT_EQ(zktest::elementsOf<double>(shared.get()), (std::vector<double>{1, 2, 3}));
}

TEST_F(ArrayCopies, TakingOwnershipEmptiesTheSlot) {
  vxArray* slot = vxCreateDoubleScalar(4);
  // Remembers the address, because the slot is nulled by the call and could not be compared
  // afterwards.
  vxArray* const original = slot;
  OwnedArray owner = takeArrayOwnership(slot);
  EXPECT_EQ(slot, nullptr);
  EXPECT_EQ(owner.get(), original);

  DYNValue value = DYNValue::fromArray(vxCreateDoubleScalar(5));
  vxArray* const held = value.array();
  OwnedArray fromValue = takeArrayOwnership(value);
  EXPECT_EQ(value.array(), nullptr);
  EXPECT_EQ(fromValue.get(), held);

  // A null slot is valid input and gives an empty owner.
  vxArray* none = nullptr;
  EXPECT_FALSE(takeArrayOwnership(none));
}

TEST_F(ArrayCopies, Uint64Scalar) {
  OwnedArray a = makeUint64Scalar();
  ASSERT_TRUE(a);
  EXPECT_EQ(vxGetClassID(a.get()), vxUINT64_CLASS);
  EXPECT_TRUE(vxIsScalar(a.get()));
}

class HostArrayVectorTest : public zktest::HostTest {};

TEST_F(HostArrayVectorTest, HoldsIndexArraysForSubscriptedAccess) {
  OwnedArray data = rowOf<double>({10, 20, 30});
  HostArrayVector index(1);
  ASSERT_EQ(index.size(), 1u);
  EXPECT_EQ(vxGetClassID(index[0]), vxUINT64_CLASS);
  EXPECT_TRUE(vxIsScalar(index[0]));
  for (std::uint64_t k = 1; k <= 3; ++k) {
    // The two numbers count differently: the position in the block starts at 0, while the
    // subscript handed to the host starts at 1. Subscript 2 therefore reads 20.
    index.setIndex(0, k);
    OwnedArray element(vxSubscriptedReference(data.get(), 1, index.data()));
    ASSERT_TRUE(element);
    EXPECT_EQ(zktest::elementOf<double>(element.get(), 0), 10.0 * static_cast<double>(k));
  }
  OwnedArray value(vxCreateDoubleScalar(40));
  // Subscript 4 lies one past the three elements, so the assignment grows the row to four instead
  // of failing.
  index.setIndex(0, 4);
  vxSubscriptedAssignment(data.get(), 1, index.data(), value.get());
  EXPECT_EQ(zktest::elementsOf<double>(data.get()), (std::vector<double>{10, 20, 30, 40}));
}

TEST_F(HostArrayVectorTest, ClearMoveAndDestructionReleaseEveryArray) {
  // Everything below is measured against this baseline, so arrays that already exist do not
  // matter.
  const std::size_t before = vxLiveArrayCount();
  {
    HostArrayVector block(3);
    EXPECT_EQ(vxLiveArrayCount(), before + 3);
    HostArrayVector moved(std::move(block));
    EXPECT_EQ(moved.size(), 3u);
    EXPECT_EQ(block.size(), 0u);  // NOLINT: a moved-from block is empty
    HostArrayVector other(2);
    // Five arrays are live before this line, three in moved and two in other; afterwards the count
    // must be back at three.
    other = std::move(moved);  // destroys other's two arrays
    EXPECT_EQ(vxLiveArrayCount(), before + 3);
    other.clear();
    EXPECT_EQ(other.size(), 0u);
    EXPECT_EQ(vxLiveArrayCount(), before);
    HostArrayVector none(0);
    EXPECT_EQ(none.size(), 0u);
    // Deliberately not cleared, so its destructor alone has to bring the count back to the
    // baseline after the block.
    HostArrayVector kept(2);
  }
  EXPECT_EQ(vxLiveArrayCount(), before);
}

}  // namespace
