#include "classes/part_handlers.hpp"

#include "errors/graph_errors.hpp"

using namespace ZELKOR::graphs;

gphVertexBase& vertexFromHandle(gphVertexBase* part) {
  if (part == nullptr) raiseNoVertexData(NoVertexData());
  if (!part->isValid()) raiseBadVertexID(BadVertexID(part->id()));
  return *part;
}

// The library makes every Edge object around a part; one without is refused like a Graph
// handle without a graph.
gphEdgeBase& edgeFromHandle(gphEdgeBase* part) {
  if (part == nullptr) raiseInternalNullPtr(InternalNullPtr("edge part dereference", "part"));
  part->check();
  return *part;
}
