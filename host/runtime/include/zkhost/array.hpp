// Owning and borrowing handles to host arrays for the host side (runtime, tests, examples).
//
// `Array` owns one vxArray and destroys it when it goes; `ArrayRef` borrows one, so that calls
// can take owned arrays, temporaries and raw pointers alike: session.call(g, "addEdge", 1,
// {uint32Scalar(0), existing, rawPointer}).
#pragma once

#include <cstddef>
#include <utility>

#include "vx/vx.hpp"

namespace zkhost {

class Array {
 public:
  Array() noexcept = default;
  // Takes ownership of a (null is allowed).
  explicit Array(vxArray* a) noexcept : array_(a) {}
  Array(Array&& other) noexcept : array_(other.release()) {}
  Array& operator=(Array&& other) noexcept {
    if (this != &other) reset(other.release());
    return *this;
  }
  Array(const Array&) = delete;
  Array& operator=(const Array&) = delete;
  ~Array() { reset(); }

  vxArray* get() const noexcept { return array_; }
  vxArray* operator->() const noexcept { return array_; }
  explicit operator bool() const noexcept { return array_ != nullptr; }
  // Hands the array over; this holder is empty afterwards.
  vxArray* release() noexcept { return std::exchange(array_, nullptr); }
  // Destroys the held array and takes ownership of a.
  void reset(vxArray* a = nullptr) noexcept {
    vxArray* old = std::exchange(array_, a);
    if (old) vxDestroyArray(old);
  }
  // A new array sharing this one's element storage (empty for an empty holder).
  Array sharedCopy() const { return Array(array_ ? vxCreateSharedDataCopy(array_) : nullptr); }
  // A new deep copy (empty for an empty holder).
  Array duplicate() const { return Array(array_ ? vxDuplicateArray(array_) : nullptr); }

 private:
  vxArray* array_ = nullptr;
};

// A borrowed array: never destroyed through this reference.
class ArrayRef {
 public:
  ArrayRef(const Array& a) noexcept : array_(a.get()) {}  // NOLINT: implicit by design
  ArrayRef(const vxArray* a) noexcept : array_(a) {}      // NOLINT: implicit by design
  ArrayRef(std::nullptr_t) noexcept {}                    // NOLINT: implicit by design
  const vxArray* get() const noexcept { return array_; }
  vxArray* mutableGet() const noexcept { return const_cast<vxArray*>(array_); }

 private:
  const vxArray* array_ = nullptr;
};

}  // namespace zkhost
