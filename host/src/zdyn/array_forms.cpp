// The internal and external form of user data. The stand-in has one representation for both; the
// form is a flag on every array header (and on the members of cells and structs), so that tests
// can see which conversions happened.
#include <string>

#include "host_error.hpp"
#include "vx/vx_host.hpp"
#include "zdyn/zdyn_host.hpp"

namespace {

std::size_t failConversionCountdown = 0;  // 0: disarmed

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
vxArray* zdynConvertArrayToInternal(const vxArray* a, bool /*deep*/) {
  if (!a) return nullptr;
  if (failConversionCountdown != 0 && --failConversionCountdown == 0) {
    zdyndetail::raiseHostError("conversionFailed", std::string("cannot convert a ") +
                                                       vxGetClassName(a) + " to the internal form");
  }
  vxArray* copy = vxDuplicateArray(a);
  setForm(copy, true);
  return copy;
}

void zdynConvertArrayToExternalInPlace(vxArray* a, bool /*deep*/) {
  if (a) setForm(a, false);
}

void zdynFailConversionAt(std::size_t n) { failConversionCountdown = n; }
