// The classes whose elements the array library stores as plain bytes, written once: the
// class names, element sizes, the numeric flag and every per-class dispatch come from here.
#pragma once

#include <cstdint>

#include "vx/vx.hpp"

// X(class ID, C++ element type, class name, numeric flag)
#define VX_PLAIN_CLASSES(X)                        \
  X(vxLOGICAL_CLASS, bool, "logical", false)       \
  X(vxCHAR_CLASS, char, "char", false)             \
  X(vxDOUBLE_CLASS, double, "double", true)        \
  X(vxSINGLE_CLASS, float, "single", true)         \
  X(vxINT8_CLASS, std::int8_t, "int8", true)       \
  X(vxUINT8_CLASS, std::uint8_t, "uint8", true)    \
  X(vxINT16_CLASS, std::int16_t, "int16", true)    \
  X(vxUINT16_CLASS, std::uint16_t, "uint16", true) \
  X(vxINT32_CLASS, std::int32_t, "int32", true)    \
  X(vxUINT32_CLASS, std::uint32_t, "uint32", true) \
  X(vxINT64_CLASS, std::int64_t, "int64", true)    \
  X(vxUINT64_CLASS, std::uint64_t, "uint64", true)

namespace vxdetail {

template <class T>
struct TypeTag {
  using type = T;
};

// True for logical, char and the ten numeric classes.
bool isPlainClass(vxClassID classId) noexcept;
bool isNumericClass(vxClassID classId) noexcept;
// Bytes per element of a plain class; 0 for any other class.
vxSize plainElementSize(vxClassID classId) noexcept;

// Calls f(TypeTag<T>{}) with the element type of a plain class; answers false (without a call)
// for any other class.
template <class F>
bool visitPlainClass(vxClassID classId, F&& f) {
  switch (classId) {
#define VX_VISIT_CASE(id, type, name, numeric) \
  case id:                                     \
    f(TypeTag<type>{});                        \
    return true;
    VX_PLAIN_CLASSES(VX_VISIT_CASE)
#undef VX_VISIT_CASE
    default:
      return false;
  }
}

}  // namespace vxdetail
