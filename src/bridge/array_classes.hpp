// The class vocabulary of host arrays: the element-type table and small class predicates.
//
// The table lists every element type the library reads or writes in host arrays, with the
// host class whose arrays hold it. Traits, the runtime table and the class dispatch below are
// all generated from this one list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "vx/vx.hpp"

// X(T, class ID, element size in bytes, type name, class name, numeric)
// The type name is what iterator errors report; the class name is the host's name of the class
// (the uint32 row's "uint32" is also the type text of uint32 properties and arguments).
#define ZK_VX_ELEMENT_TYPES(X)                                    \
  X(double, vxDOUBLE_CLASS, 8, "double", "double", true)          \
  X(float, vxSINGLE_CLASS, 4, "float", "float", true)             \
  X(std::int8_t, vxINT8_CLASS, 1, "int8_t", "int8", true)         \
  X(std::uint8_t, vxUINT8_CLASS, 1, "uint8_t", "uint8", true)     \
  X(std::int16_t, vxINT16_CLASS, 2, "int16_t", "int16", true)     \
  X(std::uint16_t, vxUINT16_CLASS, 2, "uint16_t", "uint16", true) \
  X(std::int32_t, vxINT32_CLASS, 4, "int32_t", "int32", true)     \
  X(std::uint32_t, vxUINT32_CLASS, 4, "uint32_t", "uint32", true) \
  X(std::int64_t, vxINT64_CLASS, 8, "int64_t", "int64", true)     \
  X(std::uint64_t, vxUINT64_CLASS, 8, "uint64_t", "uint64", true) \
  X(bool, vxLOGICAL_CLASS, 1, "bool", "logical", false)

// The traits of one element type: vxElementType<std::uint32_t>::classId is vxUINT32_CLASS.
template <class T>
struct vxElementType;

#define ZK_VX_ELEMENT_TRAITS(T, ClassId, Size, TypeName, ClassName, Numeric) \
  template <>                                                                \
  struct vxElementType<T> {                                                  \
    using type = T;                                                          \
    static constexpr vxClassID classId = ClassId;                            \
    static constexpr std::size_t size = Size;                                \
    static constexpr const char* typeName = TypeName;                        \
    static constexpr const char* className = ClassName;                      \
    static constexpr bool numeric = Numeric;                                 \
  };                                                                         \
  static_assert(sizeof(T) == Size, "host element size of " TypeName);
ZK_VX_ELEMENT_TYPES(ZK_VX_ELEMENT_TRAITS)
#undef ZK_VX_ELEMENT_TRAITS

// A tag carrying an element type through a generic lambda: [](auto tag) { using T =
// typename decltype(tag)::type; ... }.
template <class T>
struct vxElementTag {
  using type = T;
};

// One row of the table as data, for lookups by class ID and for tests that walk the table.
struct vxElementTypeRow {
  vxClassID classId;
  std::size_t size;
  const char* typeName;
  const char* className;
  bool numeric;
};

#define ZK_VX_ELEMENT_ROW(T, ClassId, Size, TypeName, ClassName, Numeric) \
  vxElementTypeRow{ClassId, Size, TypeName, ClassName, Numeric},
inline constexpr vxElementTypeRow vxElementTypeTable[] = {ZK_VX_ELEMENT_TYPES(ZK_VX_ELEMENT_ROW)};
#undef ZK_VX_ELEMENT_ROW

// The row of a class ID; null for classes without plain elements (cell, struct, char, object).
const vxElementTypeRow* vxElementTypeOf(vxClassID classId) noexcept;

// Calls f(vxElementTag<T>{}) with the element type of the class, or otherwise() for a class that
// has no row. Every branch answers R.
template <class R, class F, class Otherwise>
R vxDispatchElementType(vxClassID classId, F&& f, Otherwise&& otherwise) {
  switch (classId) {
#define ZK_VX_ELEMENT_CASE(T, ClassId, Size, TypeName, ClassName, Numeric) \
  case ClassId:                                                            \
    return std::forward<F>(f)(vxElementTag<T>{});
    ZK_VX_ELEMENT_TYPES(ZK_VX_ELEMENT_CASE)
#undef ZK_VX_ELEMENT_CASE
    default:
      return std::forward<Otherwise>(otherwise)();
  }
}

// As vxDispatchElementType over the ten numeric classes only; logical goes to otherwise().
template <class R, class F, class Otherwise>
R vxDispatchNumericType(vxClassID classId, F&& f, Otherwise&& otherwise) {
  return vxDispatchElementType<R>(
      classId,
      [&](auto tag) -> R {
        if constexpr (vxElementType<typename decltype(tag)::type>::numeric) {
          return std::forward<F>(f)(tag);
        } else {
          return std::forward<Otherwise>(otherwise)();
        }
      },
      std::forward<Otherwise>(otherwise));
}

// --- Class predicates ---------------------------------------------------------------------------

// The class ID (a stored class above 16 resolved by the host).
inline vxClassID vxClassIdOf(const vxArray* a) { return vxGetClassID(a); }

// Exact class test: vxIsClass<vxCELL_CLASS>(a). False for a null array.
template <vxClassID C>
bool vxIsClass(const vxArray* a) {
  return a != nullptr && vxGetClassID(a) == C;
}

inline bool vxIsStructOrObject(const vxArray* a) {
  if (a == nullptr) return false;
  const vxClassID id = vxGetClassID(a);
  return id == vxSTRUCT_CLASS || id == vxOBJECT_CLASS;
}

// The numeric flag as the host stores it: set for the ten numeric classes, clear for logical
// and char.
inline bool vxIsNumericFlag(const vxArray* a) { return a != nullptr && vxIsNumeric(a); }

// int8 to uint64; false for a null array.
bool isIntegerClass(const vxArray* a);

// Non-null and at most one dimension other than 1 (1-by-0 and 1-by-1-by-5 are vectors, 0-by-0
// is not).
bool isVector(const vxArray* a);

// The host's name of a class ID ("uint32").
std::string vxClassNameString(vxClassID classId);
