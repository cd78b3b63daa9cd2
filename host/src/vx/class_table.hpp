// The classes whose elements the array library stores as plain bytes, written once: the
// class names, element sizes, the numeric flag and every per-class dispatch come from here.
#pragma once

#include "vx/vx_classes.hpp"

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
