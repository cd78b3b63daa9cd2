// The numeric classes with their element types, and conversions of doubles into them as a host
// converts values (integers rounded half away from zero and saturated, NaN to 0).
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "vx/vx_classes.hpp"

namespace zkhost {
namespace detail {

template <class T>
T convertDouble(double d) {
  if constexpr (std::is_floating_point<T>::value) {
    return static_cast<T>(d);
  } else {
    if (std::isnan(d)) return T(0);
    const double r = std::round(d);
    // The bounds as doubles; max of the 64-bit types rounds up to 2^64 or 2^63, so compare with
    // >= and answer the bound itself.
    if (r <= static_cast<double>(std::numeric_limits<T>::min())) {
      return std::numeric_limits<T>::min();
    }
    if (r >= static_cast<double>(std::numeric_limits<T>::max())) {
      return std::numeric_limits<T>::max();
    }
    return static_cast<T>(r);
  }
}

inline bool isNumericClass(vxClassID id) {
  switch (id) {
#define ZK_NUMERIC_CASE(classId, type, name, numeric) \
  case classId:                                       \
    return numeric;
    VX_PLAIN_CLASSES(ZK_NUMERIC_CASE)
#undef ZK_NUMERIC_CASE
    default:
      return false;
  }
}

// Element i of a numeric array, as a double.
inline double numericElement(const vxArray* a, vxIndex i) {
  switch (vxGetClassID(a)) {
#define ZK_NUMERIC_CASE(classId, type, name, numeric) \
  case classId:                                       \
    if (!numeric) return 0.0;                         \
    return static_cast<double>(static_cast<const type*>(vxGetData(a))[i]);
    VX_PLAIN_CLASSES(ZK_NUMERIC_CASE)
#undef ZK_NUMERIC_CASE
    default:
      return 0.0;
  }
}

// Stores d, converted to the array's class, as element i of a numeric array.
inline void setNumericElement(vxArray* a, vxIndex i, double d) {
  switch (vxGetClassID(a)) {
#define ZK_NUMERIC_CASE(classId, type, name, numeric)                          \
  case classId:                                                                \
    if (numeric) static_cast<type*>(vxGetData(a))[i] = convertDouble<type>(d); \
    return;
    VX_PLAIN_CLASSES(ZK_NUMERIC_CASE)
#undef ZK_NUMERIC_CASE
    default:
      return;
  }
}

}  // namespace detail
}  // namespace zkhost
