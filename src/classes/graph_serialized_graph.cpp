// Placeholders until saving and loading land: every accessor refuses.
#include "classes/graph_handlers.hpp"
#include "errors/graph_errors.hpp"

namespace {

// Being noreturn lets the getters below consist of this call alone, without a return statement; it
// relies on raiseInternalNullPtr not returning.
[[noreturn]] void refuse(const char* what) {
  ZELKOR::graphs::raiseInternalNullPtr(ZELKOR::graphs::InternalNullPtr(what, "accessor"));
}

}  // namespace

const vxArray* Graph_SerializedGraph_get(gphGraphHandle*) { refuse("Graph.SerializedGraph"); }
void Graph_SerializedGraph_set(gphGraphHandle*, const vxArray*) { refuse("Graph.SerializedGraph"); }
// Unlike the accessors around it, this one does not refuse: it destroys the array it is given.
void Graph_SerializedGraph_release(gphGraphHandle*, const vxArray* value) {
  vxDestroyArray(const_cast<vxArray*>(value));
}
vxArray* Graph_VertexIDs_get(gphGraphHandle*) { refuse("Graph.VertexIDs"); }
vxArray* Graph_EdgeVectors_get(gphGraphHandle*) { refuse("Graph.EdgeVectors"); }
