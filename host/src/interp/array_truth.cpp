/*
 * Reduces an array to one truth value, reads a function's name from a handle or a text, and passes
 * a newly made array on once it is known not to be null. Arrays of an unfit class raise a host
 * error instead of giving a default answer.
 */
#include "interp/array_truth.hpp"

#include <cmath>
#include <cstdint>
#include <memory>

#include "vx/vx_classes.hpp"
#include "vx/vx_host.hpp"
#include "zdyn/host_error.hpp"

using zdyndetail::raiseHostError;

namespace interpdetail {
namespace {

// Every plain class (numeric, logical, char) has a truth: all elements non-zero.
template <class T>
bool allNonZero(const vxArray* a) {
  const vxSize n = vxGetNumberOfElements(a);
  // An empty array is false, and its data pointer is not touched.
  if (n == 0) return false;
  const T* elements = static_cast<const T*>(vxGetData(a));
  for (vxSize i = 0; i < n; ++i) {
    // NaN compares unequal to zero and would pass as true, so it raises. Elements are taken in
    // order: {0, NaN} is false before the NaN is reached, while {NaN, 0} raises.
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
// Expands to one case per plain class, each reading the data as that class's own element type.
#define ZK_TRUTH_CASE(id, type, name, numeric) \
  case id:                                     \
    return allNonZero<type>(a);
    VX_PLAIN_CLASSES(ZK_TRUTH_CASE)
#undef ZK_TRUTH_CASE
    default:
      raiseHostError("notConvertibleToLogical",
                     std::string("a ") + vxGetClassName(a) + " value has no truth value");
  }
}

std::string functionNameOf(const vxArray* a, const char* caller) {
  // A function handle answers at once; for other arrays the name is null and only char text is
  // accepted.
  if (const char* name = vxGetFunctionName(a)) return name;
  if (vxGetClassID(a) == vxCHAR_CLASS) {
    std::unique_ptr<char, void (*)(void*)> text(vxArrayToString(a), vxFree);
    return text ? std::string(text.get()) : std::string();
  }
  raiseHostError("notAFunction",
                 std::string(caller) + ": a " + vxGetClassName(a) + " value names no function");
}

vxArray* madeAnswer(vxArray* a, const char* caller) {
  if (!a) raiseHostError("outOfMemory", std::string(caller) + ": the host ran out of memory");
  return a;
}

}  // namespace interpdetail
