// Loading a graph: the setter of the Graph property SerializedGraph rebuilds a saved graph
// (see graph_records.hpp) in the Graph object.
//
// The graph is built aside, as a new graph of the saved kind, and only a complete build replaces
// the handle's graph; any failure leaves the object holding its graph exactly as it was. The
// graph a handle holds is never filled in place: a save of the other kind, or one whose IDs do
// not start where the old table left off, would otherwise mix the two.
//
// A directed save replaces the graph: its next new ID is the largest saved ID + 1. An undirected
// save loads into the graph the handle holds, so it carries on that graph's IDs: its next new ID
// is above every ID the graph ever gave out as well as above every saved ID, and no ID is handed
// out twice. Parts of the graph it replaces keep their own storage, so parts of vertices removed
// before the load stay refused, also when the save brings a vertex under the same ID.
#include <memory>
#include <string>

#include "bridge/array_classes.hpp"
#include "bridge/struct_fields.hpp"
#include "classes/graph_handlers.hpp"
#include "errors/graph_errors.hpp"
#include "graph/graph.hpp"
#include "graph/graph_handle.hpp"
#include "graph/graph_records.hpp"
#include "graph/graph_walk.hpp"
#include "graph/vertex_capacity.hpp"

using namespace ZELKOR::graphs;

namespace {

// Field `name` of element 0, read by name so that a struct whose fields stand in another order
// loads the same; a field that holds no array raises InitDataMissingField(what, name).
const vxArray* savedField(const vxArray* saved, const char* name, const char* what) {
  const vxArray* field = saved->get_struct_field_by_number(0, vxGetFieldNumber(saved, name));
  if (field == nullptr) raiseInitDataMissingField(InitDataMissingField(what, name));
  return field;
}

// The saved kind: true for directed. A value that is no logical scalar raises FieldTypeWrong.
bool savedKindIsDirected(const vxArray* directed) {
  if (vxIsLogicalScalarTrue(directed)) return true;
  if (!vxIsLogicalScalar(directed)) {
    const vxSize count = vxGetNumberOfElements(directed);
    raiseFieldTypeWrong(FieldTypeWrong("serialized graph data", "directed", "logical scalar",
                                       vxGetClassName(directed), count, count >= 2 ? "s" : ""));
  }
  return false;
}

std::unique_ptr<gphGraphBase> newGraphOfKind(bool directed) {
  if (directed) return std::make_unique<gphDirectedGraph>();
  return std::make_unique<gphUndirectedGraph>();
}

}  // namespace

void Graph_SerializedGraph_set(gphGraphHandle* handle, const vxArray* value) {
  if (handle == nullptr) {
    raiseInternalNullPtr(InternalNullPtr("graph handle dereference", "impl"));
  }
  // Replacing a graph that a search or a visit is walking would free it under the walk.
  if (const gphGraphBase* current = handle->get()) refuseChangeDuringWalk(*current, "load");

  if (value == nullptr || vxIsEmpty(value)) raiseInitDataEmpty(InitDataEmpty("graph"));
  checkRequiredFields(serializedGraphFieldNames, RequiredFieldCheck(value, "graph"));
  const vxArray* vdata = savedField(value, "vdata", "vertex");
  const vxArray* edata = savedField(value, "edata", "edge");
  const vxArray* props = savedField(value, "props", "property");
  const vxArray* directed = savedField(value, "directed", "directed");
  const bool isDirected = savedKindIsDirected(directed);

  // An undirected save loads into the graph the handle holds, which must be as empty as a new
  // one would be for the parts the save brings.
  if (const gphGraphBase* current = isDirected ? nullptr : handle->get()) {
    if (!vxIsEmpty(vdata) && current->vertexCount() != 0) {
      raiseVertexInitRequiresEmptyGraph(VertexInitRequiresEmptyGraph(current->vertexCount()));
    }
    if (!vxIsEmpty(edata) && current->edgeCount() != 0) {
      raiseEdgeInitRequiresUnconnectedGraph(EdgeInitRequiresUnconnectedGraph(current->edgeCount()));
    }
  }

  std::unique_ptr<gphGraphBase> loaded = newGraphOfKind(isDirected);
  if (!vxIsEmpty(vdata)) loaded->addVerticesFromStruct(vdata);
  if (const gphGraphBase* current = isDirected ? nullptr : handle->get()) {
    retireIdsBelow(*loaded, nextVertexId(*current));
  }
  if (!vxIsEmpty(edata)) loaded->addEdgesFromStruct(edata);
  loaded->setData(vxIsEmpty(props) ? nullptr : props);
  handle->reset(loaded.release(), false);
}
