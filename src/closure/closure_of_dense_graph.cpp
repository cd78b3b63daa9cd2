#include "closure/closure_of_dense_graph.hpp"

#include <algorithm>
#include <cstdint>
#include <new>

#include <boost/make_shared.hpp>

#include "bridge/memory_available.hpp"
#include "closure/closure_condensation.hpp"
#include "closure/closure_successor_sets.hpp"

namespace {

// The vertices that chain j reaches from each of its places on: for the chain member at slot
// k of chainMembers, the vertices of that component and of every later one of its chain.
std::vector<std::uint64_t> verticesFromPlace(const ClosureCondensation& c) {
  std::vector<std::uint64_t> reached(c.chainMembers.size());
  for (std::size_t j = 0; j < c.chainCount(); ++j) {
    std::uint64_t behind = 0;
    for (std::size_t k = c.chainStart[j + 1]; k-- > c.chainStart[j];) {
      behind += c.membersOf(c.chainMembers[k]).size();
      reached[k] = behind;
    }
  }
  return reached;
}

// The out-degree of every vertex of each component. Throws std::bad_alloc when the closure's
// vertices and out-edges would take more than `room` bytes.
std::vector<std::uint64_t> outDegrees(const ClosureCondensation& c, const SuccessorSets& sets,
                                      std::size_t closureVertices, std::uint64_t room) {
  const std::uint64_t vertexBytes =
      std::uint64_t{closureVertices} * sizeof(ClosureGraph::stored_vertex);
  if (vertexBytes > room) throw std::bad_alloc();
  std::uint64_t bytesLeft = room - vertexBytes;
  const std::vector<std::uint64_t> fromPlace = verticesFromPlace(c);
  std::vector<std::uint64_t> degree(c.componentCount());
  for (std::size_t s = 0; s < c.componentCount(); ++s) {
    const std::uint64_t size = c.membersOf(s).size();
    // A degree counts vertices of the graph, so it stays below 2^32 and its bytes below 2^40.
    std::uint64_t d = size > 1 ? size : (c.loopedSingleton[s] ? 1 : 0);
    for (const ChainReach& r : sets.of(s)) d += fromPlace[c.chainStart[r.chain] + r.place];
    const std::uint64_t bytes = closureOutEdgesBytes(d);
    if (bytes != 0 && size > bytesLeft / bytes) throw std::bad_alloc();
    bytesLeft -= size * bytes;
    degree[s] = d;
  }
  return degree;
}

}  // namespace

ClosureGraphPtr closureOfDenseGraph(const ClosureGraph& dense,
                                    const std::vector<unsigned>* idOfDense,
                                    std::size_t closureVertices) {
  const std::uint64_t available = zkbridge::memoryAvailable();
  const ClosureCondensation c = condenseForClosure(dense);
  const SuccessorSets sets = successorSets(c, available);
  // What the system says now already counts the sets; a figure that stays put does not.
  const std::uint64_t room = std::min(zkbridge::memoryAvailable(), available - sets.bytes());
  const std::vector<std::uint64_t> degree = outDegrees(c, sets, closureVertices, room);

  const auto idOf = [idOfDense](std::size_t k) -> std::size_t {
    return idOfDense ? (*idOfDense)[k] : k;
  };
  auto closure = boost::make_shared<ClosureGraph>(closureVertices);
  std::vector<std::size_t> targets;  // of every vertex of the component at hand, by ID
  for (std::size_t s = 0; s < c.componentCount(); ++s) {
    if (degree[s] == 0) continue;
    targets.clear();
    targets.reserve(degree[s]);
    for (const ChainReach& r : sets.of(s)) {
      const IndexRun<std::size_t> chain = c.chain(r.chain);
      for (const std::size_t* t = chain.begin() + r.place; t != chain.end(); ++t) {
        for (const std::size_t v : c.membersOf(*t)) targets.push_back(idOf(v));
      }
    }
    const IndexRun<std::size_t> members = c.membersOf(s);
    if (members.size() > 1) {
      for (const std::size_t v : members) targets.push_back(idOf(v));
    }
    for (const std::size_t u : members) {
      const std::size_t source = idOf(u);
      auto& out = closure->out_edge_list(source);
      out.reserve(degree[s]);
      for (const std::size_t t : targets) out.emplace_back(t);
      if (c.loopedSingleton[s]) out.emplace_back(source);
    }
  }
  return closure;
}
