// The closure graph: a plain directed graph over the vertex IDs 0 to n - 1 with vector storage
// for the vertices and for each out-edge list, and how large it may grow.
//
// Vertex k of a closure graph is vertex ID k, so a single edge naming a large ID makes room for
// every ID below it. The vertex set therefore only grows after requireClosureVertexRoom: a
// vertex count whose storage the memory the process has left cannot hold is refused with
// VertexIDOutOfRange before anything of that size is allocated. The closure of a graph is
// weighed the same way, with std::bad_alloc: its working memory before the search, its edges
// before the first of them is stored.
#pragma once

#include <cstddef>
#include <cstdint>

#include <boost/graph/adjacency_list.hpp>
#include <boost/shared_ptr.hpp>

using ClosureGraph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS>;
using ClosureGraphPtr = boost::shared_ptr<ClosureGraph>;
using ClosureVertex = boost::graph_traits<ClosureGraph>::vertex_descriptor;

// The most vertices a closure graph may have now, at most 2^32 (every 32-bit ID): what the
// memory the process has left holds (zkbridge::memoryAvailable), with room for the vertex
// vector to double as it grows, and what a vector can address. Asks the system each time.
std::uint64_t closureVertexCapacity();

// Raises VertexIDOutOfRange(largestId, 0, capacity - 1) unless a closure graph with
// largestId + 1 vertices fits the capacity (closureVertexCapacity() unless given).
void requireClosureVertexRoom(std::uint64_t largestId, std::uint64_t capacity);
void requireClosureVertexRoom(std::uint64_t largestId);

// Throws std::bad_alloc unless the memory the process has left holds what computing the closure
// of a graph of `vertices` vertices and `edges` edges works in besides the successor sets and the
// answer, which are weighed as they are made (closure_of_dense_graph.hpp): the graph's dense copy,
// its condensation and chains, and the indices over them (an estimate that leans high).
void requireClosureWorkRoom(std::uint64_t vertices, std::uint64_t edges);

// The out-edge list of a closure graph's vertex, and one edge in it.
using ClosureOutEdges = decltype(ClosureGraph::stored_vertex::m_out_edges);
using ClosureStoredEdge = ClosureOutEdges::value_type;

// The bytes the C library's allocator takes for a heap cell of `request` bytes: the request and
// an 8-byte header, rounded up to 16 bytes, and never less than 32.
constexpr std::uint64_t heapCellBytes(std::uint64_t request) {
  const std::uint64_t cell = (request + 8 + 15) / 16 * 16;
  return cell < 32 ? 32 : cell;
}

// What one edge of a closure graph takes in an out-edge vector reserved for it: the stored edge
// (its target and a pointer to its property) and the heap cell that Boost allocates for every
// edge's property, empty as it is. An out-edge vector left to grow by doubling takes up to twice
// the stored edges.
inline constexpr std::uint64_t bytesPerClosureEdge =
    sizeof(ClosureStoredEdge) + heapCellBytes(sizeof(boost::no_property));

// What the out-edges of a vertex of out-degree `degree` take in a vector reserved to that size:
// the vector's heap cell and each edge's property cell. (A vector so large that the allocator
// maps it for itself is rounded to pages instead, which adds less than half a byte per edge.)
constexpr std::uint64_t closureOutEdgesBytes(std::uint64_t degree) {
  return degree == 0 ? 0
                     : heapCellBytes(degree * sizeof(ClosureStoredEdge)) +
                           degree * heapCellBytes(sizeof(boost::no_property));
}
