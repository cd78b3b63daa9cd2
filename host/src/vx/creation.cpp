// Creation of arrays of every class. Running out of memory (or a size that cannot exist)
// answers null, as callers test; a bad argument (class, complexity, missing pointer) is a host
// error. Each function counts once as an array creation for fault injection, after its
// arguments were checked; the creations it makes for its own work do not count.
#include <cstring>
#include <string>
#include <utility>

#include "class_table.hpp"
#include "field_names.hpp"
#include "host_errors.hpp"
#include "internal/fault_points.hpp"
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

// True when this creation is to fail as out of memory; from then on the function's own calls
// are not counted (see HostInnerCalls).
bool creationFails() noexcept {
  return zkfaultsdetail::faultAt(zkfaults::FaultSite::ArrayCreation);
}

}  // namespace

vxArray* vxCreateNumericMatrix(vxSize rows, vxSize cols, vxClassID classId,
                               vxComplexity complexity) {
  requirePlainClass(classId, "vxCreateNumericMatrix");
  requireReal(complexity, "vxCreateNumericMatrix");
  if (creationFails()) return nullptr;
  return nullOnBadAlloc([&] { return newArray(classId, {rows, cols}); });
}

vxArray* vxCreateNumericArray(vxSize ndims, const vxSize* dims, vxClassID classId,
                              vxComplexity complexity) {
  requirePlainClass(classId, "vxCreateNumericArray");
  requireReal(complexity, "vxCreateNumericArray");
  auto d = normaliseDims(ndims, dims);
  if (creationFails()) return nullptr;
  return nullOnBadAlloc([&] { return newArray(classId, std::move(d)); });
}

vxArray* vxCreateDoubleMatrix(vxSize rows, vxSize cols, vxComplexity complexity) {
  requireReal(complexity, "vxCreateDoubleMatrix");
  if (creationFails()) return nullptr;
  return nullOnBadAlloc([&] { return newArray(vxDOUBLE_CLASS, {rows, cols}); });
}

vxArray* vxCreateDoubleScalar(double value) {
  if (creationFails()) return nullptr;
  vxArray* a = nullOnBadAlloc([&] { return newArray(vxDOUBLE_CLASS, {1, 1}); });
  if (a) *static_cast<double*>(a->data) = value;
  return a;
}

vxArray* vxCreateLogicalScalar(bool value) {
  if (creationFails()) return nullptr;
  vxArray* a = nullOnBadAlloc([&] { return newArray(vxLOGICAL_CLASS, {1, 1}); });
  if (a) *static_cast<bool*>(a->data) = value;
  return a;
}

vxArray* vxCreateString(const char* text) {
  if (!text) raiseHostError(HostErrorKind::NullArgument, "vxCreateString", "no text given");
  if (creationFails()) return nullptr;
  // Always a row, also for the empty text (1-by-0), so that every text reads back as a text.
  const vxSize n = std::strlen(text);
  vxArray* a = nullOnBadAlloc([&] { return newArray(vxCHAR_CLASS, {1, n}); });
  if (a && n) std::memcpy(a->data, text, n);
  return a;
}

vxArray* vxCreateCellMatrix(vxSize rows, vxSize cols) {
  if (creationFails()) return nullptr;
  return nullOnBadAlloc([&] { return newArray(vxCELL_CLASS, {rows, cols}); });
}

vxArray* vxCreateCellArray(vxSize ndims, const vxSize* dims) {
  auto d = normaliseDims(ndims, dims);
  if (creationFails()) return nullptr;
  return nullOnBadAlloc([&] { return newArray(vxCELL_CLASS, std::move(d)); });
}

vxArray* vxCreateStructArray(vxSize ndims, const vxSize* dims, int nfields,
                             const char** fieldNames) {
  auto d = normaliseDims(ndims, dims);
  auto names = checkedFieldNames(nfields, fieldNames, "vxCreateStructArray");
  if (creationFails()) return nullptr;
  return nullOnBadAlloc([&] { return newArray(vxSTRUCT_CLASS, std::move(d), std::move(names)); });
}

vxArray* vxCreateStructMatrix(vxSize rows, vxSize cols, int nfields, const char** fieldNames) {
  auto names = checkedFieldNames(nfields, fieldNames, "vxCreateStructMatrix");
  if (creationFails()) return nullptr;
  return nullOnBadAlloc([&] { return newArray(vxSTRUCT_CLASS, {rows, cols}, std::move(names)); });
}

vxArray* vxCreateFunctionHandle(const char* functionName) {
  if (!functionName || !*functionName) {
    raiseHostError(HostErrorKind::NullArgument, "vxCreateFunctionHandle", "no function name");
  }
  if (creationFails()) return nullptr;
  return nullOnBadAlloc([&] {
    std::string name = functionName;
    vxArray* a = newArray(vxFUNCTION_CLASS, {1, 1});
    a->storage->functionName = std::move(name);
    return a;
  });
}
