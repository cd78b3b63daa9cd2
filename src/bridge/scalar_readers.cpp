/*
 * Turns script arrays into C++ numbers, texts and booleans, with a separate error for each kind of
 * unfit input. The numeric and boolean readers test for null, then element count, then class
 * before they read data, so input with several faults reports the first in that order. The text
 * readers share one template and differ only in the error types they pass.
 */
#include "bridge/scalar_readers.hpp"

#include <memory>

#include "cx/except.hpp"

using namespace ZELKOR::graphs;

namespace zkbridge {

void checkNumericScalar(const vxArray* a) {
  if (a == nullptr) raiseInternalNullPtr(InternalNullPtr("vxscalar", "a"));
  if (!vxIsScalar(a)) raiseNumericMustBeScalar(NumericMustBeScalar(vxGetNumberOfElements(a)));
  // A 1-by-3 char array already failed above with count 3; a single character fails here.
  if (!vxIsNumeric(a)) raiseNumericMustBeNumeric(NumericMustBeNumeric(vxGetClassName(a)));
}

}  // namespace zkbridge

template <class R>
R vxscalar(const vxArray* a) {
  zkbridge::checkNumericScalar(a);
  return numericElementAs<R>(a, 0);
}
// The template body is local to this file, so another result type needs its own line here.
template std::uint32_t vxscalar<std::uint32_t>(const vxArray* a);
template double vxscalar<double>(const vxArray* a);

namespace zkbridge {

bool isTextVectorShape(const vxArray* a) {
  if (vxGetNumberOfDimensions(a) != 2) return false;
  const vxSize* dims = a->get_dimensions();
  // 1-by-5, 5-by-1 and 1-by-0 pass; 0-by-0 and 2-by-3 do not.
  return dims[0] == 1 || dims[1] == 1;
}

std::string copyCharArrayText(const vxArray* a) {
  struct TextDeleter {
    void operator()(char* p) const noexcept { vxFree(p); }
  };
  // The holder frees the host's text even when building the std::string throws.
  const std::unique_ptr<char, TextDeleter> text(vxArrayToString(a));
  if (!text) throw cx::except::bad_alloc();  // a char array always has a text
  return std::string(text.get());
}

}  // namespace zkbridge

std::string scalarSearchEvent(const vxArray* a) {
  return scalar_string<SearchEventMustBeChar, SearchEventMustBeVector>(a);
}
std::string scalarPartProperty(const vxArray* a) {
  return scalar_string<PartPropertyMustBeChar, PartPropertyMustBeVector>(a);
}
std::string scalarPartType(const vxArray* a) {
  return scalar_string<PartTypeMustBeChar, PartTypeMustBeVector>(a);
}
std::string scalarString(const vxArray* a) {
  return scalar_string<StringMustBeString, StringMustBeVector>(a);
}

bool scalar_bool(const vxArray* a) {
  if (a == nullptr) raiseInternalNullPtr(InternalNullPtr("scalar_bool", "a"));
  if (!vxIsScalar(a)) raiseLogicalMustBeScalar(LogicalMustBeScalar(vxGetNumberOfElements(a)));
  // Nothing is converted: a double 1 is refused.
  if (vxGetClassID(a) != vxLOGICAL_CLASS) {
    raiseLogicalMustBeLogical(LogicalMustBeLogical(vxGetClassName(a)));
  }
  const vxLogical* lv = vxGetLogicals(a);
  if (lv == nullptr) raiseInternalNullPtr(InternalNullPtr("scalar_bool", "lv"));
  // Read as a byte: any non-zero byte is true, whatever the host stored.
  unsigned char byte = 0;
  std::memcpy(&byte, lv, 1);
  return byte != 0;
}

std::string charArrayToString(const vxArray* a) {
  // Null or non-char input gives an empty text instead of an error.
  if (a == nullptr || vxGetClassID(a) != vxCHAR_CLASS) return std::string();
  return scalarString(a);
}
