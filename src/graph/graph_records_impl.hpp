// gphGraph<G>: the vertex and edge record structs, the loaders that rebuild parts from them, and
// the ID arrays. Included only by the kind instantiation files.
//
// The loaders read every record into native form first (IDs resolved, values read, user data
// converted) and only then add the parts, so a record that cannot be read raises while the graph
// is still as it was; only running out of memory can stop the additions themselves.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "bridge/scalar_readers.hpp"
#include "cx/except.hpp"
#include "errors/graph_errors.hpp"
#include "graph/graph.hpp"
#include "graph/graph_records.hpp"
#include "graph/vertex_capacity.hpp"
#include "graph/vertex_id_table.hpp"

namespace gph_detail {

// Stores a new value in field `field` of element k of a record struct. A value the host could
// not make raises failed(k, field name): the site's CannotCreate... error.
template <std::size_t N, class Failed>
void storeRecordField(vxArray* records, const char* const (&names)[N], vxIndex k, int field,
                      vxArray* value, const Failed& failed) {
  if (value == nullptr) failed(k, names[field]);
  vxSetFieldByNumber(records, k, field, value);
}

// A new 1-by-n record struct with the given field names.
template <std::size_t N>
OwnedArray newRecordStruct(vxSize n, const char* const (&names)[N]) {
  const vxSize dims[] = {1, n};
  // The host takes the names as a plain pointer array and only reads them.
  return OwnedArray(
      vxCreateStructArray(2, dims, static_cast<int>(N), const_cast<const char**>(names)));
}

// A new uint32 matrix; the host's failure to make it is an allocation failure.
inline OwnedArray newIdMatrix(vxSize rows, vxSize columns) {
  const vxSize dims[] = {rows, columns};
  OwnedArray a(vxCreateNumericArray(2, dims, vxUINT32_CLASS, vxREAL));
  if (!a) throw cx::except::bad_alloc();
  return a;
}

}  // namespace gph_detail

template <class G>
vxArray* gphGraph<G>::vertexStructArray() const {
  using namespace ZELKOR::graphs;
  const G& g = *graph_;
  const unsigned n = vertexCount();
  OwnedArray records = gph_detail::newRecordStruct(n, vertexRecordFieldNames);
  if (!records) raiseCannotCreateVertexData(CannotCreateVertexData(n, -1, "structure array"));
  const auto failed = [n](vxIndex k, const char* field) {
    raiseCannotCreateVertexData(CannotCreateVertexData(n, k, field));
  };
  SavedFieldValues make;
  vxIndex k = 0;
  for (auto range = boost::vertices(g); range.first != range.second; ++range.first, ++k) {
    const VertexPropData& vertex = g[*range.first];
    const auto& names = vertexRecordFieldNames;
    gph_detail::storeRecordField(records.get(), names, k, 0, make.id(vertex.id), failed);
    gph_detail::storeRecordField(records.get(), names, k, 1, make.value(vertex.value), failed);
    gph_detail::storeRecordField(records.get(), names, k, 2, make.userData(vertex.data), failed);
  }
  return records.release();
}

template <class G>
vxArray* gphGraph<G>::edgeStructArray() const {
  using namespace ZELKOR::graphs;
  const G& g = *graph_;
  const unsigned e = edgeCount();
  OwnedArray records = gph_detail::newRecordStruct(e, edgeRecordFieldNames);
  if (!records) raiseCannotCreateEdgeData(CannotCreateEdgeData(e, -1, "structure array"));
  const auto failed = [e](vxIndex k, const char* field) {
    raiseCannotCreateEdgeData(CannotCreateEdgeData(e, k, field));
  };
  // The end IDs are read first, in one walk: their vertex records lie all over memory, and
  // reading them between the array creations below would wait for each of them in turn.
  // The ends are as added: an undirected edge keeps the order in which its ends were given.
  const VertexIdPairs ends = edgeIdPairs();
  SavedFieldValues make;
  vxIndex k = 0;
  for (auto range = boost::edges(g); range.first != range.second; ++range.first, ++k) {
    const EdgePropData& edge = g[*range.first];
    const auto& names = edgeRecordFieldNames;
    gph_detail::storeRecordField(records.get(), names, k, 0, make.id(ends[k].first), failed);
    gph_detail::storeRecordField(records.get(), names, k, 1, make.id(ends[k].second), failed);
    gph_detail::storeRecordField(records.get(), names, k, 2, make.value(edge.value), failed);
    gph_detail::storeRecordField(records.get(), names, k, 3, make.userData(edge.data), failed);
  }
  return records.release();
}

template <class G>
void gphGraph<G>::addVerticesFromStruct(const vxArray* records) {
  refuseChangeDuringWalk("addVerticesFromStruct");
  G& g = *graph_;
  if (boost::num_vertices(g) != 0) {
    ZELKOR::graphs::raiseVertexInitRequiresEmptyGraph(
        ZELKOR::graphs::VertexInitRequiresEmptyGraph(vertexCount()));
  }
  // IDs up to the largest one for which memory could hold a vertex, gaps counted as vertices.
  const VertexIdBounds ids{0, largestAffordableVertexId(*this)};
  std::vector<VertexRecord> loaded = readVertexRecords(records, ids);

  // The table gets its final size at once; the saved IDs become the vertices' IDs, gaps
  // included, so the next vertex added gets the largest loaded ID + 1.
  unsigned largest = 0;
  for (const VertexRecord& vertex : loaded) largest = std::max(largest, vertex.id);
  VertexIdTable& table = vertexTableOf(g);
  if (largest >= table.size()) table.reserveFor(std::size_t{largest} + 1 - table.size());
  for (VertexRecord& vertex : loaded) {
    const Vertex v = boost::add_vertex(g);
    VertexPropData& record = g[v];
    record.value = vertex.value;
    record.data = std::move(vertex.data);
    setVertexIdSlot(g, v, vertex.id);
  }
}

template <class G>
void gphGraph<G>::addEdgesFromStruct(const vxArray* records) {
  using namespace ZELKOR::graphs;
  refuseChangeDuringWalk("addEdgesFromStruct");
  G& g = *graph_;
  if (boost::num_edges(g) != 0) {
    raiseEdgeInitRequiresUnconnectedGraph(EdgeInitRequiresUnconnectedGraph(edgeCount()));
  }
  if (boost::num_vertices(g) == 0) raiseEdgeInitRequiresVertices(EdgeInitRequiresVertices());
  const std::array<int, 4> field = checkRecordStruct(records, "edge", edgeRecordFieldNames);

  struct LoadedEdge {
    Vertex source;
    Vertex target;
    double value;
    SharedArray data;
  };
  const VertexIdBounds ids{minId(), maxId()};
  const vxSize count = vxGetNumberOfElements(records);
  std::vector<LoadedEdge> loaded(count);
  LoadedUserData userData;
  for (vxIndex k = 0; k < count; ++k) {
    LoadedEdge& edge = loaded[k];
    const std::int64_t sourceId =
        wholeIdFieldValue(recordField(records, k, field[0]), "edge data", "source", ids);
    const std::int64_t targetId =
        wholeIdFieldValue(recordField(records, k, field[1]), "edge data", "target", ids);
    // A bad target is reported before a bad source, as for every pair of IDs.
    edge.target = lookupVertex(vertexIdWithin(targetId, ids));
    edge.source = lookupVertex(vertexIdWithin(sourceId, ids));
    edge.value = vxscalar<double>(recordField(records, k, field[2]));
    edge.data = userData(recordField(records, k, field[3]));
  }

  // Each record goes to its own new edge, also when an older edge joins the same ends.
  for (LoadedEdge& edge : loaded) {
    EdgePropData record;
    record.value = edge.value;
    record.data = std::move(edge.data);
    boost::add_edge(edge.source, edge.target, record, g);
  }
}

template <class G>
vxArray* gphGraph<G>::vertexIdArray() const {
  const G& g = *graph_;
  OwnedArray ids = gph_detail::newIdMatrix(boost::num_vertices(g), 1);
  auto* out = static_cast<std::uint32_t*>(vxGetData(ids.get()));
  vxIndex k = 0;
  for (auto range = boost::vertices(g); range.first != range.second; ++range.first) {
    out[k++] = g[*range.first].id;
  }
  return ids.release();
}

template <class G>
vxArray* gphGraph<G>::edgeVectorArray() const {
  const G& g = *graph_;
  const vxSize e = boost::num_edges(g);
  OwnedArray pairs = gph_detail::newIdMatrix(e, 2);
  // Column-major: the sources fill the first column, the targets the second, one edge a row.
  auto* out = static_cast<std::uint32_t*>(vxGetData(pairs.get()));
  SavedFieldValues make;
  vxIndex k = 0;
  for (auto range = boost::edges(g); range.first != range.second; ++range.first, ++k) {
    out[k] = g[boost::source(*range.first, g)].id;
    out[k + e] = g[boost::target(*range.first, g)].id;
  }
  return pairs.release();
}
