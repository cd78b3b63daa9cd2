// gphEdge<G>: the member definitions. Included only by the kind instantiation files.
#pragma once

#include <exception>
#include <iostream>

#include "errors/graph_errors.hpp"
#include "graph/graph.hpp"
#include "graph/graph_edge.hpp"
#include "graph/graph_helpers.hpp"
#include "graph/part_factories.hpp"
#include "graph/vertex_id_table.hpp"
#include "zdyn/zdyn.hpp"

template <class G>
gphEdge<G>::gphEdge(StoragePtr graph, Edge e)
    : edge_(e),
      graph_(std::move(graph)),
      sourceVertexId_(vertexIdOf(*graph_, e.m_source)),
      targetVertexId_(vertexIdOf(*graph_, e.m_target)),
      madeAt_(vertexTableOf(*graph_).history().now()) {}

template <class G>
gphEdge<G>::gphEdge(StoragePtr graph, VertexDescriptor u, VertexDescriptor v)
    : edge_(u, v, nullptr),
      graph_(std::move(graph)),
      sourceVertexId_(0),
      targetVertexId_(0),
      madeAt_(0) {
  if (graph_) {
    sourceVertexId_ = vertexIdOf(*graph_, u);
    targetVertexId_ = vertexIdOf(*graph_, v);
    madeAt_ = vertexTableOf(*graph_).history().now();
    if (u != VertexDescriptor()) {
      const auto found = boost::edge(u, v, *graph_);
      if (found.second) edge_ = found.first;
    }
  }
  if (edge_.get_property() == nullptr) graph_.reset();  // detached: no edge between the ends
}

template <class G>
gphEdge<G>::gphEdge(StoragePtr graph, const VertexPair& ends)
    : gphEdge(std::move(graph), ends.first, ends.second) {}

template <class G>
gphEdge<G>::~gphEdge() = default;

template <class G>
gphEdgeBase* gphEdge<G>::clone() const {
  return new gphEdge<G>(*this);
}

template <class G>
bool gphEdge<G>::endIsLive(VertexDescriptor v, unsigned recordedId) const {
  if (!graph_ || v == VertexDescriptor()) return false;
  const VertexIdTable& table = vertexTableOf(*graph_);
  return table.isLive(recordedId) && table[recordedId] == v &&
         !table.history().idReissuedSince(recordedId, madeAt_);
}

// Both ends live, the record not freed since the part was made, and the source still has an
// entry for this very record towards the target. Only records found in the source's list are
// read: the part's own pointer may be dangling.
template <class G>
EdgePropData* gphEdge<G>::liveRecord() const {
  if (edge_.get_property() == nullptr || !hasSource() || !hasTarget()) return nullptr;
  if (vertexTableOf(*graph_).history().edgeRecordFreedSince(edge_.get_property(), madeAt_)) {
    return nullptr;
  }
  G& g = *graph_;
  for (auto range = boost::out_edges(edge_.m_source, g); range.first != range.second;
       ++range.first) {
    if (boost::target(*range.first, g) == edge_.m_target &&
        (*range.first).get_property() == edge_.get_property()) {
      return &g[*range.first];
    }
  }
  return nullptr;
}

template <class G>
double gphEdge<G>::value() const {
  const EdgePropData* record = liveRecord();
  return record ? record->value : 0.0;
}

template <class G>
double gphEdge<G>::setValue(double value) {
  EdgePropData* record = liveRecord();
  if (record == nullptr) return 0.0;
  const double previous = record->value;
  record->value = value;
  return previous;
}

template <class G>
SharedArray gphEdge<G>::getData() const {
  SharedArray answer;
  try {
    if (const EdgePropData* record = liveRecord()) answer = record->data;
  } catch (const std::exception& e) {
    std::cout << e.what() << std::endl;
  }
  return answer;
}

template <class G>
SharedArray gphEdge<G>::setData(const vxArray* data) {
  EdgePropData* record = liveRecord();
  return record ? exchangeUserData(*record, data) : SharedArray();
}

template <class G>
bool gphEdge<G>::isDirected() const {
  return isDirectedKind<G> && isValid();
}

template <class G>
bool gphEdge<G>::isValid() const {
  return graph_ && edge_.m_source != VertexDescriptor() && edge_.m_target != VertexDescriptor();
}

template <class G>
bool gphEdge<G>::hasTarget() const {
  return endIsLive(edge_.m_target, targetVertexId_);
}

template <class G>
bool gphEdge<G>::hasSource() const {
  return endIsLive(edge_.m_source, sourceVertexId_);
}

// Beyond the ends, the part's own edge must still be there: a removed edge fails even while a
// newer edge joins the same ends.
template <class G>
void gphEdge<G>::check() const {
  if (!hasSource()) ZELKOR::graphs::raiseBadEdgeSource(ZELKOR::graphs::BadEdgeSource());
  if (!hasTarget()) ZELKOR::graphs::raiseBadEdgeTarget(ZELKOR::graphs::BadEdgeTarget());
  if (liveRecord() == nullptr) {
    ZELKOR::graphs::raiseInvalidEdge(ZELKOR::graphs::InvalidEdge(sourceId(), targetId()));
  }
}

// The ID stored in the end vertex while it lives; the recorded ID once it is gone (its record
// is not read then), 0 for a missing end.
template <class G>
unsigned gphEdge<G>::targetId() const {
  if (edge_.m_target == VertexDescriptor()) return 0;
  return hasTarget() ? (*graph_)[edge_.m_target].id : targetVertexId_;
}

template <class G>
unsigned gphEdge<G>::sourceId() const {
  if (edge_.m_source == VertexDescriptor()) return 0;
  return hasSource() ? (*graph_)[edge_.m_source].id : sourceVertexId_;
}

// A detached part holds no graph to make a vertex part in; it has no usable ends.
template <class G>
gphVertexBase* gphEdge<G>::endPart(VertexDescriptor v, unsigned recordedId, bool isSource) const {
  if (!graph_) {
    if (isSource) ZELKOR::graphs::raiseBadEdgeSource(ZELKOR::graphs::BadEdgeSource());
    ZELKOR::graphs::raiseBadEdgeTarget(ZELKOR::graphs::BadEdgeTarget());
  }
  const gphGraph<G> graph(graph_);
  return newVertexPart(graph, v, recordedId);
}

template <class G>
gphVertexBase* gphEdge<G>::target() const {
  return endPart(edge_.m_target, targetVertexId_, false);
}

template <class G>
gphVertexBase* gphEdge<G>::source() const {
  return endPart(edge_.m_source, sourceVertexId_, true);
}
