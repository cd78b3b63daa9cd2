// Element storage: creation, copies, detaching and growth, and the count of live headers.
#include "storage.hpp"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <utility>

#include "class_table.hpp"
#include "cx/except.hpp"
#include "host_errors.hpp"
#include "zdyn/zdyn.hpp"

namespace vxdetail {
namespace {

// Single element blocks above this size are refused as out of memory. No array of a session
// comes near it, and refusing it here keeps an absurd request (a size computed from garbage)
// from reaching the system allocator, which under the sanitizers aborts instead of failing.
constexpr vxSize kMaxPlainBytes = vxSize(1) << 36;

vxSize checkedProduct(vxSize a, vxSize b) {
  if (a != 0 && b > std::numeric_limits<vxSize>::max() / a) throw cx::except::bad_alloc();
  return a * b;
}

void* allocatePlain(vxSize count, vxSize elementSize) {
  if (count == 0) return nullptr;
  const vxSize bytes = checkedProduct(count, elementSize);
  if (bytes > kMaxPlainBytes) throw cx::except::bad_alloc();
  void* p = std::calloc(count, elementSize);
  if (!p) throw cx::except::bad_alloc();
  return p;
}

void repointData(vxArray* a) { a->data = a->storage->plainCount ? a->storage->plain : nullptr; }

vxArray* newHeader(const vxArray& like, std::shared_ptr<Storage> storage) {
  auto* a = new vxArray_tag;
  a->storedClass = like.storedClass;
  a->numericFlag = like.numericFlag;
  a->internalForm = like.internalForm;
  try {
    a->dims = like.dims;
  } catch (...) {
    delete a;
    throw;
  }
  a->storage = std::move(storage);
  repointData(a);
  headerCreated();
  return a;
}

vxSize membersPerElement(const Storage& s) {
  return s.classId == vxSTRUCT_CLASS ? s.fieldNames.size() : 1;
}

}  // namespace

Storage::~Storage() {
  std::free(plain);
  for (vxArray* m : members) vxDestroyArray(m);
  for (DYNObject* o : objects) {
    if (o) o->release();
  }
}

std::vector<vxSize> normaliseDims(vxSize ndims, const vxSize* dims) {
  if (ndims > 0 && !dims)
    raiseHostError(HostErrorKind::NullArgument, "array creation", "no dimensions given");
  std::vector<vxSize> out(dims, dims + ndims);
  // Missing dimensions are 1, as for any array indexed with fewer subscripts than it has.
  while (out.size() < 2) out.push_back(1);
  while (out.size() > 2 && out.back() == 1) out.pop_back();
  return out;
}

vxSize elementCount(const std::vector<vxSize>& dims) {
  vxSize n = 1;
  for (vxSize d : dims) n = checkedProduct(n, d);
  return n;
}

vxArray* newArray(vxClassID classId, std::vector<vxSize> dims, std::vector<std::string> fields) {
  const vxSize n = elementCount(dims);
  auto s = std::make_shared<Storage>(classId);
  if (isPlainClass(classId)) {
    s->elementSize = plainElementSize(classId);
    s->plain = allocatePlain(n, s->elementSize);
    s->plainCount = s->plainCapacity = n;
  } else if (classId == vxCELL_CLASS) {
    s->members.assign(n, nullptr);
  } else if (classId == vxSTRUCT_CLASS) {
    s->members.assign(checkedProduct(n, fields.size()), nullptr);
    s->fieldNames = std::move(fields);
  } else if (classId == vxOBJECT_CLASS) {
    s->objects.assign(n, nullptr);
  }
  vxArray_tag like;
  like.storedClass = static_cast<std::uint8_t>(classId);
  like.numericFlag = isNumericClass(classId);
  like.dims = std::move(dims);
  return newHeader(like, std::move(s));
}

vxArray* newSharedHeader(const vxArray* a) { return newHeader(*a, a->storage); }

vxArray* deepCopy(const vxArray* a) {
  return newHeader(*a, copyStorage(*a->storage, MemberCopy::Deep));
}

std::shared_ptr<Storage> copyStorage(const Storage& s, MemberCopy memberCopy) {
  auto c = std::make_shared<Storage>(s.classId);
  c->elementSize = s.elementSize;
  if (s.plainCount) {
    c->plain = allocatePlain(s.plainCount, s.elementSize);
    std::memcpy(c->plain, s.plain, s.plainCount * s.elementSize);
  }
  c->plainCount = c->plainCapacity = s.plainCount;
  c->fieldNames = s.fieldNames;
  // Members are appended one by one so that, when a copy fails half-way, the new storage's
  // destructor destroys exactly those already made.
  c->members.reserve(s.members.size());
  for (const vxArray* m : s.members) {
    if (!m) {
      c->members.push_back(nullptr);
    } else if (memberCopy == MemberCopy::Deep) {
      c->members.push_back(deepCopy(m));
    } else {
      c->members.push_back(newSharedHeader(m));
    }
  }
  c->objects.reserve(s.objects.size());
  for (DYNObject* o : s.objects) {
    if (o) o->addRef();
    c->objects.push_back(o);
  }
  c->className = s.className;
  c->functionName = s.functionName;
  return c;
}

void detach(vxArray* a) {
  if (a->storage.use_count() <= 1) return;
  a->storage = copyStorage(*a->storage, MemberCopy::Shared);
  repointData(a);
}

void resizeElements(vxArray* a, vxSize count) {
  Storage& s = *a->storage;
  if (isPlainClass(s.classId)) {
    if (count > s.plainCapacity) {
      // Arrays grown one element at a time (result lists of callbacks) would otherwise copy
      // their elements on every step; the capacity at least doubles.
      const vxSize capacity =
          std::max(count, s.plainCapacity > kMaxPlainBytes / 2 ? count : 2 * s.plainCapacity);
      const vxSize bytes = checkedProduct(capacity, s.elementSize);
      if (bytes > kMaxPlainBytes) throw cx::except::bad_alloc();
      void* p = std::realloc(s.plain, bytes);
      if (!p) throw cx::except::bad_alloc();
      s.plain = p;
      s.plainCapacity = capacity;
    }
    if (count > s.plainCount) {
      std::memset(static_cast<char*>(s.plain) + s.plainCount * s.elementSize, 0,
                  (count - s.plainCount) * s.elementSize);
    }
    s.plainCount = count;
  } else if (s.classId == vxOBJECT_CLASS) {
    for (vxSize i = count; i < s.objects.size(); ++i) {
      if (s.objects[i]) s.objects[i]->release();
    }
    s.objects.resize(count, nullptr);
  } else if (s.classId == vxCELL_CLASS || s.classId == vxSTRUCT_CLASS) {
    const vxSize slots = checkedProduct(count, membersPerElement(s));
    for (vxSize i = slots; i < s.members.size(); ++i) vxDestroyArray(s.members[i]);
    s.members.resize(slots, nullptr);
  }
  repointData(a);
}

}  // namespace vxdetail
