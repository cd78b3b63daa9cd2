// Depth-first traversal, topological order and reachability: the documented examples, graphs
// with gaps in their IDs, and random graphs checked against independent oracles (a plain BFS
// for reachability, the preorder property of a depth-first search, every edge for the
// topological order, Kahn's algorithm for cycles). Random tests print their seed.
#include <algorithm>
#include <map>
#include <queue>
#include <random>
#include <set>

#include "graph_test_util.hpp"

#include <boost/graph/exception.hpp>

namespace {

using zktest::asVector;
using Ids = std::vector<unsigned>;

// The vertices are added to a fresh graph, so they get the IDs 0 to n - 1 and the edge list can
// name them directly. Edges go in in list order, and the expected traversal orders below depend on
// that order.
template <class G>
std::unique_ptr<gphGraph<G>> makeGraph(unsigned n, const VertexIdPairs& edges) {
  auto g = std::make_unique<gphGraph<G>>();
  g->addVertices(n, nullptr, nullptr, nullptr);
  for (const VertexIdPair& e : edges) g->addEdge(e.first, e.second);
  return g;
}

template <class G>
Ids dfs(unsigned n, const VertexIdPairs& edges, unsigned start) {
  // The temporary graph lives until the end of this statement, so the IDs are copied out before it
  // is destroyed.
  return asVector(makeGraph<G>(n, edges)->depthFirstTraverse(start));
}

class TraversalExamples : public zktest::HostTest {};

TEST_F(TraversalExamples, DepthFirstOrders) {
  const VertexIdPairs chain = {{0, 1}, {1, 2}};
  EXPECT_EQ(dfs<DirectedGraph>(3, chain, 1), (Ids{1, 2}));
  EXPECT_EQ(dfs<DirectedGraph>(3, chain, 0), (Ids{0, 1, 2}));
  EXPECT_EQ(dfs<DirectedGraph>(3, chain, 2), (Ids{2}));
  // Vertex 3 is reached through 1 before the search returns to 0 and takes 2. A breadth-first
  // search would answer 0, 1, 2, 3.
  EXPECT_EQ(dfs<DirectedGraph>(4, {{0, 1}, {0, 2}, {1, 3}, {2, 3}}, 0), (Ids{0, 1, 3, 2}));
  // Both neighbours of 1 are open here; 0 comes first because its edge was added first.
  EXPECT_EQ(dfs<UndirectedGraph>(3, chain, 1), (Ids{1, 0, 2}));
  EXPECT_EQ(dfs<UndirectedGraph>(3, chain, 2), (Ids{2, 1, 0}));
  // The loop and the second parallel edge lead to discovered vertices and add nothing; 2 and 3
  // have no edges and stay out.
  EXPECT_EQ(dfs<UndirectedGraph>(4, {{0, 0}, {0, 1}, {0, 1}}, 0), (Ids{0, 1}));
}

template <class G>
class TraversalTest : public zktest::GraphTest<G> {};
TYPED_TEST_SUITE(TraversalTest, zktest::GraphKinds, zktest::GraphKindNames);

TYPED_TEST(TraversalTest, OneResultPerStartInStartOrder) {
  this->build(3, {{0, 1}, {1, 2}});
  // Marks must not carry over between starts: 2 is visited from the first start, yet it has to
  // appear again in both results from 0.
  const auto results = this->g().depthFirstTraverse(VertexIdList{2, 0, 0});
  ASSERT_EQ(results.size(), 3u);
  auto it = results.begin();
  const Ids fromTwo = asVector(*it++);
  const Ids fromZero = asVector(*it++);
  EXPECT_EQ(fromZero, (Ids{0, 1, 2}));
  EXPECT_EQ(asVector(*it), fromZero);
  EXPECT_EQ(fromTwo, (zktest::GraphTest<TypeParam>::directed ? Ids{2} : Ids{2, 1, 0}));
  EXPECT_TRUE(this->g().depthFirstTraverse(VertexIdList{}).empty());
}

TYPED_TEST(TraversalTest, BadStarts) {
  auto& g = this->g();
  // The graph has no vertices yet, and that is reported ahead of any check of the ID itself.
  EXPECT_GRAPH_ERROR(g.depthFirstTraverse(0u), "EmptyGraph");
  EXPECT_GRAPH_ERROR(g.isReachable(0, 0), "EmptyGraph");
  this->build(3, {{0, 1}, {1, 2}});
  // IDs 0 and 2 remain, so 1 is inside the range 0 to 2 but names no vertex, while 7 and 9 lie
  // outside it. The two cases raise different errors.
  g.removeVertex(1u);
  EXPECT_GRAPH_ERROR(g.depthFirstTraverse(1u), "BadVertexID", 1);
  // One bad start fails the whole call, although 0 is valid.
  EXPECT_GRAPH_ERROR(g.depthFirstTraverse(VertexIdList{0, 7}), "VertexIDOutOfRange", 7, 0, 2);
  EXPECT_GRAPH_ERROR(g.isReachable(1, 0), "BadVertexID", 1);
  EXPECT_GRAPH_ERROR(g.isReachable(0, 9), "VertexIDOutOfRange", 9, 0, 2);
}

// IDs beyond the vertex count, after removals, each have a colour.
TYPED_TEST(TraversalTest, GraphsWithGapsInTheirIds) {
  auto& g = this->g();
  this->addVertices(12);
  // Three vertices remain, with IDs 9 to 11, so a table sized by the vertex count would be too
  // short to index by ID.
  for (unsigned id = 0; id < 9; ++id) g.removeVertex(id);
  this->addEdges({{11, 9}, {9, 10}});
  EXPECT_EQ(asVector(g.depthFirstTraverse(11u)), (Ids{11, 9, 10}));
  EXPECT_TRUE(g.isReachable(11, 10));
  EXPECT_EQ(g.isReachable(10, 11), !zktest::GraphTest<TypeParam>::directed);
  // The sort is checked for the directed kind only. Targets come before sources, so 10 leads and
  // 11 is last.
  if (zktest::GraphTest<TypeParam>::directed) {
    EXPECT_EQ(asVector(g.topologicalSort()), (Ids{10, 9, 11}));
  }
}

TYPED_TEST(TraversalTest, ReachabilityExamples) {
  auto& g = this->g();
  this->build(4, {{0, 1}, {1, 2}, {3, 3}});
  EXPECT_TRUE(g.isReachable(0, 2));
  EXPECT_EQ(g.isReachable(2, 0), !zktest::GraphTest<TypeParam>::directed);
  EXPECT_FALSE(g.isReachable(1, 1));  // a vertex is not reachable from itself
  EXPECT_FALSE(g.isReachable(3, 3));  // not even through a loop
  EXPECT_FALSE(g.isReachable(0, 3));
}

TEST_F(TraversalExamples, TopologicalOrders) {
  EXPECT_EQ(asVector(makeGraph<DirectedGraph>(3, {{0, 1}, {1, 2}})->topologicalSort()),
            (Ids{2, 1, 0}));
  EXPECT_EQ(asVector(makeGraph<DirectedGraph>(3, {})->topologicalSort()), (Ids{0, 1, 2}));
  // Sorting an empty graph gives an empty order, where a traversal raises EmptyGraph.
  EXPECT_TRUE(makeGraph<DirectedGraph>(0, {})->topologicalSort().empty());
  try {
    makeGraph<DirectedGraph>(3, {{1, 1}})->topologicalSort();
    ADD_FAILURE() << "a loop must stop the sort";
  } catch (const boost::not_a_dag& e) {
    EXPECT_STREQ(e.what(), "The graph must be a DAG.");
  }
}

// --- Random graphs against oracles -------------------------------------------------------------

struct RandomGraph {
  std::vector<unsigned> live;                          // live IDs
  std::map<unsigned, std::vector<unsigned>> adjacent;  // the oracle's adjacency
};

// Vertices with gaps in their IDs, then random edges (loops and parallel edges included).
template <class G>
RandomGraph fillRandomGraph(gphGraph<G>& g, std::mt19937& random, bool acyclic) {
  RandomGraph r;
  const unsigned n = 10 + random() % 40;
  g.addVertices(n, nullptr, nullptr, nullptr);
  for (unsigned id = 0; id < n; ++id) {
    if (random() % 5 == 0) {
      g.removeVertex(id);
    } else {
      r.live.push_back(id);
      // Indexing creates an empty list even for a vertex that gets no edges. The oracles look
      // vertices up with at(), which throws on a missing key, and hasCycle counts these entries.
      r.adjacent[id];
    }
  }
  // With no live vertex the remainders below would divide by zero.
  if (r.live.empty()) return r;
  const unsigned m = random() % (3 * r.live.size());
  for (unsigned k = 0; k < m; ++k) {
    // The two ends are drawn in separate statements, which fixes the order of the draws and so the
    // graph a seed gives.
    unsigned s = r.live[random() % r.live.size()];
    unsigned t = r.live[random() % r.live.size()];
    if (acyclic) {
      if (s == t) continue;
      if (s < t) std::swap(s, t);  // every edge runs from a larger to a smaller ID
    }
    g.addEdge(s, t);
    r.adjacent[s].push_back(t);
    // An undirected edge can be walked from both ends. A loop is therefore listed twice at its
    // vertex, which the set-based checks tolerate.
    if (!isDirectedKind<G>) r.adjacent[t].push_back(s);
  }
  return r;
}

// The result includes the start itself, as a traversal does but isReachable does not.
std::set<unsigned> reachableFrom(const RandomGraph& r, unsigned start) {
  std::set<unsigned> seen = {start};
  std::queue<unsigned> pending;
  pending.push(start);
  while (!pending.empty()) {
    const unsigned u = pending.front();
    pending.pop();
    for (unsigned v : r.adjacent.at(u)) {
      // A vertex is queued only on its first insertion, so cycles, loops and parallel edges cannot
      // keep the search running.
      if (seen.insert(v).second) pending.push(v);
    }
  }
  return seen;
}

// A depth-first preorder: each vertex after the first is a neighbour of the deepest vertex on
// the path that still has an undiscovered neighbour, and a vertex leaves the path only when all
// its neighbours are discovered.
::testing::AssertionResult isDepthFirstPreorder(const RandomGraph& r, const Ids& order) {
  std::set<unsigned> discovered = {order.front()};
  std::vector<unsigned> path = {order.front()};
  auto finished = [&](unsigned u) {
    const auto& next = r.adjacent.at(u);
    return std::all_of(next.begin(), next.end(), [&](unsigned v) { return discovered.count(v); });
  };
  for (std::size_t i = 1; i < order.size(); ++i) {
    const unsigned w = order[i];
    if (discovered.count(w)) return ::testing::AssertionFailure() << w << " appears twice";
    while (!path.empty()) {
      const auto& next = r.adjacent.at(path.back());
      // This test comes before the one for finished vertices because w is not yet marked: its
      // parent would otherwise count as left too early.
      if (std::find(next.begin(), next.end(), w) != next.end()) break;
      if (!finished(path.back())) {
        return ::testing::AssertionFailure()
               << path.back() << " was left with an undiscovered neighbour before " << w;
      }
      path.pop_back();
    }
    if (path.empty()) return ::testing::AssertionFailure() << w << " is not reached by the path";
    discovered.insert(w);
    path.push_back(w);
  }
  // Vertices popped earlier were checked then; those still on the path are checked here, which
  // catches an order that stops too soon.
  for (unsigned u : path) {
    if (!finished(u)) return ::testing::AssertionFailure() << u << " was never finished";
  }
  return ::testing::AssertionSuccess();
}

TYPED_TEST(TraversalTest, RandomGraphsAgainstOracles) {
  const unsigned seed = 4051;
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  for (int round = 0; round < 60; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    gphGraph<TypeParam> g;
    const RandomGraph r = fillRandomGraph(g, random, false);
    if (r.live.empty()) continue;
    for (int probe = 0; probe < 5; ++probe) {
      const unsigned start = r.live[random() % r.live.size()];
      const Ids order = asVector(g.depthFirstTraverse(start));
      // This has to stop the test, because the checks below read the first element.
      ASSERT_FALSE(order.empty());
      EXPECT_EQ(order.front(), start);
      const std::set<unsigned> reach = reachableFrom(r, start);
      // Comparing sets hides repeats and order; the preorder check covers both.
      EXPECT_EQ(std::set<unsigned>(order.begin(), order.end()), reach);
      EXPECT_TRUE(isDepthFirstPreorder(r, order));
      for (unsigned to : r.live) {
        // The start is in the oracle's set but is not reachable from itself, so it is excluded by
        // hand.
        EXPECT_EQ(g.isReachable(start, to), to != start && reach.count(to) == 1)
            << start << " -> " << to;
      }
    }
  }
}

TEST_F(TraversalExamples, RandomTopologicalOrders) {
  const unsigned seed = 977;
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  for (int round = 0; round < 60; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    gphGraph<DirectedGraph> dag;
    const RandomGraph r = fillRandomGraph(dag, random, true);
    const Ids order = asVector(dag.topologicalSort());
    EXPECT_EQ(std::set<unsigned>(order.begin(), order.end()),
              std::set<unsigned>(r.live.begin(), r.live.end()));
    // Equal sets and equal sizes together mean that each live vertex appears exactly once.
    ASSERT_EQ(order.size(), r.live.size());
    std::map<unsigned, std::size_t> position;
    for (std::size_t i = 0; i < order.size(); ++i) position[order[i]] = i;
    for (const VertexIdPair& e : dag.edgeIdPairs()) {
      EXPECT_LT(position[e.second], position[e.first]) << e.first << " -> " << e.second;
    }
  }
}

// Kahn's algorithm: the graph has a cycle exactly when some vertex never loses its in-edges.
bool hasCycle(const RandomGraph& r) {
  std::map<unsigned, unsigned> inDegree;
  for (const auto& entry : r.adjacent) {
    // Enters vertices without in-edges with a count of zero; they are where the removal starts.
    inDegree[entry.first];
    for (unsigned v : entry.second) ++inDegree[v];
  }
  std::queue<unsigned> ready;
  for (const auto& entry : inDegree) {
    if (entry.second == 0) ready.push(entry.first);
  }
  std::size_t removed = 0;
  while (!ready.empty()) {
    const unsigned u = ready.front();
    ready.pop();
    ++removed;
    for (unsigned v : r.adjacent.at(u)) {
      // Parallel edges were counted separately and are taken off separately, so the count reaches
      // zero only with the last one.
      if (--inDegree[v] == 0) ready.push(v);
    }
  }
  return removed != inDegree.size();
}

TEST_F(TraversalExamples, RandomCyclesStopTheSort) {
  const unsigned seed = 31337;
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  int cyclic = 0;
  for (int round = 0; round < 80; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    gphGraph<DirectedGraph> g;
    const RandomGraph r = fillRandomGraph(g, random, false);
    bool stopped = false;
    try {
      g.topologicalSort();
    } catch (const boost::not_a_dag&) {
      stopped = true;
    }
    // Checks both directions: a cycle must stop the sort, and an acyclic graph must not.
    EXPECT_EQ(stopped, hasCycle(r));
    cyclic += stopped;
  }
  // Both outcomes have to occur among the 80 rounds, or the comparison above would have tested
  // only one of them.
  EXPECT_GT(cyclic, 0);
  EXPECT_LT(cyclic, 80);
}

}  // namespace
