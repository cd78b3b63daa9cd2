// gphTClosure: the native object behind a `TransitiveClosure` host object. It holds a closure
// graph (closure_graph.hpp), shared with its copies, and the cursor of its paged edge walk.
//
// Edge order, the edge walk: the out-edges of vertex 0 in the order they were added, then those
// of vertex 1, and so on; an edge's number is its place in this order. A closure is filled once
// (from an edge file or by a graph's closure computation) and never changes afterwards, so a
// position in the walk stays valid from one EdgeRange call to the next and a continued walk
// costs only the page it answers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "closure/closure_graph.hpp"

using ClosureEdgeEnds = std::pair<std::uint32_t, std::uint32_t>;  // (source, target)
using ClosureEdgeList = std::vector<ClosureEdgeEnds>;

// A place in the edge walk: edge `offset` of `source`'s out-edge list. Every offset up to the
// vertex's out-degree is a valid place (its degree stands for the first edge of the vertices
// after it); a source equal to the vertex count is the end of the walk.
struct ClosureEdgePosition {
  std::size_t source = 0;
  std::size_t offset = 0;
};

struct ClosureEdgeCursor {
  ClosureEdgePosition current;    // where the walk goes on
  ClosureEdgePosition windowEnd;  // where the last page stopped
  std::uint32_t position = 0;     // the edge number at which the previous page stopped
};

class gphTClosure {
 public:
  // A new empty closure graph: no vertices, no edges.
  gphTClosure();
  // Shares the given closure graph (not null).
  explicit gphTClosure(ClosureGraphPtr graph);
  // Copies share the graph and copy the cursor.
  gphTClosure(const gphTClosure&) = default;
  gphTClosure& operator=(const gphTClosure&) = default;

  const ClosureGraph& graph() const noexcept { return *graph_; }
  const ClosureEdgeCursor& cursor() const noexcept { return cursor_; }

  std::size_t vertexCount() const noexcept { return boost::num_vertices(*graph_); }
  std::size_t edgeCount() const noexcept { return edgeCount_; }

  // Adds the edge, growing the vertex set to the larger end + 1 first when that end is not yet
  // a vertex (refused by requireClosureVertexRoom when memory cannot hold it). Callers adding
  // many edges ask for the capacity once and pass it.
  void addEdge(std::uint32_t source, std::uint32_t target);
  void addEdge(std::uint32_t source, std::uint32_t target, std::uint64_t vertexCapacity);

  // Raises VertexIDOutOfRange(id, 0, vertex count - 1, in 32 bits) unless id is a vertex.
  void checkVertex(std::uint32_t id) const;
  std::size_t outDegree(std::uint32_t id) const;
  // The (id, target) pairs of id's out-edges, in their order.
  ClosureEdgeList successors(std::uint32_t id) const;
  // Every edge, in walk order.
  ClosureEdgeList edges() const;

  // The page of edge numbers [start, start + k): k is count, or every edge from start on when
  // count is 0 or larger than what is left; no edges when start is not below the edge count.
  // A call whose start is not 0 and equals the stopping point of the previous call goes on
  // from where that call stopped; any other call seeks from the first edge.
  ClosureEdgeList edgeRange(std::uint32_t start, std::uint32_t count);

 private:
  // The place `steps` edges after `from`, or the end of the walk.
  ClosureEdgePosition advance(ClosureEdgePosition from, std::size_t steps) const;
  // Appends the `count` edges from `from` on, in walk order; answers the place after them.
  ClosureEdgePosition collect(ClosureEdgePosition from, std::size_t count,
                              ClosureEdgeList& out) const;

  ClosureGraphPtr graph_;
  ClosureEdgeCursor cursor_;
  std::size_t edgeCount_ = 0;  // counted once: a directed vector graph only sums out-degrees
};

// Inline: the edge-file reader adds every record through it.
inline void gphTClosure::addEdge(std::uint32_t source, std::uint32_t target,
                                 std::uint64_t vertexCapacity) {
  ClosureGraph& g = *graph_;
  const std::uint32_t end = source > target ? source : target;
  if (end >= boost::num_vertices(g)) requireClosureVertexRoom(end, vertexCapacity);
  boost::add_edge(source, target, g);
  ++edgeCount_;
}
