// The internal and external form of user data. The stand-in has one representation for both; the
// form is a flag on every array header (and on the members of cells and structs), so that tests
// can see which conversions happened.
#include "cx/except.hpp"
#include "internal/fault_points.hpp"
#include "vx/vx_host.hpp"
#include "zdyn/zdyn.hpp"

namespace {

template <class Visit>
void forEachMember(vxArray* a, Visit visit) {
  const vxSize n = vxGetNumberOfElements(a);
  if (vxGetClassID(a) == vxCELL_CLASS) {
    for (vxIndex i = 0; i < n; ++i) {
      if (vxArray* member = vxGetCell(a, i)) visit(member);
    }
  } else if (vxGetClassID(a) == vxSTRUCT_CLASS) {
    const int fields = a->get_number_of_struct_fields();
    for (vxIndex i = 0; i < n; ++i) {
      for (int f = 0; f < fields; ++f) {
        if (vxArray* member = a->get_struct_field_by_number(i, f)) visit(member);
      }
    }
  }
}

void setForm(vxArray* a, bool internal) {
  a->internalForm = internal;
  forEachMember(a, [internal](vxArray* member) { setForm(member, internal); });
}

}  // namespace

// The conversion is always recursive; `deep` is accepted as the interface has it.
// A failed copy throws: callers store the answer as user data, and a null one would read as no
// data at all.
vxArray* zdynConvertArrayToInternal(const vxArray* a, bool /*deep*/) {
  if (!a) return nullptr;
  if (zkfaultsdetail::faultAt(zkfaults::FaultSite::ArrayCreation)) throw cx::except::bad_alloc();
  zkfaultsdetail::HostInnerCalls inner;
  vxArray* copy = vxDuplicateArray(a);
  if (!copy) throw cx::except::bad_alloc();
  setForm(copy, true);
  return copy;
}

void zdynConvertArrayToExternalInPlace(vxArray* a, bool /*deep*/) {
  if (a) setForm(a, false);
}
