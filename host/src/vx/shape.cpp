// Shape and class queries.
#include "class_table.hpp"
#include "host_errors.hpp"
#include "storage.hpp"
#include "vx/vx_host.hpp"

using namespace vxdetail;

vxClassID vxArray_tag::_get_class_id_non_trivial() const {
  return storage ? storage->classId : vxUNKNOWN_CLASS;
}

const vxSize* vxArray_tag::get_dimensions() const { return dims.data(); }

vxSize vxGetM(const vxArray* a) { return requireArray(a, "vxGetM")->dims[0]; }

vxSize vxGetN(const vxArray* a) {
  vxSize n = 1;
  const auto& dims = requireArray(a, "vxGetN")->dims;
  for (std::size_t i = 1; i < dims.size(); ++i) n *= dims[i];
  return n;
}

vxSize vxGetNumberOfElements(const vxArray* a) {
  return numberOfElements(requireArray(a, "vxGetNumberOfElements"));
}

bool vxIsScalar(const vxArray* a) { return numberOfElements(requireArray(a, "vxIsScalar")) == 1; }

bool vxIsEmpty(const vxArray* a) { return numberOfElements(requireArray(a, "vxIsEmpty")) == 0; }

bool vxIsLogicalScalar(const vxArray* a) {
  return vxGetClassID(requireArray(a, "vxIsLogicalScalar")) == vxLOGICAL_CLASS &&
         numberOfElements(a) == 1;
}

bool vxIsLogicalScalarTrue(const vxArray* a) {
  return vxIsLogicalScalar(a) && *static_cast<const unsigned char*>(a->data) != 0;
}

bool vxIsClass(const vxArray* a, vxClassID classId) {
  return vxGetClassID(requireArray(a, "vxIsClass")) == classId;
}

vxSize vxGetElementSize(const vxArray* a) {
  return plainElementSize(vxGetClassID(requireArray(a, "vxGetElementSize")));
}

const char* vxGetClassName(const vxArray* a) {
  const vxClassID id = vxGetClassID(requireArray(a, "vxGetClassName"));
  if (id == vxOBJECT_CLASS) return a->storage->className.c_str();
  return vxArrayClassIDName(id);
}

const char* vxArrayClassIDName(vxClassID classId) {
  switch (classId) {
    case vxCELL_CLASS:
      return "cell";
    case vxSTRUCT_CLASS:
      return "struct";
    case vxFUNCTION_CLASS:
      return "function_handle";
    case vxOBJECT_CLASS:
      return "object";
#define VX_NAME_CASE(id, type, name, numeric) \
  case id:                                    \
    return name;
      VX_PLAIN_CLASSES(VX_NAME_CASE)
#undef VX_NAME_CASE
    default:
      return "unknown";
  }
}

bool vxIsInternalForm(const vxArray* a) {
  return requireArray(a, "vxIsInternalForm")->internalForm;
}

bool vxSharesData(const vxArray* a, const vxArray* b) {
  return a && b && a->storage && a->storage == b->storage;
}
