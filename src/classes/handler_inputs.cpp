/*
 * Turns an input slot into a non-null array or raises; k counts from 0 but the message from 1, so
 * k = 0 reports "input 1".
 */
#include "classes/handler_inputs.hpp"

#include <string>

#include "errors/graph_errors.hpp"

const vxArray* handlerInput(const char* where, int nrhs, const DYNValue* prhs, int k) {
  const vxArray* input = k < nrhs && prhs != nullptr ? prhs[k].array() : nullptr;
  if (input == nullptr) {
    ZELKOR::graphs::raiseInternalNullPtr(
        ZELKOR::graphs::InternalNullPtr(where, "input " + std::to_string(k + 1)));
  }
  return input;
}
