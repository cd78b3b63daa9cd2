// Inside the host platform: what the array library (vx) needs to read script-defined value
// objects as it reads structs. The class-object system (zdyn) keeps the classes and the
// property values; the array library only asks for them. Not part of any interface.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "vx/vx.hpp"

class DYNObject;

namespace zdyndetail {

// The property names of a value class, in declaration order.
struct ValueClassLayout {
  std::string className;  // full name
  std::vector<std::string> propertyNames;
};

// The layout of the value class of that full name; null for any other class (or none).
const ValueClassLayout* valueClassLayout(const std::string& className) noexcept;

// The array held by property `property` of a value object (borrowed: the object's own, not a
// copy); null when the property is unset, the index is past the last property, or the object
// is no value object.
vxArray* valueObjectProperty(const DYNObject* object, std::size_t property) noexcept;

}  // namespace zdyndetail
