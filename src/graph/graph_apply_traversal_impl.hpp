// gphGraph<G>: applying a traversal function to the graph. Included only by the kind
// instantiation files.
#pragma once

#include <boost/function.hpp>

#include "graph/graph.hpp"

// The function is a copy of the caller's: it goes when the call ends, also when the search
// fails.
template <class G>
void gphGraph<G>::applyTraversal(TraversalFunction traversal, unsigned startId) {
  traversal(this, startId);
}
