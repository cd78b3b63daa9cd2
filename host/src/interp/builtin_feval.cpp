// "feval" and "str2func".
#include <string>

#include "interp/array_truth.hpp"
#include "interp/builtins.hpp"
#include "interp/interp_host.hpp"
#include "interp/z_interpreter.hpp"
#include "vx/vx_host.hpp"
#include "zdyn/host_error.hpp"

using zdyndetail::raiseHostError;

namespace interpdetail {

// (f, args...): calls f with args and the caller's outputs.
void feval(int nlhs, vxArray** plhs, int nrhs, vxArray* const* prhs) {
  if (nrhs < 1) raiseHostError("badArgumentCount", "feval: no function to call");
  const std::string name = functionNameOf(prhs[0], "feval");
  inCallFcn(nlhs, plhs, nrhs - 1, const_cast<vxArray**>(prhs + 1), name.c_str());
}

// (name): a handle to the function of that name; no answer at all for a name that no function
// is registered under.
void str2func(int /*nlhs*/, vxArray** plhs, int nrhs, vxArray* const* prhs) {
  if (nrhs != 1) raiseHostError("badArgumentCount", "str2func takes one function name");
  if (vxGetClassID(prhs[0]) != vxCHAR_CLASS) {
    raiseHostError("notAFunction",
                   std::string("str2func: a ") + vxGetClassName(prhs[0]) + " is no function name");
  }
  const std::string name = functionNameOf(prhs[0], "str2func");
  if (interp::isFunctionRegistered(name)) {
    plhs[0] = madeAnswer(vxCreateFunctionHandle(name.c_str()), "str2func");
  }
}

}  // namespace interpdetail
