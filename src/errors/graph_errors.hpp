// Raising the component's errors: one raise function per id of error_ids.def.
//
// raise<Id>(message) builds the id's exception from the message record, shows it to the
// host's error hook and throws a copy; it never returns. Being in the namespace of the
// message classes, the raise functions are found from the argument:
//
//   raiseEmptyGraph(ZELKOR::graphs::EmptyGraph());
#pragma once

#include "errors/graph_messages.hpp"

namespace ZELKOR {
namespace graphs {

#define ZK_GRAPH_ERROR(Id, ArgKinds) [[noreturn]] void raise##Id(const Id& message);
#include "errors/error_ids.def"
#undef ZK_GRAPH_ERROR

}  // namespace graphs
}  // namespace ZELKOR
