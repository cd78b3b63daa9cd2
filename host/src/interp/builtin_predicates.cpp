// The host functions behind searching: "zelkor.reqtrace.internal.predicateSatisfied" and
// "zelkor.internal.container.graph.util.isUserDataEqual".
#include <string>

#include "interp/array_truth.hpp"
#include "interp/builtins.hpp"
#include "interp/z_interpreter.hpp"
#include "vx/vx_host.hpp"
#include "zdyn/host_error.hpp"

using zdyndetail::raiseHostError;

namespace interpdetail {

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
// answers the truth of its first answer.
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
  plhs[0] = madeAnswer(vxCreateLogicalScalar(arrayTruth(held.get())), "predicateSatisfied");
}

}  // namespace interpdetail
