// The factories of vertex and edge parts. Each answers a new part that belongs to the caller.
#pragma once

#include <boost/shared_ptr.hpp>

#include "graph/graph.hpp"
#include "graph/graph_edge.hpp"
#include "graph/graph_vertex.hpp"

// A part for v over the storage share; no validation (v null or an existing vertex).
template <class G>
gphVertexBase* makeGraphVertexObject(const boost::shared_ptr<G>& graph, VertexDescriptor v) {
  return new gphVertex<G>(graph, v);
}

// Validates v, then a part over the graph's storage.
template <class G>
gphVertexBase* newVertexPart(const gphGraph<G>& graph, VertexDescriptor v) {
  graph.validateVertex(v);
  return new gphVertex<G>(graph.storage(), v);
}

// The same for a vertex known by a recorded ID; its record is not read unless it is live.
template <class G>
gphVertexBase* newVertexPart(const gphGraph<G>& graph, VertexDescriptor v, unsigned recordedId) {
  graph.validateRecordedVertex(v, recordedId);
  return new gphVertex<G>(graph.storage(), v);
}

// A part for the very edge of a descriptor taken from an edge list.
template <class G>
gphEdgeBase* makeGraphEdgeObject(boost::shared_ptr<G> graph,
                                 const typename boost::graph_traits<G>::edge_descriptor& e) {
  return new gphEdge<G>(std::move(graph), e);
}

// A part for the oldest edge from u to v, detached when there is none. The two forms are the
// shapes in which edge lists hand over their ends: two vertices, or one pair.
template <class G>
gphEdgeBase* makeEdgePart(const boost::shared_ptr<G>& graph, VertexDescriptor u,
                          VertexDescriptor v) {
  return new gphEdge<G>(graph, u, v);
}
template <class G>
gphEdgeBase* makeEdgePart(const boost::shared_ptr<G>& graph, const VertexPair& ends) {
  return new gphEdge<G>(graph, ends);
}
