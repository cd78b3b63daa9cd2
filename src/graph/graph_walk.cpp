/*
 * Stops a structural change while the walk count is nonzero by raising an error that names the
 * operation. Both checks only read, so a caller must run one before its first change.
 */
#include "graph/graph_walk.hpp"

#include <string>

#include "errors/graph_errors.hpp"
#include "graph/graph_base.hpp"

namespace {

[[noreturn]] void raiseWalkedGraphChange(const char* operation) {
  ZELKOR::graphs::raiseInternalNullPtr(ZELKOR::graphs::InternalNullPtr(
      std::string(operation) + " while the graph is searched or visited",
      "permission to change the graph"));
}

}  // namespace

void refuseChangeDuringWalk(const GraphPropData& property, const char* operation) {
  if (property.walks != 0) raiseWalkedGraphChange(operation);
}

void refuseChangeDuringWalk(const gphGraphBase& graph, const char* operation) {
  if (graph.isBeingWalked()) raiseWalkedGraphChange(operation);
}
