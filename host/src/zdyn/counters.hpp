// Process-wide counters of the class-object system. Plain globals with constant initialisation,
// so they can be touched from any static initialiser or destructor.
#pragma once

#include <cstddef>

#include "zdyn/zdyn_host.hpp"

namespace zdyndetail {

ZdynCallCounters& counters() noexcept;
std::size_t& liveObjects() noexcept;

}  // namespace zdyndetail
