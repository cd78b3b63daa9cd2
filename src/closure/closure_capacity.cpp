// The vertex capacity of closure graphs. A vertex of the closure graph is its out-edge vector
// (and an empty property), so a count of vertices costs that many vector headers at once: a
// file record or a graph vertex with ID 4,000,000,000 asks for about 128 GB in one piece. Such
// a request is refused before it is made, since a process that overcommits memory would
// otherwise be killed when the vector's elements are first written, not told by bad_alloc.
#include <algorithm>
#include <cstdint>
#include <vector>

#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>
#endif

#include "closure/closure_graph.hpp"
#include "errors/graph_errors.hpp"

namespace {

using StoredClosureVertex = ClosureGraph::stored_vertex;

// Bytes of physical memory, or 0 when the platform does not tell.
std::uint64_t physicalMemoryBytes() {
#if defined(_SC_PHYS_PAGES) && defined(_SC_PAGESIZE)
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  if (pages > 0 && pageSize > 0) {
    return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
  }
#endif
  return 0;
}

std::uint64_t computeCapacity() {
  constexpr std::uint64_t everyId = std::uint64_t{1} << 32;
  std::uint64_t capacity =
      std::min<std::uint64_t>(everyId, std::vector<StoredClosureVertex>().max_size());
  if (const std::uint64_t memory = physicalMemoryBytes()) {
    // A growing vector may hold twice the elements it was asked for.
    capacity = std::min<std::uint64_t>(capacity, memory / (2 * sizeof(StoredClosureVertex)));
  }
  return std::max<std::uint64_t>(capacity, 1);
}

}  // namespace

std::uint64_t closureVertexCapacity() {
  static const std::uint64_t capacity = computeCapacity();
  return capacity;
}

void requireClosureVertexRoom(std::uint64_t largestId) {
  const std::uint64_t capacity = closureVertexCapacity();
  if (largestId >= capacity) {
    ZELKOR::graphs::raiseVertexIDOutOfRange(ZELKOR::graphs::VertexIDOutOfRange(
        static_cast<std::int64_t>(largestId), 0, static_cast<std::int64_t>(capacity - 1)));
  }
}
