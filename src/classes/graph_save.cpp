// Saving a graph: the getter of the Graph property SerializedGraph answers a new 1-by-1 struct
// with the graph's user data, its vertex and edge records and its kind, which the release
// destroys once the host has taken it.
#include "bridge/array_holders.hpp"
#include "classes/graph_handlers.hpp"
#include "errors/graph_errors.hpp"
#include "graph/graph_handle.hpp"
#include "graph/graph_records.hpp"

using namespace ZELKOR::graphs;

const vxArray* Graph_SerializedGraph_get(gphGraphHandle* handle) {
  if (handle == nullptr) return nullptr;
  OwnedArray vdata(dereferenceGraphHandle(*handle)->vertexStructArray());
  if (!vdata) raiseFailedToRetrieveSerializeData(FailedToRetrieveSerializeData("vertex"));
  OwnedArray edata(dereferenceGraphHandle(*handle)->edgeStructArray());
  if (!edata) raiseFailedToRetrieveSerializeData(FailedToRetrieveSerializeData("edge"));

  const gphGraphBase& graph = *dereferenceGraphHandle(*handle);
  const unsigned vertices = graph.vertexCount();
  const unsigned edges = graph.edgeCount();
  const auto failed = [&](const char* where) {
    raiseCannotCreateGraphData(CannotCreateGraphData(vertices, edges, where));
  };
  const vxSize dims[] = {1, 1};
  OwnedArray saved(
      vxCreateStructArray(2, dims, 4, const_cast<const char**>(serializedGraphFieldNames)));
  if (!saved) failed("save");
  const SharedArray data = graph.getData();
  OwnedArray props(data ? vxCreateSharedDataCopy(data.get())
                        : vxCreateNumericMatrix(0, 1, vxDOUBLE_CLASS, vxREAL));
  if (!props) failed(data ? "Save" : "save");
  OwnedArray directed(vxCreateLogicalScalar(graph.isDirected()));
  if (!directed) failed("save");

  vxSetFieldByNumber(saved.get(), 0, 0, releaseToHost(props));
  vxSetFieldByNumber(saved.get(), 0, 1, releaseToHost(vdata));
  vxSetFieldByNumber(saved.get(), 0, 2, releaseToHost(edata));
  vxSetFieldByNumber(saved.get(), 0, 3, releaseToHost(directed));
  return releaseToHost(saved);
}

void Graph_SerializedGraph_release(gphGraphHandle*, const vxArray* value) {
  vxDestroyArray(const_cast<vxArray*>(value));
}
