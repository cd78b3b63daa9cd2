// The probe's own member classes: the smallest constructor object, method and property that the
// class-object interface allows, each bound to plain functions over the native object.
#pragma once

#include <cstdlib>
#include <new>
#include <vector>

#include "cx/except.hpp"
#include "zdyn/zdyn.hpp"

namespace hostprobe {

template <class T>
using MethodHandler = void (*)(T* native, int nlhs, DYNValue* plhs, int nrhs, const DYNValue* prhs);

// A method over native type T. The object is the first input; the handler sees the rest.
template <class T>
class ProbeMethod final : public DYNMethodBase {
 public:
  ProbeMethod(DYNClass* cls, const char* name, const std::vector<const char*>& outputs,
              const std::vector<const char*>& inputs, bool openInputs, bool withAnswer,
              MethodHandler<T> handler)
      : DYNMethodBase(cls->getNameID(), DYNNameID(name), 0, nullptr),
        withAnswer_(withAnswer),
        handler_(handler) {
    DYNMethodSignature* sig = getMethodSignature();
    sig->addInputType(
        DYNNameID(DYNString(DYNDictionary::getString(cls->getNameID()), ' ', "scalar")));
    for (const char* o : outputs) sig->addOutputType(DYNNameID(o));
    for (const char* i : inputs) sig->addInputType(DYNNameID(i));
    if (openInputs) sig->addInputType();
  }

  void invoke(void*, int& nlhs, DYNValue* plhs, int nrhs, const DYNValue* prhs) override {
    T* native = static_cast<T*>(zdynGetScalarObjectValue(getClassNameID(), prhs[0].array()));
    if (withAnswer_ && nlhs == 0) nlhs = 1;
    handler_(native, nlhs, plhs, nrhs - 1, prhs + 1);
  }

 private:
  bool withAnswer_;
  MethodHandler<T> handler_;
};

template <class T>
using Construction = void (*)(T* native, int nrhs, const DYNValue* prhs);

// The constructor object: named after the class, taking any inputs.
template <class T>
class ProbeConstructor final : public DYNMethodInfo {
 public:
  ProbeConstructor(const char* shortName, Construction<T> construct)
      : name_(shortName),
        construct_(construct),
        signature_(DYNMethodSignature::createMethodSignature()) {
    signature_->addInputType(DYNNameID("any"));
    signature_->addInputType();
    signature_->addOutputType(DYNNameID(shortName));
  }
  ~ProbeConstructor() override { delete signature_; }

  const char* getName() const override { return name_; }
  DYNMethodSignature* getMethodSignature() const override { return signature_; }
  void invoke(void*, int&, DYNValue* plhs, int nrhs, const DYNValue* prhs) override {
    DYNInterfacePtr object = omGetArrayElement(plhs[0].array(), 0);
    T* native = static_cast<T*>(object->getNativeData(object->getClass()->getNameID()));
    construct_(native, nrhs, prhs);
  }

 private:
  const char* name_;
  Construction<T> construct_;
  DYNMethodSignature* signature_;
};

template <class T>
struct PropertyHandlers {
  DYNValue (*get)(T*);
  void (*set)(T*, DYNValue);      // may be null
  void (*release)(T*, DYNValue);  // may be null
};

// A property over native type T whose handlers work on the slots directly.
template <class T>
class ProbeProperty final : public DYNPropT {
 public:
  // Allocated zero-filled with calloc and freed through DYNPropT's operator delete (uxFree), as
  // plug-ins allocate their property adaptors.
  static void add(DYNClass* cls, const char* name, const char* typeText,
                  PropertyHandlers<T> handlers) {
    DYNDataTypePtr type = DYNTypeRepository::getType(DYNNameID(typeText));
    if (!DYNDataTypePtrHelper::getObject(type) && cls->getTypeScope()) {
      type = cls->getTypeScope()->lookup(DYNNameID(typeText));
    }
    void* memory = std::calloc(1, sizeof(ProbeProperty));
    if (!memory) throw cx::except::bad_alloc();
    cls->addProperty(new (memory) ProbeProperty(cls, name, type, handlers));
  }

  DYNValue getPropertyValue(DYNObject* object) override { return handlers_.get(native(object)); }
  void setPropertyValue(DYNObject* object, DYNValue value) override {
    if (handlers_.set) handlers_.set(native(object), value);
  }
  void releasePropertyValue(DYNObject* object, DYNValue value) override {
    if (handlers_.release) handlers_.release(native(object), value);
  }

 private:
  ProbeProperty(DYNClass* cls, const char* name, const DYNDataTypePtr& type,
                PropertyHandlers<T> handlers)
      : DYNPropT(cls->getNameID(), DYNNameID(name), type, 0, 0, 0x2820, name),
        handlers_(handlers) {}
  T* native(DYNObject* object) const {
    return static_cast<T*>(object->getNativeData(getClassNameID()));
  }
  PropertyHandlers<T> handlers_;
};

}  // namespace hostprobe
