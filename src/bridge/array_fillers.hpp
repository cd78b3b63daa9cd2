// Filling host object arrays and cell arrays element by element, with a bound check against
// the array's size, and wrapping native objects as host objects.
//
// Each filler exists once per overflow error, the error raised when it has no room left
// (next index, element count). Native objects handed to an object filler or to makeObjectArray
// belong to them from the call on: once attached to a host object the object owns it (the
// host destroys it through the class info), and one that a failure leaves unattached is
// destroyed before the failure goes on.
#pragma once

#include <cstddef>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

#include "bridge/array_holders.hpp"
#include "bridge/raise_message.hpp"
#include "vx/vx.hpp"
#include "zdyn/zdyn.hpp"

// The overflow errors of each filler kind; the fillers are instantiated for these only.
#define ZK_OBJECT_FILLER_ERRORS(X) \
  X(InternalBadVertexListSize)     \
  X(InternalBadEdgeListSize)
#define ZK_CELL_FILLER_ERRORS(X) \
  X(InternalBadVertexListSize)   \
  X(InternalBadEdgeListSize)     \
  X(InternalBadEventNameSize)

// Stores new host objects of one class into an object array, from index 0 on.
template <class OverflowError>
class zdyn_array_filler {
 public:
  zdyn_array_filler(vxArray* array, DYNClass* cls) noexcept : array_(array), class_(cls) {}

  // Makes a new object of the class, attaches the native object to it under the class's name
  // ID and stores it at the next index. Errors: no array InternalNullPtr(
  // "zdyn_array_filler::operator()", "array to fill"); no class the same with "ZDYN class"; no
  // room OverflowError(next index, element count). A native object refused before the attach is
  // handed to the class info to destroy; without a class nothing can, and it stays the caller's.
  void operator()(void* native);

  vxIndex nextIndex() const noexcept { return next_; }
  vxArray* array() const noexcept { return array_; }

 private:
  vxArray* array_;
  DYNClass* class_;
  vxIndex next_ = 0;
};

// Stores shared-data copies of host arrays into the cells of a cell array, from index 0 on.
template <class OverflowError>
class cell_array_filler {
 public:
  explicit cell_array_filler(vxArray* cell) noexcept : cell_(cell) {}

  // Stores a shared-data copy of value at the next index and drops this share of value (the
  // last share destroys it). A null value leaves that cell empty and still takes its place.
  // Errors: no cell array InternalNullPtr("cell_array_filler::operator()", "array to fill"); no
  // room OverflowError(next index, element count).
  void operator()(SharedArray value);

  vxIndex nextIndex() const noexcept { return next_; }
  vxArray* array() const noexcept { return cell_; }

 private:
  vxArray* cell_;
  vxIndex next_ = 0;
};

#define ZK_FILLER_EXTERN_OBJECT(Error) \
  extern template class zdyn_array_filler<ZELKOR::graphs::Error>;
#define ZK_FILLER_EXTERN_CELL(Error) extern template class cell_array_filler<ZELKOR::graphs::Error>;
ZK_OBJECT_FILLER_ERRORS(ZK_FILLER_EXTERN_OBJECT)
ZK_CELL_FILLER_ERRORS(ZK_FILLER_EXTERN_CELL)
#undef ZK_FILLER_EXTERN_OBJECT
#undef ZK_FILLER_EXTERN_CELL

using VertexObjectFiller = zdyn_array_filler<ZELKOR::graphs::InternalBadVertexListSize>;
using EdgeObjectFiller = zdyn_array_filler<ZELKOR::graphs::InternalBadEdgeListSize>;
using VertexCellFiller = cell_array_filler<ZELKOR::graphs::InternalBadVertexListSize>;
using EdgeCellFiller = cell_array_filler<ZELKOR::graphs::InternalBadEdgeListSize>;
using EventNameCellFiller = cell_array_filler<ZELKOR::graphs::InternalBadEventNameSize>;

// An output iterator over a cell filler (kept by the caller): every host array assigned to it
// goes to the filler, which owns it from then on, so std::copy and std::transform into it
// consume the arrays they deliver.
template <class Filler>
class CellArrayOutputIterator {
 public:
  using iterator_category = std::output_iterator_tag;
  using value_type = void;
  using difference_type = std::ptrdiff_t;
  using pointer = void;
  using reference = void;

  explicit CellArrayOutputIterator(Filler& filler) noexcept : filler_(&filler) {}

  CellArrayOutputIterator& operator=(vxArray* a) {
    (*filler_)(shareArray(a));
    return *this;
  }
  CellArrayOutputIterator& operator=(OwnedArray&& a) {
    (*filler_)(shareArray(a.release()));  // the shared owner destroys it even if it fails
    return *this;
  }
  CellArrayOutputIterator& operator=(SharedArray a) {
    (*filler_)(std::move(a));
    return *this;
  }
  CellArrayOutputIterator& operator*() noexcept { return *this; }
  CellArrayOutputIterator& operator++() noexcept { return *this; }
  CellArrayOutputIterator operator++(int) noexcept { return *this; }

 private:
  Filler* filler_;
};

// --- Object arrays ----------------------------------------------------------------------------

namespace zkbridge {
// The class of a full class name; raises InternalNullPtr("makeObjectArray", "ZDYN class") when
// the host knows none.
DYNClass* requireClass(const char* className);
// Hands a native object that no host object holds to its class info to destroy.
void destroyUnattached(DYNClass* cls, void* native) noexcept;
}  // namespace zkbridge

// A new 1-by-N object array of the class named className (the full name), element k holding a
// new object over natives[k], filled by Filler. No natives give the 1-by-0 array. Takes every
// native object (see the top of this file); an unknown class name raises InternalNullPtr(
// "makeObjectArray", "ZDYN class") and deletes them.
template <class Filler, class Native>
OwnedArray makeObjectArrayFilledBy(const char* className, const std::vector<Native*>& natives) {
  static_assert(!std::is_void_v<Native>, "native objects of a known type");
  // natives[handed..] are still ours: destroyed when a failure leaves them behind.
  struct Leftovers {
    const std::vector<Native*>& natives;
    DYNClass* cls = nullptr;
    std::size_t handed = 0;
    ~Leftovers() {
      for (std::size_t i = handed; i < natives.size(); ++i) {
        if (cls) {
          zkbridge::destroyUnattached(cls, natives[i]);
        } else {
          delete natives[i];
        }
      }
    }
  } leftovers{natives};

  leftovers.cls = zkbridge::requireClass(className);
  OwnedArray array(omCreateZDYNMatrix(1, natives.size(), leftovers.cls->getNameID()));
  Filler fill(array.get(), leftovers.cls);
  while (leftovers.handed < natives.size()) fill(natives[leftovers.handed++]);
  return array;
}

// The Vertex variant (overflow InternalBadVertexListSize) and the Edge variant
// (InternalBadEdgeListSize).
template <class Native>
OwnedArray makeObjectArray(const char* className, const std::vector<Native*>& natives) {
  return makeObjectArrayFilledBy<VertexObjectFiller>(className, natives);
}
template <class Native>
OwnedArray makeEdgeObjectArray(const char* className, const std::vector<Native*>& natives) {
  return makeObjectArrayFilledBy<EdgeObjectFiller>(className, natives);
}
// Without natives: the 1-by-0 object array of the class.
OwnedArray makeObjectArray(const char* className);

// A new 1-by-1 object array of the class nameId holding object, with native attached to the
// object under nameId first (so the object owns it whatever follows).
OwnedArray wrapElementObject(void* native, const DYNInterfacePtr& object, const DYNNameID& nameId);

// The native object that element index of an object array holds under its own class's name ID;
// null for an element without an object or without native data.
void* objectArrayElement(const vxArray* array, vxIndex index);
template <class Native>
Native* objectArrayElementAs(const vxArray* array, vxIndex index) {
  return static_cast<Native*>(objectArrayElement(array, index));
}
