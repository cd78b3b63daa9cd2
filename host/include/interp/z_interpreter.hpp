// Host interpreter library: calling host functions by name.
#pragma once

#include "host_api.hpp"
#include "vx/vx.hpp"

// Calls the host function `name` with the nrhs arrays of prhs (borrowed). The function writes
// up to nlhs new arrays into plhs, which then belong to the caller; a slot it does not fill is
// left null, also when the function fails. An error of the called function leaves as a host
// error: a cx::except::IException (host errors, plug-ins' message-ID errors) unchanged, any other
// exception as the cx::except::HostError "ZELKOR:host:functionFailed" with its text
// ("ZELKOR:host:outOfMemory" for an allocation failure). Calls may nest: a host function may
// call back into a plug-in, which may call inCallFcn again. A call nested deeper than the host
// allows does not start; it raises the host error "ZELKOR:host:recursionLimit".
// Answers 0.
ZKHOST_API int inCallFcn(int nlhs, vxArray** plhs, int nrhs, vxArray** prhs, const char* name);
