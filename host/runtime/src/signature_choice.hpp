// Choosing the registration of a method that a call runs (the rule is written down in
// zkhost/session.hpp, at Session::call).
#pragma once

#include <cstddef>
#include <vector>

#include "zdyn/zdyn.hpp"

namespace zkhost {
namespace detail {

// The registration among `candidates` (all of one name, in registration order) that a call with
// `inputs` inputs (the object counted) and `outputs` requested outputs runs; null when none
// takes that many inputs.
DYNMethodInfo* chooseSignature(const std::vector<DYNMethodInfo*>& candidates, std::size_t inputs,
                               std::size_t outputs);

}  // namespace detail
}  // namespace zkhost
