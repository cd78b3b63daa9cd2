// Object arrays as plug-ins see them: elements as counted references, new objects over native
// data, and the native data of a scalar object.
#include "internal/fault_points.hpp"
#include "internal/object_elements.hpp"
#include "zdyn/host_error.hpp"
#include "zdyn/registry.hpp"

using zdyndetail::raiseHostError;

namespace {

void requireObjectArray(const vxArray* array, const char* what) {
  if (!array) raiseHostError("notAnObjectArray", std::string(what) + ": no array");
  if (!vxdetail::isObjectArray(array)) {
    raiseHostError("notAnObjectArray", std::string(what) + ": a " + vxGetClassName(array) +
                                           " array is no object array");
  }
}

}  // namespace

DYNInterfacePtr omGetArrayElement(const vxArray* array, vxIndex index) {
  requireObjectArray(array, "omGetArrayElement");
  return DYNInterfacePtr(vxdetail::objectElement(array, index));
}

DYNInterfacePtr omWrapData(void* native, DYNClass* cls) {
  if (!cls) raiseHostError("unknownClass", "omWrapData: no class");
  DYNInterfacePtr object = cls->newObject();
  object->attachNativeData(cls->getNameID(), native);
  return object;
}

vxArray* omCreateZDYNMatrix(vxSize rows, vxSize cols, const DYNNameID& className) {
  // Object arrays name a class the host knows, so that their elements can be checked against it.
  if (!zdyndetail::Registry::instance().findClass(className)) {
    raiseHostError("unknownClass", std::string("omCreateZDYNMatrix: no class ") +
                                       DYNDictionary::getString(className));
  }
  if (zkfaultsdetail::faultAt(zkfaults::FaultSite::ArrayCreation)) throw cx::except::bad_alloc();
  return vxdetail::createObjectArray(rows, cols, DYNDictionary::getString(className));
}

void omSetArrayElement(vxArray* array, vxIndex index, const DYNInterfacePtr& object) {
  requireObjectArray(array, "omSetArrayElement");
  if (object) {
    const char* objectClass = DYNDictionary::getString(object->getClass()->getNameID());
    if (vxdetail::objectClassName(array) != objectClass) {
      raiseHostError("classMismatch", std::string("omSetArrayElement: an object of class ") +
                                          objectClass + " in an array of class " +
                                          vxdetail::objectClassName(array));
    }
  }
  vxdetail::setObjectElement(array, index, object.get());
}

void* zdynGetScalarObjectValue(const DYNNameID& className, const vxArray* value) {
  const char* expected = DYNDictionary::getString(className);
  if (!value || !vxdetail::isObjectArray(value) || vxdetail::objectClassName(value) != expected) {
    raiseHostError("notAnObjectOfClass", std::string("expected an object of class ") + expected +
                                             ", got " +
                                             (value ? vxGetClassName(value) : "no value"));
  }
  if (vxGetNumberOfElements(value) != 1) {
    raiseHostError("notAScalarObject", std::string("expected one object of class ") + expected +
                                           ", got " + std::to_string(vxGetNumberOfElements(value)));
  }
  DYNObject* object = vxdetail::objectElement(value, 0);
  if (!object) raiseHostError("notAScalarObject", std::string("an empty ") + expected + " element");
  return object->getNativeData(className);
}
