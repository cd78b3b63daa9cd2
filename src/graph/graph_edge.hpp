// gphEdge<G>: the edge part of one storage type.
//
// A part names one edge record. It is usable while both end vertices still hold their
// recorded IDs and the source still has an out-edge entry (incidence entry in the undirected
// kind) for that very record; everything that reads the record confirms this first, since the
// record of a removed edge is freed even when another edge now joins the same ends. The entry
// is recognised by the record's address; the moment the part was made in the storage's record
// history tells whether that address was freed since, so a newer edge whose record the
// allocator placed at the old address is not taken for the part's own, and neither are ends
// whose IDs a load gave to newer vertices. A part made by ends lands on the oldest edge
// between them, or is detached (no record, no share of the storage) when they are not joined.
#pragma once

#include <boost/shared_ptr.hpp>

#include "graph/edge_part_base.hpp"
#include "graph/graph_types.hpp"
#include "graph/record_history.hpp"

template <class G>
class gphEdge : public gphEdgeBase {
 public:
  using StoragePtr = boost::shared_ptr<G>;
  using Edge = typename boost::graph_traits<G>::edge_descriptor;

  // The very edge of a descriptor taken from an edge list; both ends must exist.
  gphEdge(StoragePtr graph, Edge e);
  // The oldest edge from u to v (u must exist), or a detached part when there is none.
  gphEdge(StoragePtr graph, VertexDescriptor u, VertexDescriptor v);
  gphEdge(StoragePtr graph, const VertexPair& ends);
  gphEdge(const gphEdge& other) = default;
  ~gphEdge() override;

  gphEdgeBase* clone() const override;
  double value() const override;
  double setValue(double value) override;
  SharedArray getData() const override;
  SharedArray setData(const vxArray* data) override;
  bool isDirected() const override;
  bool isValid() const override;
  bool hasTarget() const override;
  bool hasSource() const override;
  void check() const override;
  unsigned targetId() const override;
  unsigned sourceId() const override;
  gphVertexBase* target() const override;
  gphVertexBase* source() const override;

  const StoragePtr& storage() const noexcept { return graph_; }
  const Edge& descriptor() const noexcept { return edge_; }

 private:
  bool endIsLive(VertexDescriptor v, unsigned recordedId) const;
  // The part's own edge record while it is still in the graph; null otherwise.
  EdgePropData* liveRecord() const;
  gphVertexBase* endPart(VertexDescriptor v, unsigned recordedId, bool isSource) const;

  Edge edge_;
  StoragePtr graph_;
  unsigned sourceVertexId_;
  unsigned targetVertexId_;
  RecordHistory::Moment madeAt_;  // 0 for a detached part
};

extern template class gphEdge<DirectedGraph>;
extern template class gphEdge<UndirectedGraph>;
