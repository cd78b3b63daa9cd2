// Walks: a search or a visit that holds iterators into a graph's vertex and edge lists while
// host code runs (a findIf predicate, a depth-first callback). Such host code may call back
// into the library; a change of the walked graph's structure would leave the walk on freed
// list nodes, so while a GraphWalk stands the adders and removers refuse to change the
// storage. Values and user data may still be read and set.
//
// The count lives in the storage's graph property, so every graph object and part over the
// same storage sees it.
#pragma once

#include "graph/graph_types.hpp"

class gphGraphBase;

class GraphWalk {
 public:
  explicit GraphWalk(GraphPropData& property) noexcept : property_(property) { ++property_.walks; }
  ~GraphWalk() { --property_.walks; }
  GraphWalk(const GraphWalk&) = delete;
  GraphWalk& operator=(const GraphWalk&) = delete;

 private:
  GraphPropData& property_;
};

// Raises InternalNullPtr(operation + " while the graph is searched or visited", "permission to
// change the graph") when the storage is being walked.
void refuseChangeDuringWalk(const GraphPropData& property, const char* operation);
// The same for a graph known only by its interface (a handler about to replace the graph).
void refuseChangeDuringWalk(const gphGraphBase& graph, const char* operation);
