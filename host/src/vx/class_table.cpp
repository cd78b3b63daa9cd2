// Per-class facts derived from the class table.
#include "class_table.hpp"

namespace vxdetail {

bool isPlainClass(vxClassID classId) noexcept {
  return visitPlainClass(classId, [](auto) {});
}

bool isNumericClass(vxClassID classId) noexcept {
  switch (classId) {
#define VX_NUMERIC_CASE(id, type, name, numeric) \
  case id:                                       \
    return numeric;
    VX_PLAIN_CLASSES(VX_NUMERIC_CASE)
#undef VX_NUMERIC_CASE
    default:
      return false;
  }
}

vxSize plainElementSize(vxClassID classId) noexcept {
  vxSize size = 0;
  visitPlainClass(classId, [&](auto tag) { size = sizeof(typename decltype(tag)::type); });
  return size;
}

}  // namespace vxdetail
