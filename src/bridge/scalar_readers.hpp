// Readers of one host value: a numeric element, a numeric scalar, a char vector as text and a
// logical scalar. Each checks its array before it reads and raises the component's errors.
//
// Numeric conversions are total and well defined for every input, so that no value a script
// passes reaches an undefined float-to-integer conversion:
//  - floating to integer: truncated toward zero, then reduced modulo 2^64 (negative values in
//    two's complement), and cut to the target's width; NaN and infinities give 0;
//  - integer to integer: sign- or zero-extended by the source's signedness, then cut to the
//    target's low bits;
//  - to double: exact where representable, else the nearest double.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>

#include "bridge/array_classes.hpp"
#include "bridge/raise_message.hpp"
#include "vx/vx.hpp"

namespace vxconvert {

// A floating value truncated toward zero, as the low 64 bits of its two's complement; NaN and
// infinities give 0. Covers the whole double range: values of 2^63 or more keep their unsigned
// value below 2^64, and larger ones wrap like any wider integer cut to 64 bits.
inline std::uint64_t floatingBits(double x) {
  if (!std::isfinite(x)) return 0;
  const double whole = std::trunc(x);
  constexpr double twoTo64 = 18446744073709551616.0;
  const double magnitude = std::fmod(std::fabs(whole), twoTo64);  // exact, below 2^64
  const auto bits = static_cast<std::uint64_t>(magnitude);
  return whole < 0 ? std::uint64_t{0} - bits : bits;
}

// Any element value as 64 bits: the unsigned 64-bit conversion.
template <class T>
std::uint64_t toUint64(T v) {
  if constexpr (std::is_floating_point_v<T>) {
    return floatingBits(static_cast<double>(v));
  } else {
    return static_cast<std::uint64_t>(v);  // modular: signed values sign-extend
  }
}

template <class T>
std::uint32_t toUint32(T v) {
  return static_cast<std::uint32_t>(toUint64(v));
}

// The low 32 bits read as a signed value.
template <class T>
std::int32_t toInt32(T v) {
  return static_cast<std::int32_t>(toUint32(v));
}

template <class T>
double toDouble(T v) {
  return static_cast<double>(v);
}

// A double truncated toward zero to int32; NaN and values whose truncation lies outside the
// int32 range give -2147483648.
inline std::int32_t saturatingInt32(double x) {
  if (!(x > -2147483649.0 && x < 2147483648.0)) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(x);
}

// An element of type T converted to R (int32, uint32, double or uint64) by the rules above.
template <class R, class T>
R convertElement(T v) {
  if constexpr (std::is_same_v<R, double>) {
    return toDouble(v);
  } else if constexpr (std::is_same_v<R, std::uint64_t>) {
    return toUint64(v);
  } else if constexpr (std::is_same_v<R, std::uint32_t>) {
    return toUint32(v);
  } else {
    static_assert(std::is_same_v<R, std::int32_t>, "R is int32, uint32, double or uint64");
    return toInt32(v);
  }
}

}  // namespace vxconvert

// Element k of a plain-element array, read without alignment assumptions. The caller has
// checked the class and bounded k.
template <class T>
T vxElementAt(const vxArray* a, vxIndex k) {
  T v;
  std::memcpy(&v, static_cast<const unsigned char*>(vxGetData(a)) + k * sizeof(T), sizeof(T));
  return v;
}

// Element k of a numeric array of any of the ten numeric classes, converted to R (int32,
// double or uint64; uint32 as well). A non-numeric class raises NotANumericType(class name).
// An index at or past the element count (element 0 of an empty array) raises
// NumericMustBeScalar(element count): nothing is read past the elements. A null array raises
// InternalNullPtr("numericElementAs", "a").
template <class R>
R numericElementAs(const vxArray* a, vxIndex k) {
  if (a == nullptr) {
    zkbridge::raiseMessage(ZELKOR::graphs::InternalNullPtr("numericElementAs", "a"));
  }
  const vxClassID classId = vxGetClassID(a);
  return vxDispatchNumericType<R>(
      classId,
      [&](auto tag) -> R {
        using T = typename decltype(tag)::type;
        const vxSize count = vxGetNumberOfElements(a);
        if (k >= count) zkbridge::raiseMessage(ZELKOR::graphs::NumericMustBeScalar(count));
        return vxconvert::convertElement<R>(vxElementAt<T>(a, k));
      },
      [&]() -> R { zkbridge::raiseMessage(ZELKOR::graphs::NotANumericType(vxGetClassName(a))); });
}

// The single element of a numeric scalar as R (uint32 or double). Errors, in order: a null
// array InternalNullPtr("vxscalar", "a"); not a scalar NumericMustBeScalar(element count); not
// numeric NumericMustBeNumeric(class name). The element is converted by its class (a uint8 200
// gives 200, a double 3.9 as uint32 gives 3), never reinterpreted: a uint32 read as a double or a
// byte read as 32 bits would read past the element.
template <class R>
R vxscalar(const vxArray* a);
extern template std::uint32_t vxscalar<std::uint32_t>(const vxArray* a);
extern template double vxscalar<double>(const vxArray* a);

namespace zkbridge {
// The checks of vxscalar, in its order and with its errors.
void checkNumericScalar(const vxArray* a);
}  // namespace zkbridge

// A char row or column (exactly two dimensions, one of them 1) as text. CharError(class name)
// for a class other than char, VectorError(number of dimensions, rows, columns) for any other
// shape, InternalNullPtr("scalar_string", "str") for a null array.
template <class CharError, class VectorError>
std::string scalar_string(const vxArray* a);

// The four instances, by what they read.
std::string scalarSearchEvent(const vxArray* a);   // DFSVisitor event names
std::string scalarPartProperty(const vxArray* a);  // partProperty's property name
std::string scalarPartType(const vxArray* a);      // partProperty and findIf part types
std::string scalarString(const vxArray* a);        // option texts, file names

// A logical scalar as a bool. Errors, in order: null InternalNullPtr("scalar_bool", "a"); not a
// scalar LogicalMustBeScalar(element count); not logical LogicalMustBeLogical(class name); no
// logical data InternalNullPtr("scalar_bool", "lv").
bool scalar_bool(const vxArray* a);

// Text of a char array through scalarString; any other class (and no array) gives "".
std::string charArrayToString(const vxArray* a);

// --- Implementation
// -------------------------------------------------------------------------------

namespace zkbridge {
// The shape check of scalar_string: exactly two dimensions, one of them 1.
bool isTextVectorShape(const vxArray* a);
// The text of a char array (class already checked), released on every path.
std::string copyCharArrayText(const vxArray* a);
}  // namespace zkbridge

template <class CharError, class VectorError>
std::string scalar_string(const vxArray* a) {
  if (a == nullptr) zkbridge::raiseMessage(ZELKOR::graphs::InternalNullPtr("scalar_string", "str"));
  if (vxGetClassID(a) != vxCHAR_CLASS) zkbridge::raiseMessage(CharError(vxGetClassName(a)));
  if (!zkbridge::isTextVectorShape(a)) {
    const vxSize ndims = vxGetNumberOfDimensions(a);
    const vxSize* dims = a->get_dimensions();
    zkbridge::raiseMessage(VectorError(ndims, dims[0], dims[1]));
  }
  return zkbridge::copyCharArrayText(a);
}
