// Element storage of a host array, shared by the headers of shared-data copies.
//
// A header (vxArray_tag) carries the class, the dimensions, the form flag and a pointer to the
// first plain element; the storage carries the elements themselves. Which members are in use
// depends on the class: plain bytes for logical, char and numeric arrays; owned member arrays
// for cells and structs (structs keep them element by element, field within element); counted
// object references for object arrays; the function name for function handles. The storage
// destroys its members and drops its references when the last header sharing it goes.
#pragma once

#include <memory>
#include <new>
#include <string>
#include <vector>

#include "vx/vx.hpp"

class DYNObject;

namespace vxdetail {

struct Storage {
  explicit Storage(vxClassID id) : classId(id) {}
  ~Storage();
  Storage(const Storage&) = delete;
  Storage& operator=(const Storage&) = delete;

  vxClassID classId;

  // Plain classes: `plainCount` elements of `elementSize` bytes, zero-filled on creation, in a
  // block with room for `plainCapacity` elements.
  void* plain = nullptr;
  vxSize plainCount = 0;
  vxSize plainCapacity = 0;
  vxSize elementSize = 0;

  // Cells (one slot per element) and structs (element * fieldNames.size() + field); owned.
  std::vector<vxArray*> members;
  std::vector<std::string> fieldNames;

  // Object arrays: one counted reference (or null) per element, and the full class name.
  std::vector<DYNObject*> objects;
  std::string className;

  // Function handles: the host function named.
  std::string functionName;
};

// How a storage copy treats member arrays.
enum class MemberCopy { Deep, Shared };

// A new header over new storage of a class, dims normalised (at least two, trailing
// singletons beyond the second dropped). Plain classes get zero-filled elements. Throws
// std::bad_alloc when the size overflows or memory runs out.
// Structs get the given field names (checked by the caller), every field of every element unset.
vxArray* newArray(vxClassID classId, std::vector<vxSize> dims,
                  std::vector<std::string> fields = {});
// A new header sharing a's storage.
vxArray* newSharedHeader(const vxArray* a);
// A new header over a deep copy of a's storage (members copied deeply). Throws std::bad_alloc.
vxArray* deepCopy(const vxArray* a);
// A copy of storage: plain bytes copied, members copied as asked, object references taken.
std::shared_ptr<Storage> copyStorage(const Storage& s, MemberCopy members);
// Gives a its own storage when other headers share it (before any change through the API).
void detach(vxArray* a);
// Resizes the element storage of a to count elements (new ones zero or unset) and re-points
// a->data; the caller has detached a and sets its dims.
void resizeElements(vxArray* a, vxSize count);

// Bookkeeping of live headers: every header made by the library is counted until
// vxDestroyArray deletes it.
void headerCreated() noexcept;
void headerDestroyed() noexcept;

// Dimensions as kept by the library; throws a host error for a null dims pointer.
std::vector<vxSize> normaliseDims(vxSize ndims, const vxSize* dims);
// Product of the dimensions; throws std::bad_alloc when it does not fit a vxSize.
vxSize elementCount(const std::vector<vxSize>& dims);

inline vxSize numberOfElements(const vxArray* a) {
  vxSize n = 1;
  for (vxSize d : a->dims) n *= d;
  return n;
}

// The class of an array as stored (the header's class, or the storage's for the classes
// above 16).
inline vxClassID classOf(const vxArray* a) { return vxGetClassID(a); }

// Answers the result of f(), or null when f runs out of memory.
template <class F>
vxArray* nullOnBadAlloc(F&& f) {
  try {
    return f();
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

}  // namespace vxdetail
