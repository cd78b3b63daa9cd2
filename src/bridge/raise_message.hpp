// One overload set over every error id: raiseMessage(message) raises the id of the message's
// class. Code that is generic over an error class (a reader or a filler templated on the error
// it raises) calls this; code that names its error calls raise<Id> directly.
#pragma once

#include "errors/graph_errors.hpp"

namespace zkbridge {

#define ZK_GRAPH_ERROR(Id, ArgKinds)                                   \
  [[noreturn]] inline void raiseMessage(const ZELKOR::graphs::Id& m) { \
    ZELKOR::graphs::raise##Id(m);                                      \
  }
#include "errors/error_ids.def"
#undef ZK_GRAPH_ERROR

}  // namespace zkbridge
