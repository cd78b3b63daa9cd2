// gphVertex<G>: the member definitions. Included only by the kind instantiation files.
#pragma once

#include <exception>
#include <iostream>
#include <memory>

#include "graph/graph_helpers.hpp"
#include "graph/graph_vertex.hpp"
#include "graph/part_factories.hpp"
#include "graph/vertex_id_table.hpp"
#include "zdyn/zdyn.hpp"

template <class G>
gphVertex<G>::gphVertex(StoragePtr graph, VertexDescriptor v)
    : vertex_(v),
      vertexId_(v ? (*graph)[v].id : 0u),
      madeAt_(vertexTableOf(*graph).history().now()),
      graph_(std::move(graph)) {}

template <class G>
gphVertex<G>::gphVertex(StoragePtr graph, VertexDescriptor v, unsigned id)
    : vertex_(v),
      vertexId_(id),
      madeAt_(vertexTableOf(*graph).history().now()),
      graph_(std::move(graph)) {}

template <class G>
gphVertex<G>::~gphVertex() = default;

template <class G>
gphVertexBase* gphVertex<G>::clone() const {
  return new gphVertex<G>(*this);
}

// The table entry of the recorded ID is this very vertex: an ID beyond the table, a retired
// ID, an entry holding another vertex, or the ID given to a newer vertex at the same address
// since the part was made make the part invalid. The record is not read.
template <class G>
bool gphVertex<G>::isValid() const {
  if (!graph_ || vertex_ == VertexDescriptor()) return false;
  const VertexIdTable& table = vertexTableOf(*graph_);
  return table.isLive(vertexId_) && table[vertexId_] == vertex_ &&
         !table.history().idReissuedSince(vertexId_, madeAt_);
}

template <class G>
bool gphVertex<G>::isDirected() const {
  return isDirectedKind<G> && isValid();
}

template <class G>
VertexDescriptor gphVertex<G>::descriptor(unsigned& id) const {
  id = vertexId_;
  return vertex_;
}

template <class G>
VertexDescriptor gphVertex<G>::descriptor() const {
  return vertex_;
}

template <class G>
unsigned gphVertex<G>::id() const {
  return vertexId_;
}

template <class G>
double gphVertex<G>::value() const {
  return isValid() ? (*graph_)[vertex_].value : 0.0;
}

template <class G>
double gphVertex<G>::setValue(double value) {
  const double previous = this->value();
  if (isValid()) (*graph_)[vertex_].value = value;
  return previous;
}

template <class G>
SharedArray gphVertex<G>::getData() const {
  SharedArray answer;
  try {
    if (isValid()) answer = (*graph_)[vertex_].data;
  } catch (const std::exception& e) {
    std::cout << e.what() << std::endl;
  }
  return answer;
}

template <class G>
SharedArray gphVertex<G>::setData(const vxArray* data) {
  return isValid() ? exchangeUserData((*graph_)[vertex_], data) : SharedArray();
}

// A directed vertex lists its out-edges, then its in-edges (a loop appears in both halves); an
// undirected vertex lists its incidence list once.
template <class G>
std::vector<gphEdgeBase*> gphVertex<G>::edges() const {
  std::vector<gphEdgeBase*> answer = outEdges();
  if (isDirected() && inEdgeCount() > 0) {
    std::vector<gphEdgeBase*> in = inEdges();
    answer.insert(answer.end(), in.begin(), in.end());
  }
  return answer;
}

// Each out-edge entry gives a part for its own edge, parallel edges included. A part whose
// vertex is gone lists nothing.
template <class G>
std::vector<gphEdgeBase*> gphVertex<G>::outEdges() const {
  std::vector<gphEdgeBase*> answer;
  if (!isValid()) return answer;
  const G& g = *graph_;
  answer.reserve(boost::out_degree(vertex_, g));
  for (auto range = boost::out_edges(vertex_, g); range.first != range.second; ++range.first) {
    answer.push_back(makeGraphEdgeObject(graph_, *range.first));
  }
  return answer;
}

template <class G>
std::vector<gphEdgeBase*> gphVertex<G>::inEdges() const {
  std::vector<gphEdgeBase*> answer;
  if (!isValid()) return answer;
  const G& g = *graph_;
  answer.reserve(boost::in_degree(vertex_, g));
  for (auto range = boost::in_edges(vertex_, g); range.first != range.second; ++range.first) {
    answer.push_back(makeGraphEdgeObject(graph_, *range.first));
  }
  return answer;
}

template <class G>
unsigned gphVertex<G>::edgeCount() const {
  return isValid() ? static_cast<unsigned>(boost::degree(vertex_, *graph_)) : 0u;
}

template <class G>
unsigned gphVertex<G>::outEdgeCount() const {
  return isValid() ? static_cast<unsigned>(boost::out_degree(vertex_, *graph_)) : 0u;
}

template <class G>
unsigned gphVertex<G>::inEdgeCount() const {
  return isValid() ? static_cast<unsigned>(boost::in_degree(vertex_, *graph_)) : 0u;
}
