// The construction, handlers and property getters of the host class DFSVisitor, bound by its
// member table (dfs_visitor_class.cpp). Method handlers take the visitor, the output count and
// slots and the input count and slots after the object.
#pragma once

#include "bridge/array_holders.hpp"
#include "traversal/dfs_visitor.hpp"
#include "vx/vx.hpp"
#include "zdyn/zdyn.hpp"

// DFSVisitor() keeps the default record; DFSVisitor(callbacks) reads one callback struct (or
// object) per element, with the fields "event", "state" and "callback"
// (dfs_visitor_constructor.cpp).
void DFSVisitor_construct(gphDFSVisitorOfIds* visitor, int nrhs, const DYNValue* prhs);

// Fresh 1-by-N cell arrays of event names, released with freeArrayValue
// (dfs_visitor_events.cpp).
vxArray* DFSVisitor_ActiveEvents_get(gphDFSVisitorOfIds* visitor);
vxArray* DFSVisitor_EventNames_get(gphDFSVisitorOfIds* visitor);

#define ZK_DFS_VISITOR_METHOD_HANDLER(name)                                               \
  void DFSVisitor_##name(gphDFSVisitorOfIds* visitor, int nlhs, DYNValue* plhs, int nrhs, \
                         const DYNValue* prhs)

ZK_DFS_VISITOR_METHOD_HANDLER(visit);        // dfs_visitor_visit.cpp
ZK_DFS_VISITOR_METHOD_HANDLER(getValues);    // dfs_visitor_results.cpp
ZK_DFS_VISITOR_METHOD_HANDLER(getState);     // dfs_visitor_results.cpp
ZK_DFS_VISITOR_METHOD_HANDLER(getVertices);  // dfs_visitor_results.cpp

#undef ZK_DFS_VISITOR_METHOD_HANDLER

// Shared by visit and getVertices (dfs_visitor_results.cpp): a 1-by-N object array of the Vertex
// class holding clones of the visitor's visited vertices, one per element, so that each host
// object owns its own part. The visitor must have visited vertices.
OwnedArray visitedVertexObjects(const gphDFSVisitorOfIds& visitor);
