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

// Boost's closure search keeps, for every strong component of the graph, one successor entry per
// chain of a chain decomposition of the components: components x chains words, all at once. A
// vertex without in-edges (or without out-edges), self-loops aside, is a component of its own
// that starts (or ends) a chain of its own, so counting such vertices bounds that table from
// below without searching: a thousand isolated vertices already need eight megabytes, 65,535
// of them 34 GB. A graph whose lower bound the memory left cannot hold is refused with the
// allocation error before the search starts, since an overcommitting process would be killed
// writing the table rather than told by bad_alloc.
void requireClosureSearchRoom(const ClosureGraph& g) {
  const std::size_t n = boost::num_vertices(g);
  std::vector<bool> hasInEdge(n, false);
  std::vector<bool> hasOutEdge(n, false);
  for (std::size_t u = 0; u < n; ++u) {
    for (const auto& e : boost::make_iterator_range(boost::out_edges(u, g))) {
      const std::size_t v = boost::target(e, g);
      if (v == u) continue;
      hasOutEdge[u] = true;
      hasInEdge[v] = true;
    }
  }
  std::uint64_t withoutIn = 0;
  std::uint64_t withoutOut = 0;
  std::uint64_t singletons = 0;
  for (std::size_t u = 0; u < n; ++u) {
    withoutIn += !hasInEdge[u];
    withoutOut += !hasOutEdge[u];
    singletons += !hasInEdge[u] || !hasOutEdge[u];
  }
  const std::uint64_t components = singletons + (singletons < n ? 1 : 0);
  const std::uint64_t chains = std::max(withoutIn, withoutOut);
  const std::uint64_t bytesPerComponent =
      chains * sizeof(std::size_t) + sizeof(std::vector<std::size_t>);
  if (components != 0 && bytesPerComponent > zkbridge::memoryAvailable() / components) {
    throw std::bad_alloc();
  }
}
