/*
 * Answers queries over a shared closure graph whose edges are numbered by source vertex, then by
 * place in that vertex's out-edge list. Queries on one vertex test its ID before reading the
 * graph. Paged reads use two helpers: one turns a number of edges into a place in the walk, the
 * other copies edges from a place and returns where it stopped. The cursor keeps that stopping
 * place for the next page.
 */
#include "closure/transitive_closure.hpp"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <type_traits>
#include <utility>

#include <boost/iterator/iterator_categories.hpp>

#include "errors/graph_errors.hpp"

namespace {

using OutEdgeIterator = boost::graph_traits<ClosureGraph>::out_edge_iterator;
static_assert(std::is_convertible<boost::iterator_traversal<OutEdgeIterator>::type,
                                  boost::random_access_traversal_tag>::value,
              "a page seeks inside an out-edge list in constant time");

std::size_t countEdges(const ClosureGraph& g) {
  std::size_t count = 0;
  const std::size_t n = boost::num_vertices(g);
  for (std::size_t v = 0; v < n; ++v) count += boost::out_degree(v, g);
  return count;
}

}  // namespace

gphTClosure::gphTClosure() : graph_(new ClosureGraph()) {}

// The count reads graph_, not the moved-from parameter; this works because graph_ is declared
// before edgeCount_ and so is initialized first.
gphTClosure::gphTClosure(ClosureGraphPtr graph)
    : graph_(std::move(graph)), edgeCount_(countEdges(*graph_)) {}

void gphTClosure::addEdge(std::uint32_t source, std::uint32_t target) {
  // The host is only asked when the edge would grow the vertex set.
  const bool grows = std::max(source, target) >= boost::num_vertices(*graph_);
  // Passing 0 is harmless when nothing grows: the other overload uses the capacity only if the
  // larger end is not yet a vertex.
  addEdge(source, target, grows ? closureVertexCapacity() : 0);
}

void gphTClosure::checkVertex(std::uint32_t id) const {
  const std::size_t n = vertexCount();
  if (id >= n) {
    const auto highest = static_cast<std::uint32_t>(n - 1);  // 4294967295 without vertices
    ZELKOR::graphs::raiseVertexIDOutOfRange(ZELKOR::graphs::VertexIDOutOfRange(id, 0, highest));
  }
}

std::size_t gphTClosure::outDegree(std::uint32_t id) const {
  checkVertex(id);
  return boost::out_degree(id, *graph_);
}

ClosureEdgeList gphTClosure::successors(std::uint32_t id) const {
  checkVertex(id);
  ClosureEdgeList pairs;
  pairs.reserve(boost::out_degree(id, *graph_));
  for (const auto& e : boost::make_iterator_range(boost::out_edges(id, *graph_))) {
    pairs.emplace_back(id, static_cast<std::uint32_t>(boost::target(e, *graph_)));
  }
  return pairs;
}

ClosureEdgeList gphTClosure::edges() const {
  ClosureEdgeList pairs;
  pairs.reserve(edgeCount_);
  collect(ClosureEdgePosition(), edgeCount_, pairs);
  return pairs;
}

// Skips whole vertices by out-degree, without visiting their edges. With out-degrees 2, 0, 3 and 3
// steps from the start, vertex 0 uses 2 steps, vertex 1 none, and the answer is source 2, offset
// 1.
ClosureEdgePosition gphTClosure::advance(ClosureEdgePosition from, std::size_t steps) const {
  const std::size_t n = vertexCount();
  while (from.source < n) {
    const std::size_t left = boost::out_degree(from.source, *graph_) - from.offset;
    if (steps < left) {
      from.offset += steps;
      return from;
    }
    steps -= left;
    ++from.source;
    from.offset = 0;
  }
  return from;
}

ClosureEdgePosition gphTClosure::collect(ClosureEdgePosition from, std::size_t count,
                                         ClosureEdgeList& out) const {
  const ClosureGraph& g = *graph_;
  const std::size_t n = vertexCount();
  while (count > 0 && from.source < n) {
    const auto source = static_cast<std::uint32_t>(from.source);
    OutEdgeIterator first, last;
    std::tie(first, last) = boost::out_edges(from.source, g);
    first += static_cast<std::ptrdiff_t>(from.offset);
    const std::size_t left = static_cast<std::size_t>(last - first);
    const std::size_t take = std::min(left, count);
    for (const OutEdgeIterator stop = first + static_cast<std::ptrdiff_t>(take); first != stop;
         ++first) {
      out.emplace_back(source, static_cast<std::uint32_t>(boost::target(*first, g)));
    }
    count -= take;
    // Also holds when the vertex has nothing left (both are 0), so the loop moves past it instead
    // of repeating forever.
    if (take == left) {
      ++from.source;
      from.offset = 0;
    } else {
      from.offset += take;
    }
  }
  return from;
}

ClosureEdgeList gphTClosure::edgeRange(std::uint32_t start, std::uint32_t count) {
  const std::size_t total = edgeCount_;
  std::size_t k = 0;
  // This test keeps the subtraction from wrapping. With 10 edges, start 4 and count 8, left is 6,
  // so k is 6 and the cursor's position becomes 10.
  if (start < total) {
    const std::size_t left = total - start;
    k = count == 0 || count > left ? left : count;
  }
  // A start beyond the last edge seeks to the end of the walk, and the page stays empty.
  if (start == 0 || start != cursor_.position) {
    cursor_.position = start;
    cursor_.current = advance(ClosureEdgePosition(), start);
  }
  ClosureEdgeList page;
  page.reserve(k);
  cursor_.windowEnd = collect(cursor_.current, k, page);
  cursor_.current = cursor_.windowEnd;
  cursor_.position = static_cast<std::uint32_t>(start + k);
  return page;
}
