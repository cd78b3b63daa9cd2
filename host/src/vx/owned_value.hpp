// Holding an array handed to a storing function: such functions take the value over on
// every path, so a value they refuse is destroyed here rather than leaked by a caller that
// passed a fresh copy straight in.
#pragma once

#include <memory>

#include "vx/vx.hpp"

namespace vxdetail {

using OwnedValue = std::unique_ptr<vxArray, matrix::detail::vxDestroy_deleter>;

}  // namespace vxdetail
