// Property values between their 8-byte slots and host arrays, by the property's type text.
//
// Scalar types ("uint32 scalar", "double scalar", "logical scalar", ...) carry the value in the
// slot: integers in the low 32 bits (high word 0), a double as its 8 bytes, a single as the 4
// bytes of the low word, a logical as 1 or 0 (read as true when any byte is set).
// "asciiString" carries a pointer to a text. Every other type ("any", "struct", "uint32", class
// names, ...) carries a pointer to a host array, which the host never takes over.
#pragma once

#include <cstdint>
#include <string>

#include "zdyn/zdyn.hpp"
#include "zkhost/array.hpp"

namespace zkhost {
namespace detail {

// A new host array from a slot that a getter produced.
Array slotToArray(const std::string& typeText, DYNValue slot);

// A value for a setter. An "asciiString" value is kept as text; slot() points into it, so the
// encoded value must stay where it is while the slot is in use.
struct EncodedSlot {
  DYNValue value;
  bool isText = false;
  std::string text;

  DYNValue slot() const {
    if (!isText) return value;
    DYNValue v;
    v.bits = reinterpret_cast<std::uintptr_t>(text.c_str());
    return v;
  }
};
EncodedSlot arrayToSlot(const std::string& typeText, const vxArray* value);

}  // namespace detail
}  // namespace zkhost
