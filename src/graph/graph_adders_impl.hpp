// gphGraph<G>: adding vertices and edges. Included only by the kind instantiation files.
//
// The value and datum given with a new edge are stored in that edge's own record, which
// add_edge hands back: adding an edge never touches another one, also when older edges join
// the same ends (those stay reachable by ends as before, the oldest first). Nothing is rolled
// back when an addition fails part-way: what was added before stays.
#pragma once

#include <algorithm>
#include <utility>

#include "errors/graph_errors.hpp"
#include "graph/edge_matrix.hpp"
#include "graph/element_source.hpp"
#include "graph/graph.hpp"
#include "graph/graph_helpers.hpp"
#include "graph/part_factories.hpp"
#include "graph/vertex_id_table.hpp"
#include "zdyn/zdyn.hpp"

namespace gph_detail {

// Inserts the edges of every pair of the matrix, each ID being the table's index of a vertex,
// with nothing stored on them. Kept apart from the caller, which stores values and data, so
// that the insertion is compiled into one tight loop.
template <class G>
void insertEdgesOfMatrix(G& g, const VertexIdTable& table, const EdgeMatrix& matrix) {
  const std::size_t count = matrix.pairCount();
  for (std::size_t k = 0; k < count; ++k) {
    const VertexIdPair ids = matrix.pairAt(k);
    boost::add_edge(table[ids.first], table[ids.second], g);
  }
}

}  // namespace gph_detail

template <class G>
VertexDescriptor gphGraph<G>::appendVertex(double value) {
  G& g = *graph_;
  VertexIdTable& table = vertexTableOf(g);
  table.requireRoomFor(1);
  table.reserveFor(1);  // the append below cannot fail once the vertex exists
  const Vertex v = boost::add_vertex(g);
  VertexPropData& record = g[v];
  record.value = value;
  record.id = table.append(v);
  return v;
}

template <class G>
unsigned gphGraph<G>::addVertex(double value) {
  refuseChangeDuringWalk("addVertex");
  return (*graph_)[appendVertex(value)].id;
}

template <class G>
unsigned gphGraph<G>::addVertex(double value, const vxArray* data) {
  refuseChangeDuringWalk("addVertex");
  const Vertex v = appendVertex(value);
  VertexPropData& record = (*graph_)[v];
  if (data != nullptr) record.data = shareArray(zdynConvertArrayToInternal(data, true));
  return record.id;
}

template <class G>
void gphGraph<G>::addVertices(unsigned count, const vxArray* data, const vxArray* values,
                              VertexIdList* newIds) {
  refuseChangeDuringWalk("addVertices");
  G& g = *graph_;
  ElementSource source(values, data);
  source.checkCounts(count);
  // A count that would run past the last ID is refused before anything is added.
  VertexIdTable& table = vertexTableOf(g);
  table.requireRoomFor(count);
  table.reserveFor(count);
  if (!source.hasValues() && !source.hasData() && newIds == nullptr) {
    // A build's vertices: nothing to store beyond the ID.
    for (unsigned k = 0; k < count; ++k) appendVertex(0.0);
    return;
  }
  for (unsigned k = 0; k < count; ++k) {
    const Vertex v = appendVertex(0.0);
    VertexPropData& record = g[v];
    if (newIds) newIds->push_back(record.id);
    source.storeAt(k, record);
  }
}

template <class G>
EdgePropData& gphGraph<G>::insertEdge(Vertex u, Vertex v) {
  G& g = *graph_;
  return g[boost::add_edge(u, v, g).first];
}

template <class G>
void gphGraph<G>::insertCheckedPairs(const VertexPairs& pairs, const vxArray* data,
                                     const vxArray* values) {
  G& g = *graph_;
  ElementSource source(values, data);
  source.checkCounts(pairs.size());
  if (!source.hasValues() && !source.hasData()) {
    for (const VertexPair& ends : pairs) boost::add_edge(ends.first, ends.second, g);
    return;
  }
  for (std::size_t k = 0; k < pairs.size(); ++k) {
    source.storeAt(k, insertEdge(pairs[k].first, pairs[k].second));
  }
}

// The pairs are checked before the first edge is added: an edge must never be inserted with
// a vertex that is not this graph's.
template <class G>
void gphGraph<G>::addEdges(const VertexPairs& pairs, const vxArray* data, const vxArray* values) {
  refuseChangeDuringWalk("addEdges");
  ElementSource(values, data).checkCounts(pairs.size());
  for (const VertexPair& ends : pairs) {
    validateVertex(ends.first);
    validateVertex(ends.second);
  }
  insertCheckedPairs(pairs, data, values);
}

template <class G>
void gphGraph<G>::addEdgesByIds(const VertexIdPairs& pairs, const vxArray* data,
                                const vxArray* values) {
  refuseChangeDuringWalk("addEdgesByIds");
  const VertexPairs vertices = vertexPairsFromIdPairs(*this, pairs);
  insertCheckedPairs(vertices, data, values);
}

template <class G>
void gphGraph<G>::addEdgeVector(const vxArray* edgeVector, const vxArray* vertexValues,
                                const vxArray* edgeValues, const vxArray* vertexData,
                                const vxArray* edgeData) {
  refuseChangeDuringWalk("addEdgeVector");
  G& g = *graph_;
  const EdgeMatrix matrix(edgeVector);
  const std::size_t givenCount = std::max(vertexValues ? vxGetNumberOfElements(vertexValues) : 0,
                                          vertexData ? vxGetNumberOfElements(vertexData) : 0);
  // Without a count of its own (0 or 1 element given) the graph gets the vertices 0 to the
  // largest ID; a matrix without IDs then gets no vertices at all.
  const unsigned largest = matrix.largestId();
  std::uint64_t count = givenCount;
  if (givenCount <= 1) count = matrix.pairCount() == 0 ? 0 : std::uint64_t{largest} + 1;
  if (count > std::uint64_t{maxVertexId} + 1) {
    ZELKOR::graphs::raiseVertexIDOutOfRange(
        ZELKOR::graphs::VertexIDOutOfRange(largest, 0u, maxVertexId));
  }

  // IDs 0 to count - 1 are the new vertices exactly when the table was empty before.
  const bool idsAreNewVertices = vertexTableOf(g).size() == 0;
  this->addVertices(static_cast<unsigned>(count), vertexData, vertexValues, nullptr);
  if (matrix.pairCount() != 0 && largest >= count) {
    const unsigned offending = matrix.smallestIdFrom(count);
    ZELKOR::graphs::raiseVertexIDOutOfRange(
        ZELKOR::graphs::VertexIDOutOfRange(offending, minId(), maxId()));
  }

  if (!idsAreNewVertices) {
    VertexIdPairs pairs(matrix.pairCount());
    for (std::size_t i = 0; i < pairs.size(); ++i) pairs[i] = matrix.pairAt(i);
    this->addEdgesByIds(pairs, edgeData, edgeValues);
    return;
  }
  // Every ID names one of the vertices just added: the matrix is read once more, straight
  // into the edge lists.
  const VertexIdTable& table = vertexTableOf(g);
  ElementSource source(edgeValues, edgeData);
  source.checkCounts(matrix.pairCount());
  if (!source.hasValues() && !source.hasData()) {
    gph_detail::insertEdgesOfMatrix(g, table, matrix);
    return;
  }
  for (std::size_t k = 0; k < matrix.pairCount(); ++k) {
    const VertexIdPair ids = matrix.pairAt(k);
    source.storeAt(k, insertEdge(table[ids.first], table[ids.second]));
  }
}

template <class G>
VertexIdPair gphGraph<G>::addEdgeStoring(unsigned sourceId, unsigned targetId, double value,
                                         SharedArray data) {
  G& g = *graph_;
  const Vertex target = lookupVertex(targetId);
  const Vertex source = lookupVertex(sourceId);
  EdgePropData& record = insertEdge(source, target);
  record.value = value;
  record.data = std::move(data);
  return VertexIdPair(g[source].id, g[target].id);
}

template <class G>
VertexIdPair gphGraph<G>::addEdge(unsigned sourceId, unsigned targetId, double value,
                                  const vxArray* data) {
  refuseChangeDuringWalk("addEdge");
  // Converted first: a datum that cannot be converted adds no edge.
  SharedArray internal;
  if (data) internal = shareArray(zdynConvertArrayToInternal(data, true));
  return addEdgeStoring(sourceId, targetId, value, std::move(internal));
}

template <class G>
VertexIdPair gphGraph<G>::addEdge(unsigned sourceId, unsigned targetId, double value) {
  refuseChangeDuringWalk("addEdge");
  return addEdgeStoring(sourceId, targetId, value, SharedArray());
}

template <class G>
VertexIdPair gphGraph<G>::addEdge(unsigned sourceId, unsigned targetId) {
  refuseChangeDuringWalk("addEdge");
  return addEdgeStoring(sourceId, targetId, 0.0, SharedArray());
}

template <class G>
void gphGraph<G>::addEdgesFromLists(const VertexIdList& sources, const VertexIdList& targets,
                                    const vxArray* data, const vxArray* values,
                                    VertexIdPairs* added) {
  refuseChangeDuringWalk("addEdgesFromLists");
  const std::size_t nS = sources.size();
  const std::size_t nT = targets.size();
  if (nS != nT && nS != 1 && nT != 1) {
    ZELKOR::graphs::raiseSourceAndTargetSizeMismatch(
        ZELKOR::graphs::SourceAndTargetSizeMismatch(nS, nT));
  }
  // Unequal lengths pair the single element of the length-1 list with every element of the
  // other list, so one source and no targets give no edge.
  const std::size_t n = nS == nT ? nS : (nS == 1 ? nT : nS);
  ElementSource source(values, data);
  source.checkCounts(n);

  auto s = sources.begin();
  auto t = targets.begin();
  const bool oneSource = nS == 1 && nS != nT;
  const bool oneTarget = nT == 1 && nS != nT;
  for (std::size_t k = 0; k < n; ++k) {
    // Both read before the ends are looked up: one that cannot be read adds no edge.
    SharedArray datum = source.internalDataAt(k);
    const double value = source.valueAt(k);
    const VertexIdPair pair = addEdgeStoring(*s, *t, value, std::move(datum));
    if (added) added->push_back(pair);
    if (!oneSource) ++s;
    if (!oneTarget) ++t;
  }
}

template <class G>
gphEdgeBase* gphGraph<G>::addEdge(gphVertexBase* source, gphVertexBase* target) {
  refuseChangeDuringWalk("addEdge");
  if (source == nullptr || target == nullptr) {
    ZELKOR::graphs::raiseNoVertexData(ZELKOR::graphs::NoVertexData());
  }
  unsigned targetId = 0;
  unsigned sourceId = 0;
  const Vertex t = target->descriptor(targetId);
  const Vertex s = source->descriptor(sourceId);
  // Checked by the IDs the parts recorded: the record of a removed vertex is not read.
  validateRecordedVertex(t, targetId);
  validateRecordedVertex(s, sourceId);
  // The part stands for the edge just added, not for an older one between the same ends.
  const Edge e = boost::add_edge(s, t, *graph_).first;
  return new gphEdge<G>(graph_, e);
}
