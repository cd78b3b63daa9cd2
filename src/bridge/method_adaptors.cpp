/*
 * Fills a method signature with host type names, the object's own type ahead of the script's
 * inputs.
 */
#include "bridge/method_adaptors.hpp"

#include <string>

void declareMethodSignature(DYNMethodSignature& signature, const DYNNameID& className,
                            int outputCount, const char* const* outputTypes, int inputCount,
                            const char* const* inputTypes) {
  // A class named "a.B" gives "a.B scalar", the type of input slot 0.
  const std::string objectType = std::string(DYNDictionary::getString(className)) + " scalar";
  signature.addInputType(DYNNameID(objectType.c_str()));
  for (int i = 0; i < outputCount; ++i) signature.addOutputType(DYNNameID(outputTypes[i]));
  for (int i = 0; i < inputCount; ++i) signature.addInputType(DYNNameID(inputTypes[i]));
}
