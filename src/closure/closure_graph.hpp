// The closure graph: a plain directed graph over the vertex IDs 0 to n - 1 with vector storage
// for the vertices and for each out-edge list, and how large it may grow.
//
// Vertex k of a closure graph is vertex ID k, so a single edge naming a large ID makes room for
// every ID below it. The vertex set therefore only grows after requireClosureVertexRoom: a
// vertex count whose storage the memory the process has left cannot hold is refused with
// VertexIDOutOfRange before anything of that size is allocated.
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

// Throws std::bad_alloc unless the memory the process has left holds a lower bound of the working
// table that Boost's closure search allocates for `g` (components x chains entries).
void requireClosureSearchRoom(const ClosureGraph& g);
