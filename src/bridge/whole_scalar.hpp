// Reading a numeric scalar as the whole number it holds, whatever its class.
//
// IDs stored in records come from scripts as well as from saving: a double 5, a uint8 5 and a
// uint32 5 all mean vertex 5. Values that are no whole number (NaN, infinities, fractions), or
// that a signed 64-bit integer cannot hold exactly, have no such reading; the caller refuses
// them with an error that names the class instead of a number the script never wrote.
#pragma once

#include <cstdint>
#include <optional>

#include "vx/vx.hpp"

// The value of a numeric scalar when it is a whole number in the signed 64-bit range; nothing
// otherwise. Errors, in vxscalar's order: a null array InternalNullPtr("vxscalar", "a"); not a
// scalar NumericMustBeScalar(element count); not numeric NumericMustBeNumeric(class name).
std::optional<std::int64_t> wholeScalarValue(const vxArray* a);
