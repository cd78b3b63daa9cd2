// The closure of a graph by vertex ID: the documented examples, graphs with removed vertices
// and repeated self-loops, seeded random graphs checked edge by edge against breadth-first
// reachability over the test's own edge list, and the refusal of a closure too large to hold.
#include <algorithm>
#include <cstdint>
#include <iostream>
#include <map>
#include <memory>
#include <new>
#include <queue>
#include <random>
#include <set>
#include <vector>

#include "closure/closure_graph.hpp"
#include "closure/transitive_closure.hpp"
#include "graph_test_util.hpp"
#include "memory_override.hpp"

namespace {

using Edges = ClosureEdgeList;

// The walk with each source's targets sorted: the sources come in ID order by construction, the
// order of one source's targets is the algorithm's.
Edges sortedWithinSources(Edges edges) {
  std::sort(edges.begin(), edges.end());
  return edges;
}

// Every (u, v) with v reachable from u by one or more edges, by breadth-first search over the
// edge list; vertices not in `live` have no edges.
Edges reachabilityPairs(const std::set<unsigned>& live, const VertexIdPairs& edges) {
  std::map<unsigned, std::vector<unsigned>> out;
  for (const VertexIdPair& e : edges) out[e.first].push_back(e.second);
  Edges pairs;
  for (const unsigned u : live) {
    std::set<unsigned> reached;
    std::queue<unsigned> pending;
    for (const unsigned v : out[u]) {
      if (reached.insert(v).second) pending.push(v);
    }
    while (!pending.empty()) {
      const unsigned w = pending.front();
      pending.pop();
      for (const unsigned v : out[w]) {
        if (reached.insert(v).second) pending.push(v);
      }
    }
    for (const unsigned v : reached) pairs.emplace_back(u, v);
  }
  return pairs;
}

class ClosureOfDirectedGraph : public zktest::GraphTest<DirectedGraph> {
 protected:
  gphTClosure closure() {
    gphTClosure answer;
    g().transitiveClosure(answer);
    return answer;
  }
};

struct ExampleCase {
  const char* name;
  unsigned vertices;
  VertexIdPairs edges;
  std::vector<unsigned> removed;
  std::size_t closureVertices;
  Edges closureEdges;  // sorted within each source
};

TEST_F(ClosureOfDirectedGraph, Examples) {
  const ExampleCase cases[] = {
      {"chain", 3, {{0, 1}, {1, 2}}, {}, 3, {{0, 1}, {0, 2}, {1, 2}}},
      {"two-cycle", 2, {{0, 1}, {1, 0}}, {}, 2, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
      {"self-loop", 1, {{0, 0}}, {}, 1, {{0, 0}}},
      {"lone vertex", 1, {}, {}, 1, {}},
      {"removed middle vertex", 3, {{0, 2}, {0, 1}, {1, 2}}, {1}, 3, {{0, 2}}},
      {"removed last vertex", 3, {{0, 1}, {1, 2}}, {2}, 2, {{0, 1}}},
      {"removed first vertex",
       3,
       {{0, 1}, {1, 2}, {2, 1}},
       {0},
       3,
       {{1, 1}, {1, 2}, {2, 1}, {2, 2}}},
      {"parallel edges", 2, {{0, 1}, {0, 1}}, {}, 2, {{0, 1}}},
      {"repeated self-loops", 2, {{0, 0}, {0, 0}, {0, 1}, {0, 0}}, {}, 2, {{0, 0}, {0, 1}}},
      {"repeated self-loops on a cycle",
       2,
       {{0, 0}, {0, 0}, {0, 1}, {1, 0}},
       {},
       2,
       {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
      {"repeated self-loops after a removal",
       3,
       {{1, 1}, {1, 1}, {2, 2}},
       {0},
       3,
       {{1, 1}, {2, 2}}},
  };
  for (const ExampleCase& c : cases) {
    SCOPED_TRACE(c.name);
    graph = std::make_unique<gphDirectedGraph>();
    build(c.vertices, c.edges);
    for (const unsigned id : c.removed) g().removeVertex(id);
    const gphTClosure answer = closure();
    EXPECT_EQ(answer.vertexCount(), c.closureVertices);
    EXPECT_EQ(answer.edgeCount(), c.closureEdges.size());
    EXPECT_EQ(sortedWithinSources(answer.edges()), c.closureEdges);
    EXPECT_EQ(answer.cursor().position, 0u);
  }
}

TEST_F(ClosureOfDirectedGraph, AGraphWithoutVerticesHasAClosureOfOneVertex) {
  const gphTClosure answer = closure();
  EXPECT_EQ(answer.vertexCount(), 1u);
  EXPECT_EQ(answer.edgeCount(), 0u);

  build(2, {{0, 1}});
  g().removeVertex(0);
  g().removeVertex(1);
  EXPECT_EQ(closure().vertexCount(), 1u);
}

TEST_F(ClosureOfDirectedGraph, ReplacesWhatTheClosureHeldAndLeavesTheGraphAsItWas) {
  build(3, {{0, 1}, {1, 2}});
  gphTClosure answer = closure();
  answer.edgeRange(0, 1);
  g().transitiveClosure(answer);
  EXPECT_EQ(answer.cursor().position, 0u);
  EXPECT_EQ(answer.edgeCount(), 3u);
  EXPECT_EQ(g().edgeCount(), 2u);
  EXPECT_EQ(g().vertexCount(), 3u);
}

TEST_F(ClosureOfDirectedGraph, RandomGraphsMatchBreadthFirstReachability) {
  const unsigned seed = 20261230;
  std::cout << "seed " << seed << '\n';
  std::mt19937 random(seed);
  for (int round = 0; round < 60; ++round) {
    SCOPED_TRACE(testing::Message() << "round " << round);
    graph = std::make_unique<gphDirectedGraph>();
    const unsigned n = 1 + random() % 40;
    const unsigned m = random() % (3 * n + 1);
    VertexIdPairs edges;
    for (unsigned i = 0; i < m; ++i) {
      const unsigned u = random() % n;
      // Some self-loops and some parallel edges on purpose.
      const unsigned v = random() % 8 == 0 ? u : random() % n;
      edges.emplace_back(u, v);
      if (random() % 10 == 0) edges.emplace_back(u, v);
    }
    build(n, edges);
    std::set<unsigned> live;
    for (unsigned id = 0; id < n; ++id) live.insert(id);
    const unsigned removals = round % 3 == 0 ? 0 : random() % (n / 3 + 1);
    for (unsigned i = 0; i < removals; ++i) {
      const unsigned id = random() % n;
      if (live.erase(id) == 1) g().removeVertex(id);
    }
    VertexIdPairs remaining;
    for (const VertexIdPair& e : edges) {
      if (live.count(e.first) && live.count(e.second)) remaining.push_back(e);
    }

    const gphTClosure answer = closure();
    const unsigned largest = live.empty() ? 0 : *live.rbegin();
    EXPECT_EQ(answer.vertexCount(), largest + 1u);
    const Edges walk = answer.edges();
    EXPECT_TRUE(std::is_sorted(walk.begin(), walk.end(),
                               [](const auto& a, const auto& b) { return a.first < b.first; }));
    EXPECT_EQ(sortedWithinSources(walk), reachabilityPairs(live, remaining));
    EXPECT_EQ(answer.edgeCount(), walk.size());
  }
}

// A vertex loaded with ID 4,000,000,000 would make a closure of 4,000,000,001 vertices. The
// fixture gives the graph's one vertex that ID in its record, as loading it would.
TEST_F(ClosureOfDirectedGraph, RefusesAClosureWhoseVertexCountMemoryCannotHold) {
  build(1, {{0, 0}});
  storage()[vertexOf(0)].id = 4000000000u;
  const zktest::ScopedMemoryAvailable memory(std::uint64_t{1} << 30);  // a bound that stays put
  gphTClosure answer;
  EXPECT_GRAPH_ERROR(g().transitiveClosure(answer), "VertexIDOutOfRange", 4000000000u, 0,
                     closureVertexCapacity() - 1);
  EXPECT_EQ(answer.vertexCount(), 0u);
}

TEST_F(ClosureOfDirectedGraph, TheBoundIsWhatTheProcessHasLeft) {
  build(3, {{0, 1}, {1, 2}});
  gphTClosure answer;
  {
    const zktest::ScopedMemoryAvailable memory(1);
    EXPECT_GRAPH_ERROR(g().transitiveClosure(answer), "VertexIDOutOfRange", 2, 0, -1);
  }
  g().transitiveClosure(answer);
  EXPECT_EQ(answer.edgeCount(), 3u);
}

// What a closure takes grows with its edges, not with the graph's strong components times the
// chains of their condensation: 2,000 vertices without edges (where such a table would take
// 32 MB) have their closure under a memory figure of 16 MB, while a path through as many
// vertices, whose closure has about two million edges (96 MB), is refused with the allocation
// error before any of them is stored. Under 256 KB even the working memory of 2,000 vertices is
// refused, before the search starts.
TEST_F(ClosureOfDirectedGraph, RefusesAClosureWhoseEdgesOrWorkMemoryCannotHold) {
  struct Case {
    const char* name;
    bool chained;       // vertex k -> k + 1, else no edges at all
    bool removedFirst;  // vertex 0 removed, so that IDs are not the dense indices
    std::uint64_t memory;
    bool refused;
  };
  constexpr std::uint64_t kSixteenMB = std::uint64_t{16} << 20;
  const Case cases[] = {
      {"isolated vertices", false, false, kSixteenMB, false},
      {"isolated vertices with a gap in the IDs", false, true, kSixteenMB, false},
      {"one chain", true, false, kSixteenMB, true},
      {"one chain with a gap in the IDs", true, true, kSixteenMB, true},
      {"isolated vertices, working memory short", false, false, 256 << 10, true},
      {"isolated vertices with a gap, working memory short", false, true, 256 << 10, true},
  };
  constexpr unsigned n = 2000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    graph = std::make_unique<Graph>();
    addVertices(n);
    if (c.chained) {
      for (unsigned k = 0; k + 1 < n; ++k) g().addEdge(k, k + 1);
    }
    if (c.removedFirst) g().removeVertex(0);
    gphTClosure answer;
    const zktest::ScopedMemoryAvailable memory(c.memory);
    if (c.refused) {
      EXPECT_THROW(g().transitiveClosure(answer), std::bad_alloc);
      EXPECT_EQ(answer.vertexCount(), 0u);
    } else {
      g().transitiveClosure(answer);
      EXPECT_EQ(answer.vertexCount(), n);
      EXPECT_EQ(answer.edgeCount(), 0u);
    }
  }
}

class ClosureOfUndirectedGraph : public zktest::GraphTest<UndirectedGraph> {};

TEST_F(ClosureOfUndirectedGraph, IsAlwaysEmpty) {
  gphTClosure answer;
  g().transitiveClosure(answer);
  EXPECT_EQ(answer.vertexCount(), 0u);

  build(3, {{0, 1}, {1, 2}, {2, 2}});
  answer.addEdge(4, 4);
  g().transitiveClosure(answer);
  EXPECT_EQ(answer.vertexCount(), 0u);
  EXPECT_EQ(answer.edgeCount(), 0u);
}

}  // namespace
