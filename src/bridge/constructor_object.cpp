/*
 * Builds constructor signatures and finds the native object that a constructor call fills.
 */
#include "bridge/constructor_object.hpp"

#include <memory>

DYNMethodSignature* newConstructorSignature(const char* shortClassName) {
  // Held by a unique_ptr so that a throw while types are added frees it.
  std::unique_ptr<DYNMethodSignature> signature(DYNMethodSignature::createMethodSignature());
  signature->addInputType(DYNNameID("any"));
  signature->addInputType();
  signature->addOutputType(DYNNameID(shortClassName));
  return signature.release();
}

void* nativeDataOfNewObject(const DYNValue* plhs) {
  const DYNInterfacePtr object = omGetArrayElement(plhs[0].array(), 0);
  return object->getNativeData(object->getClass()->getNameID());
}
