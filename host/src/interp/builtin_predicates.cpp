// The host functions behind searching: "zelkor.reqtrace.internal.predicateSatisfied" and
// "zelkor.internal.container.graph.util.isUserDataEqual".
#include <cmath>
#include <cstring>
#include <string>
#include <type_traits>

#include "interp/array_truth.hpp"
#include "interp/builtins.hpp"
#include "interp/z_interpreter.hpp"
#include "vx/vx_classes.hpp"
#include "vx/vx_host.hpp"
#include "zdyn/host_error.hpp"

using zdyndetail::raiseHostError;

namespace interpdetail {
namespace {

[[noreturn]] void raiseNotLogical(const vxArray* a) {
  raiseHostError("notConvertibleToLogical",
                 std::string("a ") + vxGetClassName(a) + " value cannot be converted to logical");
}

// The host's conversion of an answer of a plain class to logical, as a new array of the
// answer's shape: each element true when non-zero (NaN has no truth value); text does not
// convert.
template <class T, bool Numeric>
vxArray* logicalOfPlain(const matrix::unique_ptr& answer) {
  if constexpr (!Numeric && !std::is_same<T, bool>::value) {
    raiseNotLogical(answer.get());
  } else {
    const vxArray* a = answer.get();
    matrix::unique_ptr truths(
        madeAnswer(vxCreateNumericArray(vxGetNumberOfDimensions(a), a->get_dimensions(),
                                        vxLOGICAL_CLASS, vxREAL),
                   "predicateSatisfied"));
    const vxSize n = vxGetNumberOfElements(a);
    const auto* bytes = static_cast<const unsigned char*>(vxGetData(a));
    auto* out = static_cast<bool*>(vxGetData(truths.get()));
    for (vxSize k = 0; k < n; ++k) {
      T v;
      std::memcpy(&v, bytes + k * sizeof v, sizeof v);
      if constexpr (std::is_floating_point<T>::value) {
        if (std::isnan(v)) raiseHostError("nanToLogical", "NaN cannot be converted to logical");
      }
      out[k] = v != T(0);
    }
    return truths.release();
  }
}

// An answer converted to logical, keeping its shape, so that an answer of several elements is
// still several; cells, structs, objects and handles do not convert.
vxArray* logicalAnswerOf(const matrix::unique_ptr& answer) {
  switch (vxGetClassID(answer.get())) {
#define ZK_LOGICAL_OF_PLAIN(id, type, name, numeric) \
  case id:                                           \
    return logicalOfPlain<type, numeric>(answer);
    VX_PLAIN_CLASSES(ZK_LOGICAL_OF_PLAIN)
#undef ZK_LOGICAL_OF_PLAIN
    default:
      raiseNotLogical(answer.get());
  }
}

}  // namespace

// (id, value, data, searchData): whether a part's user data equals the search data, element by
// element and field by field.
void isUserDataEqual(int /*nlhs*/, vxArray** plhs, int nrhs, vxArray* const* prhs) {
  if (nrhs != 4) {
    raiseHostError("badArgumentCount", "isUserDataEqual takes (id, value, data, searchData), got " +
                                           std::to_string(nrhs) + " inputs");
  }
  plhs[0] = madeAnswer(vxCreateLogicalScalar(vxArraysEqual(prhs[2], prhs[3])), "isUserDataEqual");
}

// (predicate, id, value, data[, searchData]): calls the predicate with the inputs after it and
// answers its first answer converted to logical. Whether that is one truth value is for the
// caller to check: an answer of several elements comes back as several.
void predicateSatisfied(int /*nlhs*/, vxArray** plhs, int nrhs, vxArray* const* prhs) {
  if (nrhs != 4 && nrhs != 5) {
    raiseHostError("badArgumentCount",
                   "predicateSatisfied takes (predicate, id, value, data[, searchData]), got " +
                       std::to_string(nrhs) + " inputs");
  }
  const std::string name = functionNameOf(prhs[0], "predicateSatisfied");
  vxArray* answer = nullptr;
  inCallFcn(1, &answer, nrhs - 1, const_cast<vxArray**>(prhs + 1), name.c_str());
  matrix::unique_ptr held(answer);
  if (!held) raiseHostError("noAnswer", "the predicate " + name + " answered nothing");
  plhs[0] = logicalAnswerOf(held);
}

}  // namespace interpdetail
