#include "interp/array_truth.hpp"

#include <cmath>
#include <cstdint>
#include <memory>

#include "vx/vx_host.hpp"
#include "zdyn/host_error.hpp"

using zdyndetail::raiseHostError;

namespace interpdetail {
namespace {

// Element classes whose elements have a truth: class ID and element type.
#define ZK_TRUTH_CLASSES(X)        \
  X(vxDOUBLE_CLASS, double)        \
  X(vxSINGLE_CLASS, float)         \
  X(vxINT8_CLASS, std::int8_t)     \
  X(vxUINT8_CLASS, std::uint8_t)   \
  X(vxINT16_CLASS, std::int16_t)   \
  X(vxUINT16_CLASS, std::uint16_t) \
  X(vxINT32_CLASS, std::int32_t)   \
  X(vxUINT32_CLASS, std::uint32_t) \
  X(vxINT64_CLASS, std::int64_t)   \
  X(vxUINT64_CLASS, std::uint64_t) \
  X(vxLOGICAL_CLASS, bool)         \
  X(vxCHAR_CLASS, char)

template <class T>
bool allNonZero(const vxArray* a) {
  const vxSize n = vxGetNumberOfElements(a);
  if (n == 0) return false;
  const T* elements = static_cast<const T*>(vxGetData(a));
  for (vxSize i = 0; i < n; ++i) {
    if constexpr (std::is_floating_point<T>::value) {
      if (std::isnan(elements[i])) raiseHostError("nanToLogical", "NaN has no truth value");
    }
    if (elements[i] == T(0)) return false;
  }
  return true;
}

}  // namespace

bool arrayTruth(const vxArray* a) {
  if (!a) raiseHostError("notConvertibleToLogical", "no value to test for truth");
  switch (vxGetClassID(a)) {
#define ZK_TRUTH_CASE(id, type) \
  case id:                      \
    return allNonZero<type>(a);
    ZK_TRUTH_CLASSES(ZK_TRUTH_CASE)
#undef ZK_TRUTH_CASE
    default:
      raiseHostError("notConvertibleToLogical",
                     std::string("a ") + vxGetClassName(a) + " value has no truth value");
  }
}

std::string functionNameOf(const vxArray* a, const char* caller) {
  if (const char* name = vxGetFunctionName(a)) return name;
  if (vxGetClassID(a) == vxCHAR_CLASS) {
    std::unique_ptr<char, void (*)(void*)> text(vxArrayToString(a), vxFree);
    return text ? std::string(text.get()) : std::string();
  }
  raiseHostError("notAFunction",
                 std::string(caller) + ": a " + vxGetClassName(a) + " value names no function");
}

}  // namespace interpdetail
