// Element conversion between the plain classes, instantiated for every pair of the table.
#include "scalar_conversion.hpp"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include "class_table.hpp"

namespace vxdetail {
namespace {

template <class To, class From>
To convertValue(From v) {
  if constexpr (std::is_same_v<To, From>) {
    return v;
  } else if constexpr (std::is_same_v<To, bool>) {
    return v != From(0);
  } else if constexpr (std::is_same_v<From, bool>) {
    return static_cast<To>(v ? 1 : 0);
  } else if constexpr (std::is_floating_point_v<To>) {
    if constexpr (std::is_same_v<To, float> && std::is_floating_point_v<From>) {
      const double d = v;
      if (std::isfinite(d) && std::fabs(d) > FLT_MAX) {
        return d > 0 ? std::numeric_limits<float>::infinity()
                     : -std::numeric_limits<float>::infinity();
      }
    }
    return static_cast<To>(v);
  } else if constexpr (std::is_floating_point_v<From>) {
    if (std::isnan(v)) return To(0);
    const double r = std::round(static_cast<double>(v));
    const double lo = static_cast<double>(std::numeric_limits<To>::min());
    const double hi = static_cast<double>(std::numeric_limits<To>::max());
    if (r <= lo) return std::numeric_limits<To>::min();
    if (r >= hi) return std::numeric_limits<To>::max();
    return static_cast<To>(r);
  } else if constexpr (std::is_signed_v<From>) {
    const std::intmax_t x = v;
    if (x < static_cast<std::intmax_t>(std::numeric_limits<To>::min())) {
      return std::numeric_limits<To>::min();
    }
    if (x > 0 && static_cast<std::uintmax_t>(x) >
                     static_cast<std::uintmax_t>(std::numeric_limits<To>::max())) {
      return std::numeric_limits<To>::max();
    }
    return static_cast<To>(x);
  } else {
    const std::uintmax_t x = v;
    if (x > static_cast<std::uintmax_t>(std::numeric_limits<To>::max())) {
      return std::numeric_limits<To>::max();
    }
    return static_cast<To>(x);
  }
}

template <class T>
T load(const void* p) {
  if constexpr (std::is_same_v<T, bool>) {
    unsigned char byte;  // read as a byte: any non-zero value is true
    std::memcpy(&byte, p, 1);
    return byte != 0;
  } else {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
  }
}

}  // namespace

void convertElement(vxClassID toClass, void* to, vxClassID fromClass, const void* from) {
  visitPlainClass(toClass, [&](auto toTag) {
    using To = typename decltype(toTag)::type;
    visitPlainClass(fromClass, [&](auto fromTag) {
      using From = typename decltype(fromTag)::type;
      const To v = convertValue<To>(load<From>(from));
      std::memcpy(to, &v, sizeof v);
    });
  });
}

}  // namespace vxdetail
