// gphGraph<G>: construction, the type name, and resolving and checking vertex IDs.
// Included only by the two files that instantiate the graph kinds.
#pragma once

#include <cstdint>
#include <string>

#include <boost/make_shared.hpp>

#include "errors/graph_errors.hpp"
#include "graph/graph.hpp"
#include "graph/graph_walk.hpp"
#include "graph/vertex_id_table.hpp"

template <class G>
gphGraph<G>::gphGraph() : graph_(boost::make_shared<G>()) {
  initGraphProperty();
}

// Shares storage that already exists. The graph property is left alone, since a fresh one would
// cut the vertices off from their ID table.
template <class G>
gphGraph<G>::gphGraph(StoragePtr storage) : graph_(std::move(storage)) {}

template <class G>
gphGraph<G>::~gphGraph() = default;

// Replaces the whole property, ID table included, so it suits only storage that holds no vertices
// yet.
template <class G>
void gphGraph<G>::initGraphProperty() {
  GraphPropData fresh;
  fresh.vertexTable = boost::make_shared<VertexIdTable>();
  graphPropertyOf(*graph_) = fresh;
}

// The count lives in the storage, so a walk started through another graph object over the same
// storage counts too.
template <class G>
bool gphGraph<G>::isBeingWalked() const {
  return graphPropertyOf(*graph_).walks != 0;
}

template <class G>
void gphGraph<G>::refuseChangeDuringWalk(const char* operation) const {
  // Every adder and remover starts here: the test stays inline, the raise out of line.
  const GraphPropData& property = graphPropertyOf(*graph_);
  // The leading :: picks the free function; without it the name would find this member.
  if (property.walks != 0) ::refuseChangeDuringWalk(property, operation);
}

template <class G>
std::string gphGraph<G>::typeName() const {
  return std::string(kindName) + "Graph";
}

template <class G>
unsigned gphGraph<G>::minId() const {
  const VertexIdTable& table = vertexTableOf(*graph_);
  if (!table.hasLiveIds()) ZELKOR::graphs::raiseEmptyGraph(ZELKOR::graphs::EmptyGraph());
  return table.minLive();
}

template <class G>
unsigned gphGraph<G>::maxId() const {
  const VertexIdTable& table = vertexTableOf(*graph_);
  if (!table.hasLiveIds()) ZELKOR::graphs::raiseEmptyGraph(ZELKOR::graphs::EmptyGraph());
  return table.maxLive();
}

// Returns from the lookup only for a gap inside the live range. With live IDs 3 and 7, ID 9 raises
// VertexIDOutOfRange(9, 3, 7) in lookupAbsentVertex, while 5 comes back and raises BadVertexID(5).
template <class G>
void gphGraph<G>::raiseMissingVertex(unsigned id) const {
  lookupAbsentVertex(id);
  ZELKOR::graphs::raiseBadVertexID(ZELKOR::graphs::BadVertexID(id));
}

template <class G>
VertexDescriptor gphGraph<G>::lookupAbsentVertex(unsigned id) const {
  const unsigned lo = minId();
  const unsigned hi = maxId();
  if (id < lo || id > hi) {
    ZELKOR::graphs::raiseVertexIDOutOfRange(ZELKOR::graphs::VertexIDOutOfRange(id, lo, hi));
  }
  return Vertex();
}

// Reads the ID from the vertex's own record, so that record must still exist. When it may have
// been freed, call validateRecordedVertex with a separately kept ID.
template <class G>
void gphGraph<G>::validateVertex(Vertex v) const {
  if (boost::num_vertices(*graph_) == 0) {
    ZELKOR::graphs::raiseEmptyGraph(ZELKOR::graphs::EmptyGraph());
  }
  validateRecordedVertex(v, ::vertexIdOf(*graph_, v));
}

template <class G>
void gphGraph<G>::validateRecordedVertex(Vertex v, unsigned recordedId) const {
  if (boost::num_vertices(*graph_) == 0) {
    ZELKOR::graphs::raiseEmptyGraph(ZELKOR::graphs::EmptyGraph());
  }
  const Vertex entry = lookupVertex(recordedId, true);
  // The descriptor is only compared, never followed. The null test stands apart because a null v
  // would otherwise match a missing entry.
  if (entry == Vertex() || entry != v) {
    ZELKOR::graphs::raiseBadVertexDescriptor(
        ZELKOR::graphs::BadVertexDescriptor(reinterpret_cast<std::uintptr_t>(v)));
  }
}

template <class G>
VertexPair gphGraph<G>::vertexPairFromIds(const VertexIdPair& ids) const {
  // The target is resolved first, so when both IDs are bad the error names the target; the pair
  // still holds the source first.
  const Vertex target = lookupVertex(ids.second);
  const Vertex source = lookupVertex(ids.first);
  return VertexPair(source, target);
}

template <class G>
unsigned gphGraph<G>::vertexIdOf(VertexDescriptor v) const {
  return ::vertexIdOf(*graph_, v);
}
