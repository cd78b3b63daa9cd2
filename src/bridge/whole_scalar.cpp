/*
 * Checks the scalar first, then dispatches on its class so that each numeric class gets only the
 * tests it needs before the cast to int64: floating-point values the full set, uint64 an upper
 * bound, the other integers none.
 */
#include "bridge/whole_scalar.hpp"

#include <cmath>
#include <limits>
#include <type_traits>

#include "bridge/array_classes.hpp"
#include "bridge/scalar_readers.hpp"

std::optional<std::int64_t> wholeScalarValue(const vxArray* a) {
  zkbridge::checkNumericScalar(a);
  using Answer = std::optional<std::int64_t>;
  return vxDispatchNumericType<Answer>(
      vxGetClassID(a),
      [&](auto tag) -> Answer {
        using T = typename decltype(tag)::type;
        const T v = vxElementAt<T>(a, 0);
        if constexpr (std::is_floating_point_v<T>) {
          // -2^63 is the smallest int64; 2^63 is the first value above the largest.
          constexpr double twoTo63 = 9223372036854775808.0;
          const double x = static_cast<double>(v);
          // These tests must come before the cast, because converting a NaN or an out-of-range
          // double to int64 is undefined; 2.5 fails since trunc gives 2, while -2^63 itself
          // passes.
          if (!std::isfinite(x) || std::trunc(x) != x || x < -twoTo63 || x >= twoTo63) {
            return std::nullopt;
          }
          return static_cast<std::int64_t>(x);
        } else if constexpr (std::is_same_v<T, std::uint64_t>) {
          if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return std::nullopt;
          }
          return static_cast<std::int64_t>(v);
        } else {
          return static_cast<std::int64_t>(v);
        }
      },
      []() -> Answer { return std::nullopt; });  // unreachable: the numeric flag was checked
}
