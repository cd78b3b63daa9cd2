// gphGraph<G>: searching with a host predicate. Included only by the kind instantiation files.
//
// The walk runs host code at every part, and that code may call back into the library with
// any Graph, Vertex or Edge object over this storage. So the walk keeps its own share of the
// storage (the storage outlives the search even if every graph object over it goes) and a
// GraphWalk on it, which makes every adder and remover refuse: the list positions the walk
// holds stay valid. Values and user data may still change; each call gets its own share of
// the part's data, and the IDs collected are read before the predicate runs.
#pragma once

#include "graph/graph.hpp"
#include "graph/graph_walk.hpp"
#include "graph/host_predicate.hpp"
#include "graph/vertex_id_table.hpp"

template <class G>
void gphGraph<G>::findIf(VertexIdList* vertexHits, VertexIdPairs* edgeHits,
                         const vxArray* predicate, const vxArray* searchData,
                         unsigned count) const {
  const StoragePtr storage = graph_;
  const G& g = *storage;
  const GraphWalk walk(graphPropertyOf(*storage));
  // One stand-in for missing user data serves every call of the search.
  OwnedArray empty;
  const auto emptyData = [&]() -> vxArray* {
    if (!empty) empty = newEmptyDataArray();
    return empty.get();
  };
  unsigned matches = 0;
  const auto countReached = [&] { return count != 0 && matches >= count; };

  if (vertexHits != nullptr) {
    for (auto range = boost::vertices(g); range.first != range.second; ++range.first) {
      if (countReached()) break;
      const VertexPropData& record = g[*range.first];
      const unsigned id = record.id;
      if (callVertexPredicate(id, record.value, record.data, predicate, searchData,
                              record.data ? nullptr : emptyData())) {
        vertexHits->push_back(id);
        ++matches;
      }
    }
  }
  if (edgeHits != nullptr) {
    for (auto range = boost::edges(g); range.first != range.second; ++range.first) {
      if (countReached()) break;
      const VertexIdPair ends(::vertexIdOf(g, boost::source(*range.first, g)),
                              ::vertexIdOf(g, boost::target(*range.first, g)));
      const EdgePropData& record = g[*range.first];
      if (callEdgePredicate(ends.first, ends.second, record.value, record.data, predicate,
                            searchData, record.data ? nullptr : emptyData())) {
        edgeHits->push_back(ends);
        ++matches;
      }
    }
  }
}
