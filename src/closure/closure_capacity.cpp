// The vertex capacity of closure graphs. A vertex of the closure graph is its out-edge vector
// (and an empty property), so a count of vertices costs that many vector headers at once: a
// file record or a graph vertex with ID 4,000,000,000 asks for about 128 GB in one piece. Such
// a request is refused before it is made, since a process that overcommits memory would
// otherwise be killed when the vector's elements are first written, not told by bad_alloc.
#include <algorithm>
#include <cstdint>
#include <new>
#include <vector>

#include "bridge/memory_available.hpp"
#include "closure/closure_graph.hpp"
#include "errors/graph_errors.hpp"

namespace {

// A growing vector may hold room for twice the vertices it was asked for.
constexpr std::uint64_t bytesPerClosureVertex = 2 * sizeof(ClosureGraph::stored_vertex);

// The closure's working memory per vertex of the graph: the dense copy's vertex and its out-edge
// vector, some twenty words of component, condensation and chain indices and the successor sets'
// index; per edge: the dense copy's edge and a condensation edge.
constexpr std::uint64_t workBytesPerVertex = 192;
constexpr std::uint64_t workBytesPerEdge = bytesPerClosureEdge + 16;

}  // namespace

std::uint64_t closureVertexCapacity() {
  constexpr std::uint64_t everyId = std::uint64_t{1} << 32;
  const std::uint64_t addressable = std::vector<ClosureGraph::stored_vertex>().max_size();
  return std::min({everyId, addressable, zkbridge::memoryAvailable() / bytesPerClosureVertex});
}

void requireClosureVertexRoom(std::uint64_t largestId, std::uint64_t capacity) {
  if (largestId >= capacity) {
    ZELKOR::graphs::raiseVertexIDOutOfRange(ZELKOR::graphs::VertexIDOutOfRange(
        static_cast<std::int64_t>(largestId), 0, static_cast<std::int64_t>(capacity) - 1));
  }
}

void requireClosureVertexRoom(std::uint64_t largestId) {
  requireClosureVertexRoom(largestId, closureVertexCapacity());
}

void requireClosureWorkRoom(std::uint64_t vertices, std::uint64_t edges) {
  const std::uint64_t available = zkbridge::memoryAvailable();
  // Past the first two tests neither product exceeds what is available, so neither wraps.
  if (vertices > available / workBytesPerVertex || edges > available / workBytesPerEdge ||
      vertices * workBytesPerVertex > available - edges * workBytesPerEdge) {
    throw std::bad_alloc();
  }
}
