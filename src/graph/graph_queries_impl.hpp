// gphGraph<G>: the kind, counts, IDs, values and user data of a graph, and part objects for
// IDs and ID pairs. Included only by the kind instantiation files.
#pragma once

#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "errors/graph_errors.hpp"
#include "graph/graph.hpp"
#include "graph/graph_helpers.hpp"
#include "graph/part_factories.hpp"
#include "graph/vertex_id_table.hpp"
#include "vx/vx.hpp"
#include "zdyn/zdyn.hpp"

namespace gph_detail {

// Owns the parts of a vector being filled until the vector is handed out.
template <class Part>
class PartVectorGuard {
 public:
  PartVectorGuard() : parts_(new std::vector<Part*>()) {}
  ~PartVectorGuard() {
    if (parts_) {
      for (Part* part : *parts_) delete part;
    }
  }
  std::vector<Part*>& parts() { return *parts_; }
  std::vector<Part*>* release() { return parts_.release(); }

 private:
  std::unique_ptr<std::vector<Part*>> parts_;
};

}  // namespace gph_detail

template <class G>
std::string gphGraph<G>::vertexIdType() const {
  return vxArrayClassIDName(vxUINT32_CLASS);
}

template <class G>
bool gphGraph<G>::isDirected() const {
  return isDirectedKind<G>;
}

template <class G>
bool gphGraph<G>::isValid() const {
  return graph_ != nullptr;
}

template <class G>
unsigned gphGraph<G>::vertexCount() const {
  return static_cast<unsigned>(boost::num_vertices(*graph_));
}

template <class G>
unsigned gphGraph<G>::edgeCount() const {
  return static_cast<unsigned>(boost::num_edges(*graph_));
}

template <class G>
bool gphGraph<G>::isVertex(unsigned id) const {
  return isVertexIdLive(*graph_, id);
}

template <class G>
bool gphGraph<G>::isEdge(unsigned sourceId, unsigned targetId) const {
  const Vertex u = lookupVertex(sourceId);
  const Vertex v = lookupVertex(targetId);
  return findEdgeRecord(adjacencyList(), u, v) != nullptr;
}

template <class G>
double gphGraph<G>::edgeValue(unsigned sourceId, unsigned targetId) const {
  const Vertex v = lookupVertex(targetId);
  const Vertex u = lookupVertex(sourceId);
  validateVertex(u);
  validateVertex(v);
  const EdgePropData* record = findEdgeRecord(adjacencyList(), u, v);
  return record ? record->value : 0.0;
}

template <class G>
double gphGraph<G>::vertexValue(unsigned id) const {
  // The table has just answered v for its own ID, which is all that validating it would check.
  return adjacencyList()[lookupVertex(id)].value;
}

// The one reader that reports a standard exception on standard output instead of passing it.
template <class G>
SharedArray gphGraph<G>::getData() const {
  SharedArray answer;
  try {
    if (graph_) answer = graphPropertyOf(*graph_).data;
  } catch (const std::exception& e) {
    std::cout << e.what() << std::endl;
  }
  return answer;
}

template <class G>
SharedArray gphGraph<G>::getData(unsigned sourceId, unsigned targetId) const {
  const Vertex v = lookupVertex(targetId);
  const Vertex u = lookupVertex(sourceId);
  validateVertex(u);
  validateVertex(v);
  const EdgePropData* record = findEdgeRecord(adjacencyList(), u, v);
  return record ? record->data : SharedArray();
}

template <class G>
SharedArray gphGraph<G>::getData(unsigned id) const {
  return vertexDataOf(*this, lookupVertex(id));
}

template <class G>
gphVertexBase* gphGraph<G>::vertex(unsigned id) const {
  return newVertexPart(*this, lookupVertex(id));
}

// With IDs, each part stands for the table entry of its ID as it is: an ID that is not live
// gives an invalid part that records the ID, and nothing is read past the table.
template <class G>
std::vector<gphVertexBase*>* gphGraph<G>::vertexParts(const VertexIdList* ids) const {
  const G& g = *graph_;
  gph_detail::PartVectorGuard<gphVertexBase> guard;
  std::vector<gphVertexBase*>& parts = guard.parts();
  if (ids == nullptr) {
    parts.reserve(boost::num_vertices(g));
    for (auto range = boost::vertices(g); range.first != range.second; ++range.first) {
      parts.push_back(makeGraphVertexObject(graph_, *range.first));
    }
  } else {
    const VertexIdTable& table = vertexTableOf(g);
    parts.reserve(ids->size());
    for (unsigned id : *ids) {
      const Vertex v = id < table.size() ? table[id] : Vertex();
      parts.push_back(new gphVertex<G>(graph_, v, id));
    }
  }
  return guard.release();
}

template <class G>
VertexIdList gphGraph<G>::vertexIds() const {
  const G& g = *graph_;
  VertexIdList ids;
  for (auto range = boost::vertices(g); range.first != range.second; ++range.first) {
    ids.push_back(g[*range.first].id);
  }
  return ids;
}

template <class G>
gphEdgeBase* gphGraph<G>::edge(unsigned sourceId, unsigned targetId) const {
  const G& g = *graph_;
  const Vertex v = lookupVertex(targetId);
  const Vertex u = lookupVertex(sourceId);
  validateVertex(u);
  validateVertex(v);
  if (boost::num_edges(g) == 0) ZELKOR::graphs::raiseEmptyGraph(ZELKOR::graphs::EmptyGraph());
  if (findEdgeRecord(g, u, v) == nullptr) {
    ZELKOR::graphs::raiseDullGraph(ZELKOR::graphs::DullGraph(g[u].id, g[v].id));
  }
  return new gphEdge<G>(graph_, u, v);
}

template <class G>
VertexIdPairs gphGraph<G>::edgeIdPairs() const {
  const G& g = *graph_;
  VertexIdPairs pairs;
  pairs.reserve(boost::num_edges(g));
  for (auto range = boost::edges(g); range.first != range.second; ++range.first) {
    pairs.push_back(edgeIdPair(*this, *range.first));
  }
  return pairs;
}

// Every part is made by ends, so with parallel edges each entry lands on the oldest edge of
// its pair; a pair whose vertices are not joined gives a detached part.
template <class G>
std::vector<gphEdgeBase*>* gphGraph<G>::edgeParts(const VertexIdPairs* idPairs) const {
  const G& g = *graph_;
  gph_detail::PartVectorGuard<gphEdgeBase> guard;
  std::vector<gphEdgeBase*>& parts = guard.parts();
  if (idPairs == nullptr) {
    parts.reserve(boost::num_edges(g));
    for (auto range = boost::edges(g); range.first != range.second; ++range.first) {
      parts.push_back(
          makeEdgePart(graph_, boost::source(*range.first, g), boost::target(*range.first, g)));
    }
  } else {
    const VertexPairs vertices = vertexPairsFromIdPairs(*this, *idPairs);
    parts.reserve(vertices.size());
    for (const VertexPair& ends : vertices) parts.push_back(makeEdgePart(graph_, ends));
  }
  return guard.release();
}

// The converted datum is stored as it comes: a null datum leaves the graph without user data.
template <class G>
SharedArray gphGraph<G>::setData(const vxArray* data) {
  SharedArray previous = getData();
  SharedArray internal = shareArray(zdynConvertArrayToInternal(data, true));
  graphPropertyOf(*graph_).data = internal;
  return previous;
}
