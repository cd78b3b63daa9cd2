// Placeholder until the handler lands: refuses every call.
#include "classes/graph_handlers.hpp"
#include "errors/graph_errors.hpp"

void Graph_partProperty(gphGraphHandle*, int, DYNValue*, int, const DYNValue*) {
  ZELKOR::graphs::raiseInternalNullPtr(
      ZELKOR::graphs::InternalNullPtr("Graph.partProperty", "handler"));
}
