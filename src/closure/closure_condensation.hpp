// The shape of a graph that its transitive closure is computed from: its strong components, the
// condensation (the graph of the components), a topological order of the condensation and a
// decomposition of that order into chains.
//
// Every number here is the one Boost's transitive_closure gives: the components as
// strong_components numbers them, each listing its vertices in vertex order; the condensation's
// successors of a component first sorted by component number and then ordered by topological
// number; the topological order as topological_sort finds it on that condensation (a depth-first
// search from the components in order, each successor list in component order); and the chains
// as Boost draws them along that order. The closure's edge order depends on all of them, so a
// closure computed from this shape lists each source's targets exactly as Boost's does.
//
// Everything here takes memory in proportion to the graph's vertices and edges, and less than
// the graph itself holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "closure/closure_graph.hpp"

// A chain number or a place in a chain; a graph has fewer than 2^32 vertices, so fewer chains
// and shorter chains than that.
using ChainIndex = std::uint32_t;

// A run of elements of a vector: [begin, end).
template <class T>
struct IndexRun {
  const T* first;
  const T* last;
  const T* begin() const noexcept { return first; }
  const T* end() const noexcept { return last; }
  std::size_t size() const noexcept { return static_cast<std::size_t>(last - first); }
};

struct ClosureCondensation {
  std::size_t componentCount() const noexcept { return memberStart.size() - 1; }
  std::size_t chainCount() const noexcept { return chainStart.size() - 1; }

  // Component c's vertices, in vertex order.
  IndexRun<std::size_t> membersOf(std::size_t c) const noexcept {
    return {members.data() + memberStart[c], members.data() + memberStart[c + 1]};
  }
  // Component c's distinct successor components, by topological number.
  IndexRun<std::size_t> successorsOf(std::size_t c) const noexcept {
    return {successors.data() + successorStart[c], successors.data() + successorStart[c + 1]};
  }
  // Chain j's components from the first on, in topological order.
  IndexRun<std::size_t> chain(std::size_t j) const noexcept {
    return {chainMembers.data() + chainStart[j], chainMembers.data() + chainStart[j + 1]};
  }

  std::vector<std::size_t> memberStart;  // component c: members[memberStart[c], memberStart[c+1])
  std::vector<std::size_t> members;
  // Per component: a single vertex with a loop of its own (a larger component reaches each of
  // its vertices anyway).
  std::vector<bool> loopedSingleton;
  std::vector<std::size_t> successorStart;  // as memberStart, for successors
  std::vector<std::size_t> successors;
  std::vector<std::size_t> topologicalOrder;  // the components, sources first
  std::vector<std::size_t> chainStart;        // as memberStart, for chainMembers
  std::vector<std::size_t> chainMembers;      // every component once
  std::vector<ChainIndex> chainOf;            // per component
  std::vector<ChainIndex> placeInChain;       // per component
};

// The shape of `g`, a graph over dense indices.
ClosureCondensation condenseForClosure(const ClosureGraph& g);
