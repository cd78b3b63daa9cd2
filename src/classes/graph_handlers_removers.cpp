// Graph.removeVertex.
#include "classes/graph_handler_support.hpp"
#include "classes/graph_handlers.hpp"
#include "errors/graph_errors.hpp"

using namespace ZELKOR::graphs;

// removeVertex(ids or Vertex objects). Every ID is read before the first removal; a removal that
// fails leaves the earlier ones done. A call with other than one input does nothing.
void Graph_removeVertex(gphGraphHandle* handle, int /*nlhs*/, DYNValue* /*plhs*/, int nrhs,
                        const DYNValue* prhs) {
  if (nrhs != 1) return;
  const vxArray* vertices = prhs[0].array();
  if (vxIsEmpty(vertices)) raiseRemoveEmptyVertex(RemoveEmptyVertex());
  VertexIdList ids;
  if (vxIsNumericFlag(vertices)) {
    ids = idsInGraphRange(handle, vertices);
  } else if (isOfClass(vertices, kVertexClassName)) {
    ids = idsOfVertexObjects(vertices);
  } else {
    raiseBadVertexIDType(BadVertexIDType(vxGetClassName(vertices)));
  }
  for (unsigned id : ids) dereferenceGraphHandle(handle)->removeVertex(id);
}
