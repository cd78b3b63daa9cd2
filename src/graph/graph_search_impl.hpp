// gphGraph<G>: searching with a host predicate. Included only by the kind instantiation files.
#pragma once

#include "errors/graph_errors.hpp"
#include "graph/graph.hpp"

// Placeholder until the search lands: refuses every search.
template <class G>
void gphGraph<G>::findIf(VertexIdList* /*vertexHits*/, VertexIdPairs* /*edgeHits*/,
                         const vxArray* /*predicate*/, const vxArray* /*searchData*/,
                         unsigned /*count*/) const {
  ZELKOR::graphs::raiseInternalNullPtr(ZELKOR::graphs::InternalNullPtr("findIf", "the search"));
}
