// Element positions, logical data, text and cells.
#include <cstdlib>
#include <cstring>
#include <string>

#include "host_errors.hpp"
#include "owned_value.hpp"
#include "storage.hpp"
#include "vx/vx_host.hpp"

using namespace vxdetail;

namespace {

void requireCellIndex(const vxArray* cell, vxIndex index, const char* function) {
  if (vxGetClassID(cell) != vxCELL_CLASS) {
    raiseHostError(HostErrorKind::WrongClass, function,
                   std::string("not a cell array but ") + vxGetClassName(cell));
  }
  const vxSize n = numberOfElements(cell);
  if (index >= n) {
    raiseHostError(
        HostErrorKind::IndexOutOfBounds, function,
        "index " + std::to_string(index) + " of a cell with " + std::to_string(n) + " elements");
  }
}

}  // namespace

vxIndex vxCalcSingleSubscript(const vxArray* a, vxSize nsubs, const vxIndex* subs) {
  requireArray(a, "vxCalcSingleSubscript");
  if (nsubs > 0 && !subs) {
    raiseHostError(HostErrorKind::NullArgument, "vxCalcSingleSubscript", "no subscripts given");
  }
  // Unsigned arithmetic that wraps: positions past the end answer what the formula gives,
  // which the typed iterators use for their end positions.
  vxIndex index = 0;
  vxIndex stride = 1;
  for (vxSize i = 0; i < nsubs; ++i) {
    index += subs[i] * stride;
    stride *= i < a->dims.size() ? a->dims[i] : 1;
  }
  return index;
}

vxLogical* vxGetLogicals(const vxArray* a) {
  if (vxGetClassID(requireArray(a, "vxGetLogicals")) != vxLOGICAL_CLASS) return nullptr;
  return static_cast<vxLogical*>(a->data);
}

char* vxArrayToString(const vxArray* a) {
  if (vxGetClassID(requireArray(a, "vxArrayToString")) != vxCHAR_CLASS) return nullptr;
  const vxSize n = numberOfElements(a);
  auto* text = static_cast<char*>(std::malloc(n + 1));
  if (!text) return nullptr;
  if (n) std::memcpy(text, a->data, n);  // stored in column order already
  text[n] = '\0';
  return text;
}

void vxSetCell(vxArray* cell, vxIndex index, vxArray* value) {
  OwnedValue held(value);
  if (value && value == cell) {
    held.release();  // the container itself stays the caller's
    raiseHostError(HostErrorKind::SelfReference, "vxSetCell", "a cell cannot hold itself");
  }
  requireArray(cell, "vxSetCell");
  requireCellIndex(cell, index, "vxSetCell");
  if (cell->storage->members[index] == value) {
    held.release();
    return;
  }
  detach(cell);
  vxArray*& slot = cell->storage->members[index];
  vxArray* old = slot;
  slot = held.release();
  vxDestroyArray(old);
}

vxArray* vxGetCell(const vxArray* cell, vxIndex index) {
  requireCellIndex(requireArray(cell, "vxGetCell"), index, "vxGetCell");
  return cell->storage->members[index];
}
