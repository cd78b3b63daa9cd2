// The raise functions of all ids, generated from error_ids.def.
//
// Every raise keeps the host's order: build the error from the record, show it to the host's
// error hook, then throw a copy. Should the hook throw, its exception leaves in place of the
// graph error, and the error built here is destroyed on the way out.
#include "errors/graph_errors.hpp"

#include <exception>

#include "errors/graph_exception.hpp"
#include "vx/vx.hpp"

namespace ZELKOR {
namespace graphs {
namespace {

template <class Message>
[[noreturn]] void raiseGraphError(const Message& message) {
  const GraphError<Message> error(message);
  matrix::detail::do_legacy_vx_error(error);
  throw GraphError<Message>(error);
}

}  // namespace

#define ZK_GRAPH_ERROR(Id, ArgKinds) \
  void raise##Id(const Id& message) { raiseGraphError(message); }
#include "errors/error_ids.def"
#undef ZK_GRAPH_ERROR

}  // namespace graphs
}  // namespace ZELKOR
