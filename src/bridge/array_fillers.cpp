/*
 * Moves native objects and shared copies of host arrays into host arrays, one element per call. A
 * filler call checks its target and the room left, builds what it will store, stores it and
 * advances the index last, so a call that throws leaves the index unchanged. A native object
 * passes from a local guard to its host object at the attach, and from then on its class info
 * destroys it.
 */
#include "bridge/array_fillers.hpp"

#include "cx/except.hpp"

using namespace ZELKOR::graphs;

namespace zkbridge {

DYNClass* requireClass(const char* className) {
  DYNClass* cls = DYNClass::getClass(DYNNameID(className));
  if (cls == nullptr) raiseInternalNullPtr(InternalNullPtr("makeObjectArray", "ZDYN class"));
  return cls;
}

void destroyUnattached(DYNClass* cls, void* native) noexcept {
  if (cls == nullptr || native == nullptr) return;
  if (DYNClassInfo* info = cls->getClassInfo()) info->destroyInstance(nullptr, native);
}

}  // namespace zkbridge

namespace {

// Owns a native object until a host object takes it.
class UnattachedNative {
 public:
  UnattachedNative(DYNClass* cls, void* native) noexcept : class_(cls), native_(native) {}
  ~UnattachedNative() { zkbridge::destroyUnattached(class_, native_); }
  UnattachedNative(const UnattachedNative&) = delete;
  UnattachedNative& operator=(const UnattachedNative&) = delete;
  void attached() noexcept { native_ = nullptr; }

 private:
  DYNClass* class_;
  void* native_;
};

}  // namespace

template <class OverflowError>
void zdyn_array_filler<OverflowError>::operator()(void* native) {
  // The guard comes before the checks, so every throw up to the attach destroys the native object
  // through the class; with a null class the guard does nothing.
  UnattachedNative owner(class_, native);
  if (array_ == nullptr) {
    raiseInternalNullPtr(InternalNullPtr("zdyn_array_filler::operator()", "array to fill"));
  }
  if (class_ == nullptr) {
    raiseInternalNullPtr(InternalNullPtr("zdyn_array_filler::operator()", "ZDYN class"));
  }
  const vxSize count = vxGetNumberOfElements(array_);
  // With 3 elements, indexes 0 to 2 pass and a fourth call raises OverflowError(3, 3).
  if (next_ >= count) zkbridge::raiseMessage(OverflowError(next_, count));
  DYNInterfacePtr object = class_->newObject();
  if (!object) throw cx::except::bad_alloc();
  object->attachNativeData(class_->getNameID(), native);
  owner.attached();  // the object destroys it from here on, also if it is never stored
  omSetArrayElement(array_, next_, object);
  ++next_;
}

template <class OverflowError>
void cell_array_filler<OverflowError>::operator()(SharedArray value) {
  if (cell_ == nullptr) {
    raiseInternalNullPtr(InternalNullPtr("cell_array_filler::operator()", "array to fill"));
  }
  const vxSize count = vxGetNumberOfElements(cell_);
  if (next_ >= count) zkbridge::raiseMessage(OverflowError(next_, count));
  if (value) {
    // The cell takes ownership of the array it is given, while value may have other holders, so
    // the cell needs an array of its own.
    OwnedArray copy(vxCreateSharedDataCopy(value.get()));
    if (!copy) throw cx::except::bad_alloc();
    vxSetCell(cell_, next_, copy.release());  // the cell owns it from the call on
  }
  ++next_;
}

#define ZK_FILLER_INSTANCE_OBJECT(Error) template class zdyn_array_filler<Error>;
#define ZK_FILLER_INSTANCE_CELL(Error) template class cell_array_filler<Error>;
// The operator() bodies are visible only here and the header declares the instances extern, so a
// filler for another error links only once that error is in the list.
ZK_OBJECT_FILLER_ERRORS(ZK_FILLER_INSTANCE_OBJECT)
ZK_CELL_FILLER_ERRORS(ZK_FILLER_INSTANCE_CELL)
#undef ZK_FILLER_INSTANCE_OBJECT
#undef ZK_FILLER_INSTANCE_CELL

OwnedArray makeObjectArray(const char* className) {
  DYNClass* cls = zkbridge::requireClass(className);
  return OwnedArray(omCreateZDYNMatrix(1, 0, cls->getNameID()));
}

OwnedArray wrapElementObject(void* native, const DYNInterfacePtr& object, const DYNNameID& nameId) {
  if (!object) {
    // There is no object to ask for its class, so the class that destroys the native object is
    // looked up by name ID.
    zkbridge::destroyUnattached(DYNClass::getClass(nameId), native);
    raiseInternalNullPtr(InternalNullPtr("wrapElementObject", "object"));
  }
  object->attachNativeData(nameId, native);
  OwnedArray array(omCreateZDYNMatrix(1, 1, nameId));
  omSetArrayElement(array.get(), 0, object);
  return array;
}

void* objectArrayElement(const vxArray* array, vxIndex index) {
  const DYNInterfacePtr object = omGetArrayElement(array, index);
  if (!object) return nullptr;
  // Asking the element for its class lets callers read native data without knowing the class name.
  DYNClass* cls = object->getClass();
  return cls ? object->getNativeData(cls->getNameID()) : nullptr;
}
