// Conversion of one element between plain classes, as assignment into a typed array does it:
// floating values rounded to the nearest integer (halves away from zero) and saturated, NaN
// giving 0; integers saturated; logical as 0 or 1.
#pragma once

#include "vx/vx.hpp"

namespace vxdetail {

// Reads the element at `from` (class fromClass) and writes it converted to `to` (class
// toClass). Both classes must be plain.
void convertElement(vxClassID toClass, void* to, vxClassID fromClass, const void* from);

}  // namespace vxdetail
