// The handlers and property accessors of the host class Graph, bound by its member table
// (graph_class.cpp). Method handlers take the handle, the output count and slots and the input
// count and slots after the object; getters answer one value, setters and releases take one.
#pragma once

#include "vx/vx.hpp"
#include "zdyn/zdyn.hpp"

class gphGraphHandle;

// --- Properties --------------------------------------------------------------------------------
// Saving and loading (graph_save.cpp, graph_load.cpp): the getter answers a fresh struct that
// the release destroys.
const vxArray* Graph_SerializedGraph_get(gphGraphHandle* handle);
void Graph_SerializedGraph_set(gphGraphHandle* handle, const vxArray* value);
void Graph_SerializedGraph_release(gphGraphHandle* handle, const vxArray* value);
// Fresh uint32 arrays, released with freeArrayValue (graph_id_arrays.cpp).
vxArray* Graph_VertexIDs_get(gphGraphHandle* handle);
vxArray* Graph_EdgeVectors_get(gphGraphHandle* handle);

const vxArray* Graph_Data_get(gphGraphHandle* handle);
void Graph_Data_set(gphGraphHandle* handle, const vxArray* value);
unsigned Graph_VertexCount_get(gphGraphHandle* handle);
unsigned Graph_EdgeCount_get(gphGraphHandle* handle);
const char* Graph_VertexIdType_get(gphGraphHandle* handle);
void Graph_VertexIdType_release(gphGraphHandle* handle, const char* text);
bool Graph_IsDirected_get(gphGraphHandle* handle);
unsigned Graph_MaxID_get(gphGraphHandle* handle);
unsigned Graph_MinID_get(gphGraphHandle* handle);

// --- Methods -----------------------------------------------------------------------------------
#define ZK_GRAPH_METHOD_HANDLER(name)                                           \
  void Graph_##name(gphGraphHandle* handle, int nlhs, DYNValue* plhs, int nrhs, \
                    const DYNValue* prhs)

ZK_GRAPH_METHOD_HANDLER(addEdge);
ZK_GRAPH_METHOD_HANDLER(removeVertex);
ZK_GRAPH_METHOD_HANDLER(addVertex);
ZK_GRAPH_METHOD_HANDLER(isVertex);
ZK_GRAPH_METHOD_HANDLER(isEdge);
ZK_GRAPH_METHOD_HANDLER(shortestPaths);
ZK_GRAPH_METHOD_HANDLER(topologicalSort);
ZK_GRAPH_METHOD_HANDLER(depthFirstTraverse);
ZK_GRAPH_METHOD_HANDLER(vertex);
ZK_GRAPH_METHOD_HANDLER(edge);
ZK_GRAPH_METHOD_HANDLER(transitiveClosure);  // graph_transitive_closure.cpp
ZK_GRAPH_METHOD_HANDLER(partProperty);       // graph_part_property.cpp
ZK_GRAPH_METHOD_HANDLER(findIf);             // graph_find_if.cpp

#undef ZK_GRAPH_METHOD_HANDLER
