// The host's plain array classes (elements stored as plain bytes), written once for the host
// side: the array library, the runtime and the interpreter all dispatch from this table.
// Host side; plug-ins keep their own element-type table.
#pragma once

#include <cstdint>

#include "vx/vx.hpp"

// X(class ID, C++ element type, class name, numeric flag)
#define VX_PLAIN_CLASSES(X)                        \
  X(vxLOGICAL_CLASS, bool, "logical", false)       \
  X(vxCHAR_CLASS, char, "char", false)             \
  X(vxDOUBLE_CLASS, double, "double", true)        \
  X(vxSINGLE_CLASS, float, "single", true)         \
  X(vxINT8_CLASS, std::int8_t, "int8", true)       \
  X(vxUINT8_CLASS, std::uint8_t, "uint8", true)    \
  X(vxINT16_CLASS, std::int16_t, "int16", true)    \
  X(vxUINT16_CLASS, std::uint16_t, "uint16", true) \
  X(vxINT32_CLASS, std::int32_t, "int32", true)    \
  X(vxUINT32_CLASS, std::uint32_t, "uint32", true) \
  X(vxINT64_CLASS, std::int64_t, "int64", true)    \
  X(vxUINT64_CLASS, std::uint64_t, "uint64", true)
