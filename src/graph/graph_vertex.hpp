// gphVertex<G>: the vertex part of one storage type.
//
// Everything that reads the vertex record first confirms, from the recorded ID and the
// vertex-ID table, that the vertex still exists: the record of a removed vertex is freed, and
// a part may outlive its vertex by any time. The moment the part was made in the storage's
// record history tells the vertex from a newer one that a load gave the same ID and the same
// address. A part whose vertex is gone answers 0.0 and no data, writes nothing and lists no
// edges.
#pragma once

#include <boost/shared_ptr.hpp>

#include "graph/graph_types.hpp"
#include "graph/record_history.hpp"
#include "graph/vertex_part_base.hpp"

template <class G>
class gphVertex : public gphVertexBase {
 public:
  using StoragePtr = boost::shared_ptr<G>;

  // v must be null or a vertex that exists; its ID is recorded (0 for null).
  gphVertex(StoragePtr graph, VertexDescriptor v);
  // A part for a table entry read by ID: records `id` without reading the record, so v may
  // be null (a retired or unused ID).
  gphVertex(StoragePtr graph, VertexDescriptor v, unsigned id);
  gphVertex(const gphVertex& other) = default;
  ~gphVertex() override;

  gphVertexBase* clone() const override;
  bool isValid() const override;
  bool isDirected() const override;
  VertexDescriptor descriptor(unsigned& id) const override;
  VertexDescriptor descriptor() const override;
  unsigned id() const override;
  double value() const override;
  double setValue(double value) override;
  SharedArray getData() const override;
  SharedArray setData(const vxArray* data) override;
  std::vector<gphEdgeBase*> edges() const override;
  std::vector<gphEdgeBase*> outEdges() const override;
  std::vector<gphEdgeBase*> inEdges() const override;
  unsigned edgeCount() const override;
  unsigned outEdgeCount() const override;
  unsigned inEdgeCount() const override;

  const StoragePtr& storage() const noexcept { return graph_; }

 private:
  VertexDescriptor vertex_;
  unsigned vertexId_;
  RecordHistory::Moment madeAt_;
  StoragePtr graph_;
};

extern template class gphVertex<DirectedGraph>;
extern template class gphVertex<UndirectedGraph>;
