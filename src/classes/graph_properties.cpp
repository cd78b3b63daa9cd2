// The Graph property accessors other than saving and loading: one graph operation each. A null
// handle answers 0 (false, null) and touches nothing; a handle without a graph raises the handle
// check's InternalNullPtr.
#include <cstring>

#include "classes/graph_handlers.hpp"
#include "graph/graph_handle.hpp"

namespace {

// Calls read(graph) on the handle's graph; a null handle answers the value type's zero.
template <class Read>
auto readGraph(const gphGraphHandle* handle, Read read) -> decltype(read(*handle->get())) {
  if (handle == nullptr) return {};
  return read(*dereferenceGraphHandle(handle));
}

}  // namespace

// The array the graph holds, in its internal form: the host copies it; nothing is released.
const vxArray* Graph_Data_get(gphGraphHandle* handle) {
  return readGraph(handle,
                   [](const gphGraphBase& g) -> const vxArray* { return g.getData().get(); });
}

// The previous data that setData answers is dropped.
void Graph_Data_set(gphGraphHandle* handle, const vxArray* value) {
  if (handle == nullptr) return;
  dereferenceGraphHandle(handle)->setData(value);
}

unsigned Graph_VertexCount_get(gphGraphHandle* handle) {
  return readGraph(handle, [](const gphGraphBase& g) { return g.vertexCount(); });
}

unsigned Graph_EdgeCount_get(gphGraphHandle* handle) {
  return readGraph(handle, [](const gphGraphBase& g) { return g.edgeCount(); });
}

// A new copy of the text per read, freed by Graph_VertexIdType_release.
const char* Graph_VertexIdType_get(gphGraphHandle* handle) {
  return readGraph(handle, [](const gphGraphBase& g) -> const char* {
    const std::string text = g.vertexIdType();
    char* copy = new char[text.size() + 1];
    std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
  });
}

void Graph_VertexIdType_release(gphGraphHandle* /*handle*/, const char* text) { delete[] text; }

bool Graph_IsDirected_get(gphGraphHandle* handle) {
  return readGraph(handle, [](const gphGraphBase& g) { return g.isDirected(); });
}

unsigned Graph_MaxID_get(gphGraphHandle* handle) {
  return readGraph(handle, [](const gphGraphBase& g) { return g.maxId(); });
}

unsigned Graph_MinID_get(gphGraphHandle* handle) {
  return readGraph(handle, [](const gphGraphBase& g) { return g.minId(); });
}
