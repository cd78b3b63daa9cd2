// What the Graph handlers share: their inputs by position, the graph's ID range, the ID readers
// they use, and the output slot.
//
// Inputs are counted from 1, as the handlers' rules count them (input 1 is the first argument
// after the object). A host may pass fewer inputs than a signature declares, so no handler
// reads a slot at or past the input count.
#pragma once

#include "bridge/array_holders.hpp"
#include "bridge/vertex_id_values.hpp"
#include "graph/graph_handle.hpp"
#include "zdyn/zdyn.hpp"

// Full names of the classes the handlers create objects of or accept as arguments.
inline constexpr const char* kVertexClassName = "zelkor.internal.container.graph.Vertex";
inline constexpr const char* kEdgeClassName = "zelkor.internal.container.graph.Edge";

// Input k, or null when the call has fewer than k inputs.
inline const vxArray* inputArray(int nrhs, const DYNValue* prhs, int k) {
  return k <= nrhs ? prhs[k - 1].array() : nullptr;
}

// Input k holding vertex IDs that the method cannot do without: a call without it names no
// vertex, which raises EmptyVertexID().
const vxArray* requiredIdInput(int nrhs, const DYNValue* prhs, int k);

// The graph's live IDs [smallest, largest], read as every range-checking handler reads them:
// the largest first, then the smallest, each after the handle check, so a graph without live
// IDs raises EmptyGraph before any ID is looked at.
VertexIdBounds graphIdRange(const gphGraphHandle* handle);

// The IDs of a numeric argument, each truncated toward zero and inside the graph's range
// (EmptyGraph first, then PartIdMustBeNumeric for a class IDs cannot have, then the refusals of
// checkedIdListFromArray).
VertexIdList idsInGraphRange(const gphGraphHandle* handle, const vxArray* ids);

// Output 1 receives the array; the host owns it from then on.
inline void setOutput(DYNValue* plhs, OwnedArray array) {
  plhs[0] = DYNValue::fromArray(releaseToHost(array));
}

// True for an array of the host class with that full name.
bool isOfClass(const vxArray* a, const char* fullClassName);

// The vertex ID behind each element of a Vertex object array, in element order; an element
// without a vertex part raises NoVertexData(). Which graph a vertex belongs to is not examined.
VertexIdList idsOfVertexObjects(const vxArray* vertices);
