// The numeric classes with their element types, and conversions of doubles into them as a host
// converts values (integers rounded half away from zero and saturated, NaN to 0).
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "vx/vx.hpp"

#define ZK_NUMERIC_CLASSES(X)      \
  X(vxDOUBLE_CLASS, double)        \
  X(vxSINGLE_CLASS, float)         \
  X(vxINT8_CLASS, std::int8_t)     \
  X(vxUINT8_CLASS, std::uint8_t)   \
  X(vxINT16_CLASS, std::int16_t)   \
  X(vxUINT16_CLASS, std::uint16_t) \
  X(vxINT32_CLASS, std::int32_t)   \
  X(vxUINT32_CLASS, std::uint32_t) \
  X(vxINT64_CLASS, std::int64_t)   \
  X(vxUINT64_CLASS, std::uint64_t)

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
#define ZK_NUMERIC_CASE(classId, type) case classId:
    ZK_NUMERIC_CLASSES(ZK_NUMERIC_CASE)
#undef ZK_NUMERIC_CASE
    return true;
    default:
      return false;
  }
}

// Element i of a numeric array, as a double.
inline double numericElement(const vxArray* a, vxIndex i) {
  switch (vxGetClassID(a)) {
#define ZK_NUMERIC_CASE(classId, type) \
  case classId:                        \
    return static_cast<double>(static_cast<const type*>(vxGetData(a))[i]);
    ZK_NUMERIC_CLASSES(ZK_NUMERIC_CASE)
#undef ZK_NUMERIC_CASE
    default:
      return 0.0;
  }
}

// Stores d, converted to the array's class, as element i of a numeric array.
inline void setNumericElement(vxArray* a, vxIndex i, double d) {
  switch (vxGetClassID(a)) {
#define ZK_NUMERIC_CASE(classId, type)                            \
  case classId:                                                   \
    static_cast<type*>(vxGetData(a))[i] = convertDouble<type>(d); \
    return;
    ZK_NUMERIC_CLASSES(ZK_NUMERIC_CASE)
#undef ZK_NUMERIC_CASE
    default:
      return;
  }
}

}  // namespace detail
}  // namespace zkhost
