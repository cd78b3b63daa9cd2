// The host functions built into the interpreter.
#pragma once

#include "vx/vx.hpp"

namespace interpdetail {

void feval(int nlhs, vxArray** plhs, int nrhs, vxArray* const* prhs);
void str2func(int nlhs, vxArray** plhs, int nrhs, vxArray* const* prhs);
void isUserDataEqual(int nlhs, vxArray** plhs, int nrhs, vxArray* const* prhs);
void predicateSatisfied(int nlhs, vxArray** plhs, int nrhs, vxArray* const* prhs);

}  // namespace interpdetail
