// Host-side array functions: what the host itself, its runtime, tests and examples use beyond
// the interface a plug-in calls. Plug-in code does not include this header.
#pragma once

#include <string>

#include "vx/vx.hpp"

ZKHOST_API vxSize vxGetM(const vxArray* a);
ZKHOST_API vxSize vxGetElementSize(const vxArray* a);  // bytes per element; 0 without plain data
ZKHOST_API bool vxIsClass(const vxArray* a, vxClassID classId);

// Cells and structs: borrowed views (owned by the container; null when unset). A bad index,
// an unknown field name or an array of another class raises a host error.
ZKHOST_API vxArray* vxGetCell(const vxArray* cell, vxIndex index);
ZKHOST_API vxArray* vxGetField(const vxArray* s, vxIndex index, const char* name);
// Adds a field (all elements unset) and answers its number; an existing name answers its number.
ZKHOST_API int vxAddField(vxArray* s, const char* name);
ZKHOST_API vxArray* vxCreateStructMatrix(vxSize rows, vxSize cols, int nfields,
                                         const char** fieldNames);

// Function handles: a 1-by-1 array of class function_handle naming a host function.
ZKHOST_API vxArray* vxCreateFunctionHandle(const char* functionName);
// The function a handle names; null when a is not a function handle.
ZKHOST_API const char* vxGetFunctionName(const vxArray* a);

// Internal/external form of user data, visible so that tests can check the conversions.
ZKHOST_API bool vxIsInternalForm(const vxArray* a);

// Value equality: same class, dimensions and elements; cells and structs compared element by
// element and field by field (fields by name, in any order), object arrays by class name and
// object identity (objects of a script-defined value class also by their property values),
// function handles by function name. NaN equals NaN (so that a value that
// went through a save and a load still equals its source), -0 equals 0, and an unset member
// equals only an unset member. The internal/external form is not compared. Null equals null.
ZKHOST_API bool vxArraysEqual(const vxArray* a, const vxArray* b);

// True when a and b share element storage (a shared-data copy of the other).
ZKHOST_API bool vxSharesData(const vxArray* a, const vxArray* b);

// A readable rendering for test diagnostics, e.g. "uint32 [2x2] {0 1; 1 2}".
ZKHOST_API std::string vxDescribe(const vxArray* a);

// Number of vxArray headers alive in the process; tests assert that it returns to its start.
ZKHOST_API std::size_t vxLiveArrayCount();
