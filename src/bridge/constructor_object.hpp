// The constructor object of a class with public construction.
//
// Before calling invoke the host has made the new object (its native data from the class
// info's newInstance) and placed it as element 0 of an object array in output slot 0. invoke
// finds that native object and hands it, with the inputs, to the class's construction
// function; it writes nothing to the output slots.
//
// A class binding B (see class_info.hpp) gives the short name B::name, the native type
// B::Native and the construction function
//   static void construct(B::Native* native, int nrhs, const DYNValue* prhs);
// and its constructor object is ConstructorObject<B>, e.g.
//   using Graph_Constructor = ConstructorObject<GraphBinding>;
#pragma once

#include "ux/ux.hpp"
#include "zdyn/zdyn.hpp"

// A signature with the input "any", open to any number of further inputs, and the output
// `shortClassName`. The caller owns it.
DYNMethodSignature* newConstructorSignature(const char* shortClassName);

// The native data of the new object in output slot 0: element 0 of the object array, under
// the name ID of that object's class.
void* nativeDataOfNewObject(const DYNValue* plhs);

template <class Binding>
class ConstructorObject final : public DYNMethodInfo {
 public:
  using Native = typename Binding::Native;

  ConstructorObject() : signature(newConstructorSignature(Binding::name)) {}
  ~ConstructorObject() override { delete signature; }

  // Made with the host's method-info allocation (inherited operator new); freed with uxFree.
  static void operator delete(void* p) noexcept { uxFree(p); }

  const char* getName() const override { return Binding::name; }
  DYNMethodSignature* getMethodSignature() const override { return signature; }

  void invoke(void* /*context*/, int& /*nlhs*/, DYNValue* plhs, int nrhs,
              const DYNValue* prhs) override {
    Binding::construct(static_cast<Native*>(nativeDataOfNewObject(plhs)), nrhs, prhs);
  }

 private:
  DYNMethodSignature* signature;  // owned
};
