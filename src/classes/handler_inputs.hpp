// Reading the inputs of a method handler. The host passes what the script gave, which may be
// fewer inputs than a signature declares: a handler takes input k through handlerInput, never
// straight from the slots.
#pragma once

#include "vx/vx.hpp"
#include "zdyn/zdyn.hpp"

// Input slot k (0-based) of a handler's nrhs inputs. A call without it, or a slot without an
// array, raises InternalNullPtr(where, "input <k + 1>").
const vxArray* handlerInput(const char* where, int nrhs, const DYNValue* prhs, int k);
