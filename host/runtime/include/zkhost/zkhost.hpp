// The host runtime in one include: arrays, value builders and readers, sessions.
#pragma once

#include "zkhost/array.hpp"
#include "zkhost/session.hpp"
#include "zkhost/values.hpp"
