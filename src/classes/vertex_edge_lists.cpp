// The edge lists of a Vertex as arrays of new Edge objects. Each Edge object owns its part; in
// a directed graph an out-edge has the vertex as its source and an in-edge as its target, and
// an undirected vertex lists its incidence list in both, the vertex at that end.
#include "bridge/array_fillers.hpp"
#include "bridge/array_holders.hpp"
#include "classes/graph_handler_support.hpp"
#include "classes/part_handlers.hpp"

namespace {

template <std::vector<gphEdgeBase*> (gphVertexBase::*list)() const>
OwnedArray edgeObjects(gphVertexBase* part) {
  return makeEdgeObjectArray(kEdgeClassName, (vertexFromHandle(part).*list)());
}

}  // namespace

vxArray* Vertex_InEdges_get(gphVertexBase* part) {
  OwnedArray edges = edgeObjects<&gphVertexBase::inEdges>(part);
  return releaseToHost(edges);
}

vxArray* Vertex_OutEdges_get(gphVertexBase* part) {
  OwnedArray edges = edgeObjects<&gphVertexBase::outEdges>(part);
  return releaseToHost(edges);
}

void Vertex_edges(gphVertexBase* part, int /*nlhs*/, DYNValue* plhs, int /*nrhs*/,
                  const DYNValue* /*prhs*/) {
  setOutput(plhs, edgeObjects<&gphVertexBase::edges>(part));
}
