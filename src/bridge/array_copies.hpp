// Copies of host arrays and ownership taken from slots, each answered in an owning holder; and
// HostArrayVector, the block of 1-by-1 uint64 index arrays for subscripted access.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "bridge/array_holders.hpp"
#include "vx/vx.hpp"
#include "zdyn/zdyn.hpp"

// A deep copy / a shared-data copy of a; an empty owner for a null a. A copy that fails for a
// non-null a throws cx::except::bad_alloc.
OwnedArray deepCopyArray(const vxArray* a);
OwnedArray sharedCopyArray(const vxArray* a);

// The array of a slot, now owned by the answer; the slot is set to null.
OwnedArray takeArrayOwnership(vxArray*& slot);
OwnedArray takeArrayOwnership(DYNValue& slot);

// A new 1-by-1 uint64 array.
OwnedArray makeUint64Scalar();

// N new 1-by-1 uint64 arrays in one contiguous block, the form the host's subscripted
// reference and assignment take their index arguments in:
//
//   HostArrayVector index(1);
//   index.setIndex(0, k + 1);  // 1-based
//   OwnedArray element(vxSubscriptedReference(data, 1, index.data()));
class HostArrayVector {
 public:
  HostArrayVector() = default;
  explicit HostArrayVector(std::size_t count);
  ~HostArrayVector() { clear(); }
  HostArrayVector(HostArrayVector&& other) noexcept;
  HostArrayVector& operator=(HostArrayVector&& other) noexcept;
  HostArrayVector(const HostArrayVector&) = delete;
  HostArrayVector& operator=(const HostArrayVector&) = delete;

  // Destroys every array; the count becomes 0.
  void clear() noexcept;

  std::size_t size() const noexcept { return arrays_.size(); }
  vxArray* const* data() const noexcept { return arrays_.data(); }
  vxArray* operator[](std::size_t i) const { return arrays_[i]; }
  // Writes the value into the single element of array i.
  void setIndex(std::size_t i, std::uint64_t value);

 private:
  std::vector<vxArray*> arrays_;
};
