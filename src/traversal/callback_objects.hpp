// What a depth-first callback receives and how it is called: new host objects over Vertex and
// Edge parts and over Graph handles, and the call of the host's "feval".
#pragma once

#include <memory>

#include "bridge/array_holders.hpp"
#include "graph/edge_part_base.hpp"
#include "graph/graph_handle.hpp"
#include "graph/vertex_part_base.hpp"

inline constexpr const char* kVertexClassName = "zelkor.internal.container.graph.Vertex";
inline constexpr const char* kEdgeClassName = "zelkor.internal.container.graph.Edge";
inline constexpr const char* kGraphClassName = "zelkor.internal.container.graph.Graph";

// A new 1-by-1 object array of the class of that full name over the native object, which the
// object owns from then on. A class the host does not know raises
// InternalNullPtr("createHostObjectByClassName", "ZDYN class"); the native object is deleted.
OwnedArray createHostObjectByClassName(const char* className, std::unique_ptr<gphVertexBase> part);
OwnedArray createHostObjectByClassName(const char* className, std::unique_ptr<gphEdgeBase> part);
OwnedArray createHostObjectByClassName(const char* className,
                                       std::unique_ptr<gphGraphHandle> handle);

// The host's "feval" with these outputs and inputs: the first input is called with the others.
// Outputs the function does not produce stay null; its errors pass through.
void callFeval(int nlhs, vxArray** plhs, int nrhs, vxArray** prhs);
