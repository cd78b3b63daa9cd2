// The members of the host classes Vertex and Edge over their native parts (gphVertexBase,
// gphEdgeBase). Every member checks its part first, so a Vertex whose vertex has left the graph,
// or an Edge whose ends or edge have, raises before anything is read or written; the graph's
// storage itself stays alive through the part, also after its Graph object is gone.
//
// The members that only read or write one thing of the checked part are written once here, for
// both classes; the class files name their instances after the members they bind.
#pragma once

#include <vector>

#include "graph/edge_part_base.hpp"
#include "graph/vertex_part_base.hpp"
#include "vx/vx.hpp"
#include "zdyn/zdyn.hpp"

// The part of a Vertex member: NoVertexData() for a null part, BadVertexID(recorded ID) for a
// part whose vertex no longer holds its ID.
gphVertexBase& vertexFromHandle(gphVertexBase* part);
// The part of an Edge member: InternalNullPtr("edge part dereference", "part") for a null part,
// else the part's own check (BadEdgeSource, BadEdgeTarget or InvalidEdge).
gphEdgeBase& edgeFromHandle(gphEdgeBase* part);

inline gphVertexBase& checkedPart(gphVertexBase* part) { return vertexFromHandle(part); }
inline gphEdgeBase& checkedPart(gphEdgeBase* part) { return edgeFromHandle(part); }

// The stored user data itself (internal form); the graph keeps it, so there is no release.
template <class Part>
const vxArray* partDataGet(Part* part) {
  return checkedPart(part).getData().get();
}

// Stores the internal form of the value. A null value replaces nothing; the datum replaced
// (already in the external form) is dropped here.
template <class Part>
void partDataSet(Part* part, const vxArray* value) {
  checkedPart(part).setData(value);
}

template <class Part>
double partValueGet(Part* part) {
  return checkedPart(part).value();
}

// The previous value that the part answers is dropped.
template <class Part>
void partValueSet(Part* part, double value) {
  checkedPart(part).setValue(value);
}

// An ID or a count of the checked part.
template <class Part, unsigned (Part::*read)() const>
unsigned partNumber(Part* part) {
  return (checkedPart(part).*read)();
}

// New Edge objects, one per edge that the vertex lists, in list order (vertex_edge_lists.cpp).
vxArray* Vertex_InEdges_get(gphVertexBase* part);
vxArray* Vertex_OutEdges_get(gphVertexBase* part);
void Vertex_edges(gphVertexBase* part, int nlhs, DYNValue* plhs, int nrhs, const DYNValue* prhs);
