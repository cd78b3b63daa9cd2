#include "bridge/array_classes.hpp"

const vxElementTypeRow* vxElementTypeOf(vxClassID classId) noexcept {
  for (const vxElementTypeRow& row : vxElementTypeTable) {
    if (row.classId == classId) return &row;
  }
  return nullptr;
}

bool isIntegerClass(const vxArray* a) {
  if (a == nullptr) return false;
  const vxClassID id = vxGetClassID(a);
  return id >= vxINT8_CLASS && id <= vxUINT64_CLASS;
}

bool isVector(const vxArray* a) {
  if (a == nullptr) return false;
  const vxSize ndims = vxGetNumberOfDimensions(a);
  const vxSize* dims = a->get_dimensions();
  vxSize ones = 0;
  for (vxSize d = 0; d < ndims; ++d) {
    if (dims[d] == 1) ++ones;
  }
  return ones + 1 >= ndims;
}

std::string vxClassNameString(vxClassID classId) {
  const char* name = vxArrayClassIDName(classId);
  return name ? std::string(name) : std::string();
}
