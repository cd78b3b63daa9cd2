// The Graph properties VertexIDs and EdgeVectors: new uint32 arrays of the vertex IDs and of the
// (source, target) rows of the edges, destroyed by the properties' release.
#include "classes/graph_handlers.hpp"
#include "graph/graph_handle.hpp"

vxArray* Graph_VertexIDs_get(gphGraphHandle* handle) {
  if (handle == nullptr) return nullptr;
  return dereferenceGraphHandle(*handle)->vertexIdArray();
}

vxArray* Graph_EdgeVectors_get(gphGraphHandle* handle) {
  if (handle == nullptr) return nullptr;
  return dereferenceGraphHandle(*handle)->edgeVectorArray();
}
