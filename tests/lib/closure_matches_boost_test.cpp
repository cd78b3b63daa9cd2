// The closure computed from sparse successor sets against Boost's transitive_closure itself: on
// seeded random graphs of every shape the edges must be the same, in the same order within each
// source, once Boost's answer is relabelled by ID and a vertex's repeated loop is listed once;
// through the graph operation on both of its paths (dense IDs and IDs with gaps) as well as on
// plain dense graphs under any relabelling. Then what the computation costs: each out-edge vector
// reserved to its size, and the refusals when the sets or the answer would not fit the memory
// figure.
#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <memory>
#include <new>
#include <numeric>
#include <random>
#include <set>
#include <vector>

#include <boost/graph/transitive_closure.hpp>

#include "closure/closure_condensation.hpp"
#include "closure/closure_graph.hpp"
#include "closure/closure_of_dense_graph.hpp"
#include "closure/closure_successor_sets.hpp"
#include "closure/transitive_closure.hpp"
#include "graph_test_util.hpp"
#include "memory_override.hpp"

namespace {

using Ids = std::vector<unsigned>;

// Every edge of g: the out-edges of vertex 0 in their order, then those of vertex 1, and so on.
ClosureEdgeList walkOf(const ClosureGraph& g) {
  ClosureEdgeList edges;
  for (std::size_t u = 0; u < boost::num_vertices(g); ++u) {
    for (const auto& e : boost::make_iterator_range(boost::out_edges(u, g))) {
      edges.emplace_back(static_cast<std::uint32_t>(u),
                         static_cast<std::uint32_t>(boost::target(e, g)));
    }
  }
  return edges;
}

// Boost's closure of `dense`, relabelled into a graph of `vertices` vertices (dense vertex k
// being vertex ids[k], or k without ids), a repeated loop of a vertex listed only once.
ClosureEdgeList boostClosure(const ClosureGraph& dense, const Ids* ids, std::size_t vertices) {
  ClosureGraph working;
  boost::transitive_closure(dense, working);
  const auto id = [&](std::size_t k) -> std::size_t { return ids ? (*ids)[k] : k; };
  ClosureGraph answer(vertices);
  for (std::size_t a = 0; a < boost::num_vertices(working); ++a) {
    bool looped = false;
    for (const auto& e : boost::make_iterator_range(boost::out_edges(a, working))) {
      const std::size_t b = boost::target(e, working);
      if (b == a && std::exchange(looped, true)) continue;
      boost::add_edge(id(a), id(b), answer);
    }
  }
  return walkOf(answer);
}

// A seeded random graph over dense indices: cycles or not, self-loops (some repeated), parallel
// edges, isolated vertices, and the vertices split into many weakly connected pieces or few.
struct RandomShape {
  unsigned vertices;
  unsigned edges;
  unsigned pieces;  // edges only join vertices of the same piece
  bool acyclic;     // every edge from a lower to a higher index, loops aside
};

ClosureGraph randomDense(std::mt19937& random, const RandomShape& shape) {
  ClosureGraph g(shape.vertices);
  std::vector<unsigned> pieceOf(shape.vertices);
  for (unsigned& p : pieceOf) p = random() % shape.pieces;
  std::vector<std::vector<unsigned>> piece(shape.pieces);
  for (unsigned v = 0; v < shape.vertices; ++v) piece[pieceOf[v]].push_back(v);
  for (unsigned k = 0; k < shape.edges; ++k) {
    const std::vector<unsigned>& in = piece[pieceOf[random() % shape.vertices]];
    unsigned u = in[random() % in.size()];
    unsigned v = random() % 12 == 0 ? u : in[random() % in.size()];
    if (shape.acyclic && v < u) std::swap(u, v);
    boost::add_edge(u, v, g);
    if (random() % 10 == 0) boost::add_edge(u, v, g);  // a parallel edge, or a repeated loop
  }
  return g;
}

RandomShape randomShape(std::mt19937& random, unsigned largest) {
  RandomShape shape;
  shape.vertices = 1 + random() % largest;
  // From no edges at all to about four per vertex: sparse graphs with many isolated vertices
  // and dense ones with large strong components.
  shape.edges = random() % (4 * shape.vertices + 1);
  shape.pieces = random() % 3 == 0 ? 1 + random() % (shape.vertices / 4 + 1) : 1;
  shape.acyclic = random() % 2 == 0;
  return shape;
}

// IDs for the dense indices: increasing with gaps (as after removals), or in any order.
Ids randomIds(std::mt19937& random, std::size_t count, bool shuffled) {
  Ids ids(count);
  unsigned next = 0;
  for (unsigned& id : ids) {
    next += random() % 3;
    id = next++;
  }
  if (shuffled) std::shuffle(ids.begin(), ids.end(), random);
  return ids;
}

TEST(ClosureMatchesBoost, OnRandomDenseGraphsUnderEveryRelabelling) {
  const unsigned seed = 20270101;
  std::cout << "seed " << seed << '\n';
  std::mt19937 random(seed);
  for (int round = 0; round < 400; ++round) {
    // Mostly small graphs, whose shapes vary the most; some of a few hundred vertices.
    const RandomShape shape = randomShape(random, round % 10 == 0 ? 400 : 40);
    SCOPED_TRACE(testing::Message()
                 << "round " << round << ": " << shape.vertices << " vertices, " << shape.edges
                 << " edges, " << shape.pieces << " pieces" << (shape.acyclic ? ", acyclic" : ""));
    const ClosureGraph dense = randomDense(random, shape);
    const std::size_t n = shape.vertices;
    EXPECT_EQ(walkOf(*closureOfDenseGraph(dense, nullptr, n)), boostClosure(dense, nullptr, n));
    for (const bool shuffled : {false, true}) {
      const Ids ids = randomIds(random, n, shuffled);
      const std::size_t vertices = std::size_t{*std::max_element(ids.begin(), ids.end())} + 1;
      const ClosureGraphPtr ours = closureOfDenseGraph(dense, &ids, vertices);
      EXPECT_EQ(boost::num_vertices(*ours), vertices);
      EXPECT_EQ(walkOf(*ours), boostClosure(dense, &ids, vertices)) << "shuffled " << shuffled;
    }
  }
}

// Through the graph operation: graphs built by ID, some with vertices removed (so that the IDs
// are not the dense indices), against Boost's closure of the dense copy that the test makes from
// its own record of the edges: the live vertices in ID order (the order of the vertex list),
// each with its remaining out-edges in the order they were added.
class ClosureOfGraphMatchesBoost : public zktest::GraphTest<DirectedGraph> {};

TEST_F(ClosureOfGraphMatchesBoost, OnBothIdPaths) {
  const unsigned seed = 20270102;
  std::cout << "seed " << seed << '\n';
  std::mt19937 random(seed);
  for (int round = 0; round < 120; ++round) {
    const RandomShape shape = randomShape(random, round % 10 == 0 ? 300 : 30);
    const bool removing = round % 2 == 1;
    SCOPED_TRACE(testing::Message() << "round " << round << ": " << shape.vertices << " vertices"
                                    << (removing ? ", some removed" : ""));
    const ClosureGraph built = randomDense(random, shape);
    graph = std::make_unique<gphDirectedGraph>();
    addVertices(shape.vertices);
    for (const auto& e : walkOf(built)) g().addEdge(e.first, e.second);
    std::set<unsigned> live;
    for (unsigned id = 0; id < shape.vertices; ++id) live.insert(id);
    // Removing the last vertex too, so that the largest ID is sometimes not the last one added.
    const unsigned removals = removing ? 1 + random() % (shape.vertices / 3 + 1) : 0;
    for (unsigned k = 0; k < removals && live.size() > 1; ++k) {
      const unsigned id = k == 0 ? shape.vertices - 1 : random() % shape.vertices;
      if (live.erase(id) == 1) g().removeVertex(id);
    }

    const Ids ids(live.begin(), live.end());
    std::vector<unsigned> denseOf(shape.vertices, 0);
    for (unsigned k = 0; k < ids.size(); ++k) denseOf[ids[k]] = k;
    ClosureGraph dense(ids.size());
    for (const auto& e : walkOf(built)) {
      if (live.count(e.first) && live.count(e.second)) {
        boost::add_edge(denseOf[e.first], denseOf[e.second], dense);
      }
    }
    gphTClosure answer;
    g().transitiveClosure(answer);
    const std::size_t vertices = std::size_t{ids.back()} + 1;
    EXPECT_EQ(answer.vertexCount(), vertices);
    EXPECT_EQ(answer.edges(), boostClosure(dense, &ids, vertices));
  }
}

// The shapes whose order is easiest to get wrong, one by one, with the order Boost gives them.
TEST(ClosureMatchesBoost, SmallShapes) {
  struct Case {
    const char* name;
    unsigned vertices;
    std::vector<std::pair<unsigned, unsigned>> edges;
    ClosureEdgeList walk;  // in walk order
  };
  const Case cases[] = {
      {"two chains meeting", 4, {{0, 2}, {1, 2}, {2, 3}}, {{0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}},
      // Component {1, 2} lists its vertices in vertex order, after what it reaches.
      {"cycle after a source",
       4,
       {{0, 2}, {2, 1}, {1, 2}, {1, 3}},
       {{0, 1}, {0, 2}, {0, 3}, {1, 3}, {1, 1}, {1, 2}, {2, 3}, {2, 1}, {2, 2}}},
      // The loop of a vertex alone in its component comes last, once.
      {"looped source", 2, {{0, 0}, {0, 1}, {0, 0}}, {{0, 1}, {0, 0}}},
      {"lone vertices", 3, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClosureGraph dense(c.vertices);
    for (const auto& e : c.edges) boost::add_edge(e.first, e.second, dense);
    EXPECT_EQ(walkOf(*closureOfDenseGraph(dense, nullptr, c.vertices)), c.walk);
    EXPECT_EQ(boostClosure(dense, nullptr, c.vertices), c.walk);
  }
}

// --- What it costs ------------------------------------------------------------------------------

// A DAG whose closure has many edges and whose condensation has many chains: vertex k reaches
// k + 1 and k + 7 (where they exist).
ClosureGraph ladder(unsigned n) {
  ClosureGraph g(n);
  for (unsigned k = 0; k < n; ++k) {
    if (k + 1 < n) boost::add_edge(k, k + 1, g);
    if (k + 7 < n) boost::add_edge(k, k + 7, g);
  }
  return g;
}

TEST(ClosureCost, EveryOutEdgeVectorIsReservedToItsSize) {
  std::mt19937 random(20270103);
  const ClosureGraph dense = randomDense(random, RandomShape{300, 900, 3, false});
  ClosureGraphPtr closure = closureOfDenseGraph(dense, nullptr, 300);
  for (std::size_t u = 0; u < 300; ++u) {
    SCOPED_TRACE(u);
    EXPECT_EQ(closure->out_edge_list(u).capacity(), boost::out_degree(u, *closure));
  }
}

#if !defined(__SANITIZE_ADDRESS__)
// The figures the refusals count are what out-edges take from the C library's allocator (a
// sanitizer's allocator takes more, and keeps its own figures): at least that much for any
// out-edge list (each cell's usable size and its 8-byte header; a cell that reuses a larger
// free one takes more), and within half a byte per edge of it for a long list in fresh memory.
TEST(ClosureCost, OutEdgesTakeWhatTheFiguresCount) {
  const auto cellBytes = [](const void* p) { return malloc_usable_size(const_cast<void*>(p)) + 8; };
  for (const std::size_t degree : {1, 2, 3, 100, 1000}) {
    SCOPED_TRACE(degree);
    ClosureGraph g(2);
    ClosureOutEdges& out = g.out_edge_list(0);
    out.reserve(degree);
    for (std::size_t k = 0; k < degree; ++k) out.emplace_back(1);
    std::uint64_t bytes = cellBytes(out.data());
    for (ClosureStoredEdge& e : out) bytes += cellBytes(&e.get_property());
    EXPECT_GE(bytes, closureOutEdgesBytes(degree));
  }
  const auto heap = [] {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
  };
  constexpr std::size_t edges = 100000;
  ClosureGraph g(2);
  const std::size_t before = heap();
  g.out_edge_list(0).reserve(edges);
  for (std::size_t k = 0; k < edges; ++k) g.out_edge_list(0).emplace_back(1);
  const double perEdge = static_cast<double>(heap() - before) / edges;
  EXPECT_NEAR(perEdge, static_cast<double>(bytesPerClosureEdge), 0.5);
}
#endif

TEST(ClosureCost, TheSetsAreRefusedBeforeTheyPassTheBudget) {
  const ClosureCondensation c = condenseForClosure(ladder(600));
  const SuccessorSets all = successorSets(c, zkbridge::kNoMemoryLimit);
  ASSERT_GT(all.bytes(), 0u);
  EXPECT_EQ(successorSets(c, all.bytes()).bytes(), all.bytes());
  EXPECT_THROW(successorSets(c, all.bytes() - 1), std::bad_alloc);
  EXPECT_THROW(successorSets(c, 0), std::bad_alloc);
  // Every set holds one entry per chain it reaches, in chain order.
  for (std::size_t s = 0; s < c.componentCount(); ++s) {
    const IndexRun<ChainReach> set = all.of(s);
    EXPECT_TRUE(std::is_sorted(set.begin(), set.end(),
                               [](const auto& a, const auto& b) { return a.chain <= b.chain; }))
        << "component " << s;
  }
}

// The closure needs its sets, its vertex vector and its out-edges at once: with exactly that much
// memory it is made, with a byte less it is refused before its graph exists.
TEST(ClosureCost, TheAnswerIsRefusedWhenTheMemoryLeftCannotHoldIt) {
  for (const bool relabelled : {false, true}) {
    SCOPED_TRACE(relabelled ? "relabelled" : "dense");
    const ClosureGraph dense = ladder(600);
    Ids ids(600);
    std::iota(ids.begin(), ids.end(), 5u);
    const std::size_t vertices = relabelled ? 605 : 600;
    const Ids* relabelling = relabelled ? &ids : nullptr;

    const ClosureGraphPtr closure = closureOfDenseGraph(dense, relabelling, vertices);
    std::uint64_t needed =
        successorSets(condenseForClosure(dense), zkbridge::kNoMemoryLimit).bytes() +
        vertices * sizeof(ClosureGraph::stored_vertex);
    for (std::size_t u = 0; u < vertices; ++u) {
      needed += closureOutEdgesBytes(boost::out_degree(u, *closure));
    }
    zktest::ScopedMemoryAvailable memory(needed);
    EXPECT_EQ(walkOf(*closureOfDenseGraph(dense, relabelling, vertices)), walkOf(*closure));
    memory.set(needed - 1);
    EXPECT_THROW(closureOfDenseGraph(dense, relabelling, vertices), std::bad_alloc);
  }
}

}  // namespace
