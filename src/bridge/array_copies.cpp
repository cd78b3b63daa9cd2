#include "bridge/array_copies.hpp"

#include <cstring>
#include <utility>

#include "cx/except.hpp"

namespace {

OwnedArray copyOrThrow(const vxArray* a, vxArray* (*copy)(const vxArray*)) {
  if (a == nullptr) return OwnedArray();
  OwnedArray result(copy(a));
  if (!result) throw cx::except::bad_alloc();
  return result;
}

}  // namespace

OwnedArray deepCopyArray(const vxArray* a) { return copyOrThrow(a, &matrix::detail::deep_copy); }

OwnedArray sharedCopyArray(const vxArray* a) {
  return copyOrThrow(a, &matrix::detail::shared_copy);
}

OwnedArray takeArrayOwnership(vxArray*& slot) {
  OwnedArray owner = matrix::from_zelkor(slot);
  slot = nullptr;
  return owner;
}

OwnedArray takeArrayOwnership(DYNValue& slot) {
  OwnedArray owner = matrix::from_zelkor(slot.array());
  slot = DYNValue();
  return owner;
}

OwnedArray makeUint64Scalar() {
  OwnedArray a(vxCreateNumericMatrix(1, 1, vxUINT64_CLASS, vxREAL));
  if (!a) throw cx::except::bad_alloc();
  return a;
}

HostArrayVector::HostArrayVector(std::size_t count) {
  // Made in holders first, so that a failure part way destroys the arrays made before it.
  std::vector<OwnedArray> made;
  made.reserve(count);
  for (std::size_t i = 0; i < count; ++i) made.push_back(makeUint64Scalar());
  arrays_.reserve(count);
  for (OwnedArray& a : made) arrays_.push_back(a.release());
}

HostArrayVector::HostArrayVector(HostArrayVector&& other) noexcept
    : arrays_(std::move(other.arrays_)) {
  other.arrays_.clear();
}

HostArrayVector& HostArrayVector::operator=(HostArrayVector&& other) noexcept {
  if (this != &other) {
    clear();
    arrays_ = std::move(other.arrays_);
    other.arrays_.clear();
  }
  return *this;
}

void HostArrayVector::clear() noexcept {
  for (vxArray* a : arrays_) vxDestroyArray(a);
  arrays_.clear();
  arrays_.shrink_to_fit();
}

void HostArrayVector::setIndex(std::size_t i, std::uint64_t value) {
  std::memcpy(vxGetData(arrays_.at(i)), &value, sizeof value);
}
