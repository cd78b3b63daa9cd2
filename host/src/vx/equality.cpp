// Value equality of arrays for tests. Floating elements compare as numbers, except that NaN
// equals NaN: a saved and reloaded value must compare equal to its source, NaNs included.
// Unset members equal only unset members. Objects are equal when they are the same object, and
// objects of a script-defined value class also when their property values are equal.
#include <cmath>
#include <cstring>
#include <type_traits>

#include "class_table.hpp"
#include "internal/value_objects.hpp"
#include "storage.hpp"
#include "vx/vx_host.hpp"

using namespace vxdetail;

namespace {

template <class T>
bool plainElementsEqual(const void* x, const void* y, vxSize n) {
  for (vxSize i = 0; i < n; ++i) {
    if constexpr (std::is_same_v<T, bool>) {
      unsigned char p;
      unsigned char q;
      std::memcpy(&p, static_cast<const unsigned char*>(x) + i, 1);
      std::memcpy(&q, static_cast<const unsigned char*>(y) + i, 1);
      if ((p != 0) != (q != 0)) return false;
    } else {
      T p;
      T q;
      std::memcpy(&p, static_cast<const char*>(x) + i * sizeof(T), sizeof(T));
      std::memcpy(&q, static_cast<const char*>(y) + i * sizeof(T), sizeof(T));
      if constexpr (std::is_floating_point_v<T>) {
        if (!(p == q || (std::isnan(p) && std::isnan(q)))) return false;
      } else if (p != q) {
        return false;
      }
    }
  }
  return true;
}

bool structsEqual(const vxArray* a, const vxArray* b, vxSize n) {
  const auto& names = a->storage->fieldNames;
  if (names.size() != b->storage->fieldNames.size()) return false;
  const vxSize fa = names.size();
  const vxSize fb = b->storage->fieldNames.size();
  for (vxSize f = 0; f < fa; ++f) {
    const int g = vxGetFieldNumber(b, names[f].c_str());
    if (g < 0) return false;
    for (vxSize e = 0; e < n; ++e) {
      if (!vxArraysEqual(a->storage->members[e * fa + f],
                         b->storage->members[e * fb + static_cast<vxSize>(g)])) {
        return false;
      }
    }
  }
  return true;
}

bool objectsEqual(const Storage& s, const Storage& t, vxSize n) {
  if (s.className != t.className) return false;
  const auto* layout = zdyndetail::valueClassLayout(s.className);
  for (vxSize i = 0; i < n; ++i) {
    const DYNObject* x = s.objects[i];
    const DYNObject* y = t.objects[i];
    if (x == y) continue;
    if (!layout || !x || !y) return false;
    for (std::size_t p = 0; p < layout->propertyNames.size(); ++p) {
      if (!vxArraysEqual(zdyndetail::valueObjectProperty(x, p),
                         zdyndetail::valueObjectProperty(y, p))) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace

bool vxArraysEqual(const vxArray* a, const vxArray* b) {
  if (!a || !b) return a == b;
  if (a == b) return true;
  const vxClassID id = vxGetClassID(a);
  if (id != vxGetClassID(b) || a->dims != b->dims) return false;
  const vxSize n = numberOfElements(a);
  const Storage& s = *a->storage;
  const Storage& t = *b->storage;
  switch (id) {
    case vxCELL_CLASS:
      for (vxSize i = 0; i < n; ++i) {
        if (!vxArraysEqual(s.members[i], t.members[i])) return false;
      }
      return true;
    case vxSTRUCT_CLASS:
      return structsEqual(a, b, n);
    case vxOBJECT_CLASS:
      return objectsEqual(s, t, n);
    case vxFUNCTION_CLASS:
      return s.functionName == t.functionName;
    default: {
      bool equal = false;
      visitPlainClass(id, [&](auto tag) {
        equal = plainElementsEqual<typename decltype(tag)::type>(a->data, b->data, n);
      });
      return equal;
    }
  }
}
