#include "property_values.hpp"

#include <cstdint>
#include <cstring>
#include <memory>

#include "numeric_classes.hpp"
#include "runtime_error.hpp"
#include "vx/vx_host.hpp"

namespace zkhost {
namespace detail {
namespace {

enum class SlotKind { kUnsigned, kSigned, kDouble, kSingle, kLogical };

struct ScalarType {
  const char* text;
  vxClassID classId;
  SlotKind kind;
};

constexpr ScalarType kScalarTypes[] = {
    {"double scalar", vxDOUBLE_CLASS, SlotKind::kDouble},
    {"single scalar", vxSINGLE_CLASS, SlotKind::kSingle},
    {"int8 scalar", vxINT8_CLASS, SlotKind::kSigned},
    {"uint8 scalar", vxUINT8_CLASS, SlotKind::kUnsigned},
    {"int16 scalar", vxINT16_CLASS, SlotKind::kSigned},
    {"uint16 scalar", vxUINT16_CLASS, SlotKind::kUnsigned},
    {"int32 scalar", vxINT32_CLASS, SlotKind::kSigned},
    {"uint32 scalar", vxUINT32_CLASS, SlotKind::kUnsigned},
    {"int64 scalar", vxINT64_CLASS, SlotKind::kSigned},
    {"uint64 scalar", vxUINT64_CLASS, SlotKind::kUnsigned},
    {"logical scalar", vxLOGICAL_CLASS, SlotKind::kLogical},
};

const ScalarType* scalarType(const std::string& text) {
  for (const ScalarType& t : kScalarTypes) {
    if (text == t.text) return &t;
  }
  return nullptr;
}

std::uint32_t lowWord(DYNValue slot) { return static_cast<std::uint32_t>(slot.bits); }

template <class T>
T fromBits(std::uint64_t bits) {
  T value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

template <class T>
std::uint64_t toBits(T value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof value);
  return bits;
}

Array scalarOfClass(vxClassID classId, double value) {
  Array a = created(vxCreateNumericMatrix(1, 1, classId, vxREAL), "a property read");
  setNumericElement(a.get(), 0, value);
  return a;
}

// The one element of a numeric or logical scalar, for a setter.
double scalarValue(const std::string& typeText, const vxArray* value) {
  if (!value || vxGetNumberOfElements(value) != 1 ||
      !(isNumericClass(vxGetClassID(value)) || vxGetClassID(value) == vxLOGICAL_CLASS)) {
    raiseRuntimeError("badPropertyValue", "a " + typeText +
                                              " property takes a numeric scalar, got " +
                                              (value ? vxDescribe(value) : "no value"));
  }
  if (vxGetClassID(value) == vxLOGICAL_CLASS) return vxGetLogicals(value)[0] ? 1.0 : 0.0;
  return numericElement(value, 0);
}

}  // namespace

Array slotToArray(const std::string& typeText, DYNValue slot) {
  if (const ScalarType* t = scalarType(typeText)) {
    switch (t->kind) {
      case SlotKind::kUnsigned:
        return scalarOfClass(t->classId, lowWord(slot));
      case SlotKind::kSigned:
        return scalarOfClass(t->classId, static_cast<std::int32_t>(lowWord(slot)));
      case SlotKind::kDouble:
        return created(vxCreateDoubleScalar(fromBits<double>(slot.bits)), "a property read");
      case SlotKind::kSingle:
        return scalarOfClass(vxSINGLE_CLASS, fromBits<float>(lowWord(slot)));
      case SlotKind::kLogical:
        return created(vxCreateLogicalScalar(slot.bits != 0), "a property read");
    }
  }
  if (typeText == "asciiString") {
    const char* text = reinterpret_cast<const char*>(static_cast<std::uintptr_t>(slot.bits));
    return created(vxCreateString(text ? text : ""), "a property read");
  }
  // A pointer to an array that stays the property's: the host answers its own copy, in the
  // external form. No array at all reads as the empty 0-by-0 double.
  const vxArray* pointed = slot.array();
  if (!pointed) return created(vxCreateDoubleMatrix(0, 0, vxREAL), "a property read");
  Array copy = created(vxDuplicateArray(pointed), "a property read");
  zdynConvertArrayToExternalInPlace(copy.get(), true);
  return copy;
}

EncodedSlot arrayToSlot(const std::string& typeText, const vxArray* value) {
  EncodedSlot out;
  if (const ScalarType* t = scalarType(typeText)) {
    const double d = scalarValue(typeText, value);
    switch (t->kind) {
      case SlotKind::kUnsigned:
        out.value.bits = convertDouble<std::uint32_t>(d);
        break;
      case SlotKind::kSigned:
        out.value.bits = static_cast<std::uint32_t>(convertDouble<std::int32_t>(d));
        break;
      case SlotKind::kDouble:
        out.value.bits = toBits(d);
        break;
      case SlotKind::kSingle:
        out.value.bits = toBits(static_cast<float>(d));
        break;
      case SlotKind::kLogical:
        out.value.bits = d != 0.0 ? 1 : 0;
        break;
    }
    return out;
  }
  if (typeText == "asciiString") {
    if (!value || vxGetClassID(value) != vxCHAR_CLASS) {
      raiseRuntimeError("badPropertyValue", "an asciiString property takes a char array, got " +
                                                (value ? vxDescribe(value) : "no value"));
    }
    std::unique_ptr<char, void (*)(void*)> text(vxArrayToString(value), vxFree);
    out.text = text ? text.get() : "";
    out.isText = true;
    return out;
  }
  out.value = DYNValue::fromArray(value);
  return out;
}

}  // namespace detail
}  // namespace zkhost
