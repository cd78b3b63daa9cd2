// Method adaptors: a host method signature bound to a plain handler over a class's native
// object.
//
// The host calls invoke with the object as input 0 and the script's arguments after it. The
// adaptor unwraps the object's native data and calls the handler with the outputs and the
// inputs after the object, so handlers never see the object slot. A method with answer always
// produces an output: called with no requested output it asks for one, and tells the host so
// through the output count.
#pragma once

#include "ux/ux.hpp"
#include "zdyn/zdyn.hpp"

// A method handler: output count, output slots, input count and input slots, the object itself
// not counted.
template <class T>
using MethodHandler = void (*)(T* native, int nlhs, DYNValue* plhs, int nrhs, const DYNValue* prhs);

// Puts the object's type ("<full class name> scalar") first, then the outputs, then the inputs
// after the object on a method's signature.
void declareMethodSignature(DYNMethodSignature& signature, const DYNNameID& className,
                            int outputCount, const char* const* outputTypes, int inputCount,
                            const char* const* inputTypes);

// The body both adaptors share; WithAnswer selects the output-count rule.
template <class T, bool WithAnswer>
class MethodAdaptor : public DYNMethodBase {
 public:
  MethodAdaptor(const DYNNameID& className, const DYNNameID& methodName, int access,
                const char* description, int outputCount, const char* const* outputTypes,
                int inputCount, const char* const* inputTypes, MethodHandler<T> methodHandler)
      : DYNMethodBase(className, methodName, access, description), handler(methodHandler) {
    declareMethodSignature(*getMethodSignature(), className, outputCount, outputTypes, inputCount,
                           inputTypes);
  }

  // Made with the host's method-info allocation (inherited operator new); freed with uxFree.
  static void operator delete(void* p) noexcept { uxFree(p); }

  void invoke(void* /*context*/, int& nlhs, DYNValue* plhs, int nrhs,
              const DYNValue* prhs) override {
    // A call without the object slot gets no native object: the host refuses the null array.
    // Nothing past the input slots is read either way.
    const vxArray* self = nrhs > 0 ? prhs[0].array() : nullptr;
    T* native = static_cast<T*>(zdynGetScalarObjectValue(getClassNameID(), self));
    if (WithAnswer && nlhs == 0) nlhs = 1;
    if (nrhs > 0) {
      handler(native, nlhs, plhs, nrhs - 1, prhs + 1);
    } else {
      handler(native, nlhs, plhs, 0, prhs);
    }
  }

 private:
  MethodHandler<T> handler;
};

template <class P>
class DYNMethodCLNRN;
template <class P>
class DYNMethodWithAnsCLNRN;

// Without answer: the handler receives the host's output count as it is.
template <class T>
class DYNMethodCLNRN<T*> final : public MethodAdaptor<T, false> {
 public:
  using MethodAdaptor<T, false>::MethodAdaptor;
};

// With answer: an output count of 0 becomes 1, for the handler and for the host.
template <class T>
class DYNMethodWithAnsCLNRN<T*> final : public MethodAdaptor<T, true> {
 public:
  using MethodAdaptor<T, true>::MethodAdaptor;
};

// A new adaptor of the chosen kind; the caller hands it to the class definition.
template <class T>
DYNMethodInfo* newMethodAdaptor(const DYNNameID& className, const DYNNameID& methodName, int access,
                                const char* description, int outputCount,
                                const char* const* outputTypes, int inputCount,
                                const char* const* inputTypes, MethodHandler<T> handler,
                                bool withAnswer) {
  if (withAnswer) {
    return new DYNMethodWithAnsCLNRN<T*>(className, methodName, access, description, outputCount,
                                         outputTypes, inputCount, inputTypes, handler);
  }
  return new DYNMethodCLNRN<T*>(className, methodName, access, description, outputCount,
                                outputTypes, inputCount, inputTypes, handler);
}

// Declares one method signature without description on a class definition, which owns the
// adaptor from then on.
template <class T>
void addMethod(DYNClass* definition, const DYNNameID& methodName, int access, int outputCount,
               const char* const* outputTypes, int inputCount, const char* const* inputTypes,
               MethodHandler<T> handler, bool withAnswer) {
  definition->addMethod(newMethodAdaptor<T>(definition->getNameID(), methodName, access, nullptr,
                                            outputCount, outputTypes, inputCount, inputTypes,
                                            handler, withAnswer));
}
