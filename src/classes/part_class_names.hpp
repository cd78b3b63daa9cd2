// The full host names of the classes whose objects stand for parts of a graph.
#pragma once

inline constexpr const char* kVertexClassName = "zelkor.internal.container.graph.Vertex";
inline constexpr const char* kEdgeClassName = "zelkor.internal.container.graph.Edge";
