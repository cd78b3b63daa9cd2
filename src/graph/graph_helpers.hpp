// Free helpers of the graph template: the edge-identity rule, user-data exchange, and the
// single-value and single-datum writes that validate their vertices first.
//
// Edge identity: the edge from u to v is the first entry of u's out-edge list (incidence list
// in the undirected kind) whose other end is v, the oldest such edge still present. Every
// operation that names an edge by its ends reaches that edge.
#pragma once

#include <utility>

#include <boost/graph/adjacency_list.hpp>

#include "bridge/array_holders.hpp"
#include "graph/graph.hpp"
#include "graph/vertex_id_table.hpp"
#include "zdyn/zdyn.hpp"

// The record of the oldest edge from u to v; null when u has no out-edge to v. u must exist.
template <class G>
EdgePropData* findEdgeRecord(G& g, VertexDescriptor u, VertexDescriptor v) {
  const auto found = boost::edge(u, v, g);
  return found.second ? &g[found.first] : nullptr;
}
template <class G>
const EdgePropData* findEdgeRecord(const G& g, VertexDescriptor u, VertexDescriptor v) {
  const auto found = boost::edge(u, v, g);
  return found.second ? &g[found.first] : nullptr;
}

// Stores the internal form of `data` in the record and answers the datum it replaced, converted
// in place to the external form. The new datum is converted before anything changes, so a
// conversion that fails leaves the record as it was. A null `data` replaces nothing: the record
// keeps its datum in the internal form it is stored in, and that stored datum is answered
// unconverted. The record is not checked: callers validate first.
template <class Record>
SharedArray exchangeUserData(Record& holder, const vxArray* data) {
  if (data == nullptr) return holder.data;
  SharedArray internal = shareArray(zdynConvertArrayToInternal(data, true));
  SharedArray old = std::exchange(holder.data, std::move(internal));
  if (old) zdynConvertArrayToExternalInPlace(old.get(), false);
  return old;
}

template <class G>
void setVertexValue(gphGraph<G>& graph, VertexDescriptor v, double value) {
  graph.validateVertex(v);
  graph.adjacencyList()[v].value = value;
}

// Nothing is written, and nothing raised, when u has no out-edge to v.
template <class G>
void setEdgeValue(gphGraph<G>& graph, VertexDescriptor u, VertexDescriptor v, double value) {
  graph.validateVertex(u);
  graph.validateVertex(v);
  if (EdgePropData* record = findEdgeRecord(graph.adjacencyList(), u, v)) record->value = value;
}

template <class G>
void setVertexData(gphGraph<G>& graph, VertexDescriptor v, const vxArray* data) {
  graph.validateVertex(v);
  exchangeUserData(graph.adjacencyList()[v], data);
}

template <class G>
void setEdgeData(gphGraph<G>& graph, VertexDescriptor u, VertexDescriptor v, const vxArray* data) {
  graph.validateVertex(u);
  graph.validateVertex(v);
  if (EdgePropData* record = findEdgeRecord(graph.adjacencyList(), u, v)) {
    exchangeUserData(*record, data);
  }
}

// The stored user data of a vertex (internal form), after validating it.
template <class G>
SharedArray vertexDataOf(const gphGraph<G>& graph, VertexDescriptor v) {
  graph.validateVertex(v);
  return graph.adjacencyList()[v].data;
}

// The stored user data of an edge taken from the graph's own lists; no check.
template <class G>
SharedArray edgeDataOf(const gphGraph<G>& graph,
                       const typename boost::graph_traits<G>::edge_descriptor& e) {
  return graph.adjacencyList()[e].data;
}

template <class G>
SharedArray edgeDataOfPair(const gphGraph<G>& graph, const VertexIdPair& ends) {
  return graph.getData(ends.first, ends.second);
}

// (source ID, target ID) of an edge of the graph's edge list; a null end reads as 0.
template <class G>
VertexIdPair edgeIdPair(const gphGraph<G>& graph,
                        const typename boost::graph_traits<G>::edge_descriptor& e) {
  const G& g = graph.adjacencyList();
  return VertexIdPair(vertexIdOf(g, boost::source(e, g)), vertexIdOf(g, boost::target(e, g)));
}

// The IDs stored in two vertex records, in pair order; no lookup, no validation.
template <class G>
VertexIdPair idPairFromVertices(const gphGraph<G>& graph, const VertexPair& ends) {
  const G& g = graph.adjacencyList();
  return VertexIdPair(vertexIdOf(g, ends.first), vertexIdOf(g, ends.second));
}

// Every pair resolved (target before source) before anything is answered.
template <class G>
VertexPairs vertexPairsFromIdPairs(const gphGraph<G>& graph, const VertexIdPairs& pairs) {
  VertexPairs vertices;
  vertices.reserve(pairs.size());
  for (const VertexIdPair& ids : pairs) vertices.push_back(graph.vertexPairFromIds(ids));
  return vertices;
}
