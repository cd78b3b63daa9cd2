#include "graph/vertex_capacity.hpp"

#include <algorithm>
#include <limits>
#include <type_traits>

#include "bridge/memory_available.hpp"
#include "cx/except.hpp"
#include "errors/graph_errors.hpp"
#include "graph/graph.hpp"

namespace {

template <class G>
constexpr std::size_t vertexBytesOf() {
  // The record and the vertex list's node are separate allocations, each with a header; the
  // table entry is counted twice for the room its vector grows into.
  constexpr std::size_t allocationHeader = 16;
  return sizeof(typename G::stored_vertex) + 2 * allocationHeader + 3 * sizeof(void*) +
         2 * sizeof(VertexDescriptor);
}

// Calls f with the graph's storage, const as the graph is; a graph of neither kind has none.
template <class Base, class F>
auto withStorage(Base& graph, F&& f) {
  constexpr bool isConst = std::is_const_v<Base>;
  using Directed = std::conditional_t<isConst, const gphDirectedGraph, gphDirectedGraph>;
  using Undirected = std::conditional_t<isConst, const gphUndirectedGraph, gphUndirectedGraph>;
  if (auto* directed = dynamic_cast<Directed*>(&graph)) return f(directed->adjacencyList());
  return f(dynamic_cast<Undirected&>(graph).adjacencyList());
}

}  // namespace

std::uint64_t nextVertexId(const gphGraphBase& graph) {
  return withStorage(graph, [](const auto& g) -> std::uint64_t { return vertexTableOf(g).size(); });
}

std::size_t bytesPerVertex(const gphGraphBase& graph) {
  return withStorage(graph, [](const auto& g) {
    return vertexBytesOf<std::remove_cv_t<std::remove_reference_t<decltype(g)>>>();
  });
}

std::int64_t largestAffordableVertexId(const gphGraphBase& graph) {
  const std::uint64_t affordable = zkbridge::memoryAvailable() / bytesPerVertex(graph);
  const std::uint64_t next = nextVertexId(graph);
  // next + affordable - 1, at most the largest ID; both terms stay far below 2^63.
  const std::uint64_t room = std::min<std::uint64_t>(affordable, std::uint64_t{maxVertexId} + 1);
  return std::min<std::int64_t>(static_cast<std::int64_t>(next + room) - 1, maxVertexId);
}

void retireIdsBelow(gphGraphBase& graph, std::uint64_t next) {
  withStorage(graph, [next](auto& g) {
    VertexIdTable& table = vertexTableOf(g);
    if (next <= table.size()) return;
    // The table moves into a new block of `next` entries, all written as it grows: a size that
    // memory cannot hold would end the process there instead of failing the allocation.
    if (next > zkbridge::memoryAvailable() / sizeof(VertexDescriptor)) {
      throw cx::except::bad_alloc();
    }
    table.extendTo(static_cast<std::size_t>(next));
  });
}

void requireRoomForNewVertices(const gphGraphBase& graph, std::int64_t count) {
  if (count == 0) return;
  const std::int64_t next = static_cast<std::int64_t>(nextVertexId(graph));
  // A small addition needs less than a megabyte; asking the system for its memory on every one
  // would cost more than the addition, and a process without that much left fails the
  // allocation.
  const std::int64_t largest = count > 0 && count <= kSmallVertexAddition
                                   ? std::int64_t{maxVertexId}
                                   : largestAffordableVertexId(graph);
  if (count < 0) {
    ZELKOR::graphs::raiseVertexIDOutOfRange(
        ZELKOR::graphs::VertexIDOutOfRange(count, next, largest));
  }
  if (count - 1 > largest - next) {
    // The last ID the addition would need; a count so large that it has none is named itself.
    const bool hasLastId = count - 1 <= std::numeric_limits<std::int64_t>::max() - next;
    ZELKOR::graphs::raiseVertexIDOutOfRange(
        ZELKOR::graphs::VertexIDOutOfRange(hasLastId ? next + count - 1 : count, next, largest));
  }
}
