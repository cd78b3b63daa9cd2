// Creation of arrays of every class. Running out of memory (or a size that cannot exist)
// answers null, as callers test; a bad argument (class, complexity, missing pointer) is a host
// error.
#include <cstring>
#include <string>
#include <utility>

#include "class_table.hpp"
#include "field_names.hpp"
#include "host_errors.hpp"
#include "storage.hpp"
#include "vx/vx_host.hpp"

using namespace vxdetail;

namespace {

void requireReal(vxComplexity complexity, const char* function) {
  // No array of the host keeps imaginary parts; a complex request is refused rather than
  // silently answered with a real array.
  if (complexity != vxREAL) {
    raiseHostError(HostErrorKind::ComplexNotSupported, function,
                   "complex arrays are not supported");
  }
}

void requirePlainClass(vxClassID classId, const char* function) {
  if (!isPlainClass(classId)) {
    raiseHostError(
        HostErrorKind::BadClass, function,
        std::string("cannot create a numeric array of class ") + vxArrayClassIDName(classId));
  }
}

}  // namespace

vxArray* vxCreateNumericMatrix(vxSize rows, vxSize cols, vxClassID classId,
                               vxComplexity complexity) {
  const vxSize dims[] = {rows, cols};
  return vxCreateNumericArray(2, dims, classId, complexity);
}

vxArray* vxCreateNumericArray(vxSize ndims, const vxSize* dims, vxClassID classId,
                              vxComplexity complexity) {
  requirePlainClass(classId, "vxCreateNumericArray");
  requireReal(complexity, "vxCreateNumericArray");
  auto d = normaliseDims(ndims, dims);
  return nullOnBadAlloc([&] { return newArray(classId, std::move(d)); });
}

vxArray* vxCreateDoubleMatrix(vxSize rows, vxSize cols, vxComplexity complexity) {
  return vxCreateNumericMatrix(rows, cols, vxDOUBLE_CLASS, complexity);
}

vxArray* vxCreateDoubleScalar(double value) {
  vxArray* a = vxCreateNumericMatrix(1, 1, vxDOUBLE_CLASS, vxREAL);
  if (a) *static_cast<double*>(a->data) = value;
  return a;
}

vxArray* vxCreateLogicalScalar(bool value) {
  vxArray* a = vxCreateNumericMatrix(1, 1, vxLOGICAL_CLASS, vxREAL);
  if (a) *static_cast<bool*>(a->data) = value;
  return a;
}

vxArray* vxCreateString(const char* text) {
  if (!text) raiseHostError(HostErrorKind::NullArgument, "vxCreateString", "no text given");
  // Always a row, also for the empty text (1-by-0), so that every text reads back as a text.
  const vxSize n = std::strlen(text);
  vxArray* a = vxCreateNumericMatrix(1, n, vxCHAR_CLASS, vxREAL);
  if (a && n) std::memcpy(a->data, text, n);
  return a;
}

vxArray* vxCreateCellMatrix(vxSize rows, vxSize cols) {
  const vxSize dims[] = {rows, cols};
  return vxCreateCellArray(2, dims);
}

vxArray* vxCreateCellArray(vxSize ndims, const vxSize* dims) {
  auto d = normaliseDims(ndims, dims);
  return nullOnBadAlloc([&] { return newArray(vxCELL_CLASS, std::move(d)); });
}

vxArray* vxCreateStructArray(vxSize ndims, const vxSize* dims, int nfields,
                             const char** fieldNames) {
  auto d = normaliseDims(ndims, dims);
  auto names = checkedFieldNames(nfields, fieldNames, "vxCreateStructArray");
  return nullOnBadAlloc([&] { return newArray(vxSTRUCT_CLASS, std::move(d), std::move(names)); });
}

vxArray* vxCreateStructMatrix(vxSize rows, vxSize cols, int nfields, const char** fieldNames) {
  const vxSize dims[] = {rows, cols};
  return vxCreateStructArray(2, dims, nfields, fieldNames);
}

vxArray* vxCreateFunctionHandle(const char* functionName) {
  if (!functionName || !*functionName) {
    raiseHostError(HostErrorKind::NullArgument, "vxCreateFunctionHandle", "no function name");
  }
  return nullOnBadAlloc([&] {
    std::string name = functionName;
    vxArray* a = newArray(vxFUNCTION_CLASS, {1, 1});
    a->storage->functionName = std::move(name);
    return a;
  });
}
