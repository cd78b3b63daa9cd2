// The host errors of the array library: one identifier per kind of fault, each thrown as a
// cx::except::HostError with a message that names the function and the offending value.
#pragma once

#include <string>

#include "vx/vx.hpp"

namespace vxdetail {

// X(name, identifier)
#define VX_HOST_ERRORS(X)                                   \
  X(NullArray, "ZELKOR:host:nullArray")                     \
  X(NullArgument, "ZELKOR:host:nullArgument")               \
  X(BadClass, "ZELKOR:host:badClass")                       \
  X(WrongClass, "ZELKOR:host:wrongClass")                   \
  X(ComplexNotSupported, "ZELKOR:host:complexNotSupported") \
  X(BadSubscript, "ZELKOR:host:badSubscript")               \
  X(BadSubscriptCount, "ZELKOR:host:badSubscriptCount")     \
  X(IndexOutOfBounds, "ZELKOR:host:indexOutOfBounds")       \
  X(CannotGrow, "ZELKOR:host:cannotGrow")                   \
  X(NotScalarValue, "ZELKOR:host:notScalarValue")           \
  X(ClassMismatch, "ZELKOR:host:classMismatch")             \
  X(FieldMismatch, "ZELKOR:host:fieldMismatch")             \
  X(NoSuchField, "ZELKOR:host:noSuchField")                 \
  X(BadFieldName, "ZELKOR:host:badFieldName")               \
  X(BadFieldNumber, "ZELKOR:host:badFieldNumber")           \
  X(SelfReference, "ZELKOR:host:selfReference")

enum class HostErrorKind {
#define VX_ERROR_ENUM(name, id) name,
  VX_HOST_ERRORS(VX_ERROR_ENUM)
#undef VX_ERROR_ENUM
};

const char* hostErrorIdentifier(HostErrorKind kind) noexcept;

// Throws cx::except::HostError(identifier of kind, "<function>: <message>").
[[noreturn]] void raiseHostError(HostErrorKind kind, const char* function,
                                 const std::string& message);

// `a` itself, or a NullArray error naming the function.
const vxArray* requireArray(const vxArray* a, const char* function);
vxArray* requireArray(vxArray* a, const char* function);

}  // namespace vxdetail
