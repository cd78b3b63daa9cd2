// Object arrays and function handles. An object array holds one counted reference (or null)
// per element and the full name of its class.
#include <string>
#include <utility>

#include "host_errors.hpp"
#include "internal/object_elements.hpp"
#include "storage.hpp"
#include "vx/vx_host.hpp"
#include "zdyn/zdyn.hpp"

namespace vxdetail {
namespace {

void requireObjectIndex(const vxArray* a, vxIndex index, const char* function) {
  if (!isObjectArray(requireArray(a, function))) {
    raiseHostError(HostErrorKind::WrongClass, function,
                   std::string("not an object array but ") + vxGetClassName(a));
  }
  const vxSize n = numberOfElements(a);
  if (index >= n) {
    raiseHostError(HostErrorKind::IndexOutOfBounds, function,
                   "element " + std::to_string(index) + " of an object array with " +
                       std::to_string(n) + " elements");
  }
}

}  // namespace

vxArray* createObjectArray(vxSize rows, vxSize cols, const std::string& className) {
  if (className.empty()) {
    raiseHostError(HostErrorKind::BadClass, "createObjectArray", "no class name");
  }
  std::string name = className;
  vxArray* a = newArray(vxOBJECT_CLASS, {rows, cols});
  a->storage->className = std::move(name);
  return a;
}

bool isObjectArray(const vxArray* a) noexcept { return a && vxGetClassID(a) == vxOBJECT_CLASS; }

const std::string& objectClassName(const vxArray* a) {
  if (!isObjectArray(requireArray(a, "objectClassName"))) {
    raiseHostError(HostErrorKind::WrongClass, "objectClassName",
                   std::string("not an object array but ") + vxGetClassName(a));
  }
  return a->storage->className;
}

DYNObject* objectElement(const vxArray* a, vxIndex index) {
  requireObjectIndex(a, index, "objectElement");
  return a->storage->objects[index];
}

void setObjectElement(vxArray* a, vxIndex index, DYNObject* object) {
  requireObjectIndex(a, index, "setObjectElement");
  if (a->storage->objects[index] == object) return;
  detach(a);
  if (object) object->addRef();
  DYNObject*& slot = a->storage->objects[index];
  DYNObject* old = slot;
  slot = object;
  // Last: the old object's end may run arbitrary host code.
  if (old) old->release();
}

}  // namespace vxdetail

const char* vxGetFunctionName(const vxArray* a) {
  if (vxGetClassID(vxdetail::requireArray(a, "vxGetFunctionName")) != vxFUNCTION_CLASS) {
    return nullptr;
  }
  return a->storage->functionName.c_str();
}
