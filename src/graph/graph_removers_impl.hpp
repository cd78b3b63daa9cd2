// gphGraph<G>: removing vertices and edges. Included only by the kind instantiation files.
//
// A removed vertex's ID is retired for good. Removal by ends removes every edge between them
// (in the directed kind every edge from source to target). Part objects are not told: they
// find out from the vertex-ID table, their own edge record's absence, and the storage's record
// history, which logs the edge records that a removal by ends frees.
#pragma once

#include "errors/graph_errors.hpp"
#include "graph/graph.hpp"
#include "graph/graph_edge.hpp"
#include "graph/graph_helpers.hpp"
#include "graph/graph_vertex.hpp"
#include "graph/vertex_id_table.hpp"

template <class G>
void gphGraph<G>::removeCheckedVertex(Vertex v, unsigned id) {
  G& g = *graph_;
  boost::clear_vertex(v, g);
  boost::remove_vertex(v, g);
  setVertexIdSlot(g, Vertex(), id);
}

template <class G>
void gphGraph<G>::removeVertex(gphVertexBase*& part) {
  refuseChangeDuringWalk("removeVertex");
  if (part == nullptr) ZELKOR::graphs::raiseNoVertexData(ZELKOR::graphs::NoVertexData());
  unsigned id = 0;
  const Vertex v = part->descriptor(id);
  // The part's vertex may be gone already, its record freed: it is checked by the ID the part
  // recorded, against the table, before the record is touched.
  validateRecordedVertex(v, id);
  removeCheckedVertex(v, id);
  delete part;
  part = nullptr;
}

template <class G>
void gphGraph<G>::removeVertex(unsigned id) {
  refuseChangeDuringWalk("removeVertex");
  const Vertex v = lookupVertex(id);
  validateVertex(v);
  removeCheckedVertex(v, id);
}

template <class G>
void gphGraph<G>::removeCheckedEdge(Vertex u, Vertex v) {
  validateVertex(u);
  validateVertex(v);
  G& g = *graph_;
  // Both ends stay, so a part of a removed edge would still pass its end checks; and a newer
  // edge between the same ends may get the freed record's address.
  RecordHistory& history = vertexTableOf(g).history();
  for (auto range = boost::out_edges(u, g); range.first != range.second; ++range.first) {
    if (boost::target(*range.first, g) == v) history.noteEdgeRecordFreed(&g[*range.first]);
  }
  boost::remove_edge(u, v, g);
}

template <class G>
void gphGraph<G>::removeEdges(VertexIdPairs pairs) {
  refuseChangeDuringWalk("removeEdges");
  const VertexPairs vertices = vertexPairsFromIdPairs(*this, pairs);
  for (const VertexPair& ends : vertices) removeCheckedEdge(ends.first, ends.second);
}

// No caller of the library passes a null part; it is refused as an internal fault.
template <class G>
void gphGraph<G>::removeEdge(gphEdgeBase*& part) {
  refuseChangeDuringWalk("removeEdge");
  if (part == nullptr) {
    ZELKOR::graphs::raiseInternalNullPtr(ZELKOR::graphs::InternalNullPtr("removeEdge", "part"));
  }
  part->check();
  const unsigned sourceId = part->sourceId();
  const unsigned targetId = part->targetId();
  const Vertex source = lookupVertex(sourceId);
  const Vertex target = lookupVertex(targetId);
  removeCheckedEdge(source, target);
  delete part;
  part = nullptr;
}

template <class G>
void gphGraph<G>::removeEdge(unsigned sourceId, unsigned targetId) {
  refuseChangeDuringWalk("removeEdge");
  const Vertex target = lookupVertex(targetId);
  const Vertex source = lookupVertex(sourceId);
  removeCheckedEdge(source, target);
}

template <class G>
void gphGraph<G>::removeEdge(const VertexIdPair& ends) {
  refuseChangeDuringWalk("removeEdge");
  removeEdge(ends.first, ends.second);
}
