// The transitive closure of a graph over dense indices, written straight into a new closure
// graph: the very edges, in the very order per source, that Boost's transitive_closure adds for
// the same graph, relabelled by vertex ID where the IDs are not the dense indices, but computed
// in memory that grows with the graph and the closure rather than with the graph's strong
// components times the chains of their condensation.
//
// For a source vertex u of component s, its out-edges are, in order: for each chain that s
// reaches (closure_successor_sets.hpp), in chain order, the chain's components from the first
// one reached on, each expanded to its vertices in vertex order; then, when s has more than one
// vertex, every vertex of s; then, when u alone is its component and has a loop, the loop (u, u)
// once, however many loops u has (where Boost would add one per loop).
//
// The closure's edge count is known from the sets before any edge is stored, so a closure that
// the memory left cannot hold is refused with std::bad_alloc before its graph is made, and each
// out-edge vector is reserved to its exact size.
#pragma once

#include <cstddef>
#include <vector>

#include "closure/closure_graph.hpp"

// The closure of `dense`, a graph over dense indices, as a closure graph of `closureVertices`
// vertices: dense vertex k is closure vertex (*idOfDense)[k], or k without a relabelling.
// Throws std::bad_alloc when the working sets or the closure would not fit the memory the
// process has left (zkbridge::memoryAvailable()).
ClosureGraphPtr closureOfDenseGraph(const ClosureGraph& dense,
                                    const std::vector<unsigned>* idOfDense,
                                    std::size_t closureVertices);
