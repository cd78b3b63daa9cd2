// The truth of a host value and the function a value names, as the built-in functions read them.
#pragma once

#include <string>

#include "vx/vx.hpp"

namespace interpdetail {

// True when a is a non-empty numeric, logical or char array whose elements are all non-zero;
// an empty array is false. A NaN element and any other class are host errors.
bool arrayTruth(const vxArray* a);

// The function that a function handle or a char array names; a host error for anything else.
std::string functionNameOf(const vxArray* a, const char* caller);

// The answer a built-in function made; when the host could make none (it ran out of memory),
// the host error "ZELKOR:host:outOfMemory" instead of an answer that is silently missing.
vxArray* madeAnswer(vxArray* a, const char* caller);

}  // namespace interpdetail
