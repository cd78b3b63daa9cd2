// The constructor, property accessors and method handlers of the host class TransitiveClosure,
// bound by its member table (transitive_closure_class.cpp). Method handlers take the closure,
// the output count and slots and the input count and slots after the object; getters answer
// one value (0 or null for a null closure), releases take the value the getter answered.
#pragma once

#include "vx/vx.hpp"
#include "zdyn/zdyn.hpp"

class gphTClosure;

// The full host class name, as signatures and new objects name it.
inline constexpr const char* kTransitiveClosureClassName =
    "zelkor.internal.container.graph.TransitiveClosure";

// TransitiveClosure(file name, ID width): reads the closure edge file into the new closure.
void TransitiveClosure_construct(gphTClosure* closure, int nrhs, const DYNValue* prhs);

// --- Properties (transitive_closure_properties.cpp) ---------------------------------------------
unsigned TransitiveClosure_VertexCount_get(gphTClosure* closure);
unsigned TransitiveClosure_EdgeCount_get(gphTClosure* closure);
// A fresh copy of "uint32" per read, freed by the release.
const char* TransitiveClosure_VertexIdType_get(gphTClosure* closure);
void TransitiveClosure_VertexIdType_release(gphTClosure* closure, const char* text);
// Fresh uint32 arrays, released with freeArrayValue.
vxArray* TransitiveClosure_VertexIDs_get(gphTClosure* closure);
vxArray* TransitiveClosure_EdgeVectors_get(gphTClosure* closure);

// --- Methods (transitive_closure_methods.cpp) ----------------------------------------------------
#define ZK_CLOSURE_METHOD_HANDLER(name)                                                   \
  void TransitiveClosure_##name(gphTClosure* closure, int nlhs, DYNValue* plhs, int nrhs, \
                                const DYNValue* prhs)

ZK_CLOSURE_METHOD_HANDLER(OutEdgeCount);
ZK_CLOSURE_METHOD_HANDLER(OutEdgeVectors);
ZK_CLOSURE_METHOD_HANDLER(EdgeRange);

#undef ZK_CLOSURE_METHOD_HANDLER
