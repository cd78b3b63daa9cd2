// Removing vertices and edges: retired IDs, parallel edges and self-loops in both kinds, the
// part forms, and that a failing removal changes nothing.
#include "graph_test_util.hpp"

namespace {

using zktest::descriptorArg;

template <class G>
class RemoversTest : public zktest::GraphTest<G> {
 protected:
  static constexpr bool directed = zktest::GraphTest<G>::directed;
};
TYPED_TEST_SUITE(RemoversTest, zktest::GraphKinds, zktest::GraphKindNames);

TYPED_TEST(RemoversTest, RemoveVertexTakesItsEdgesAndRetiresItsId) {
  auto& g = this->g();
  this->build(3, {{0, 1}, {1, 2}, {2, 0}});
  g.removeVertex(1u);
  EXPECT_EQ(g.vertexCount(), 2u);
  EXPECT_EQ(g.edgeIdPairs(), (VertexIdPairs{{2, 0}}));
  EXPECT_FALSE(g.isVertex(1));
  EXPECT_TRUE(g.isVertex(0));
  EXPECT_TRUE(g.isVertex(2));
  EXPECT_EQ(g.addVertex(0.0), 3u);
}

TYPED_TEST(RemoversTest, RemoveVertexErrors) {
  auto& g = this->g();
  EXPECT_GRAPH_ERROR(g.removeVertex(0u), "EmptyGraph");
  this->addVertices(3);
  g.removeVertex(1u);
  EXPECT_GRAPH_ERROR(g.removeVertex(1u), "BadVertexID", 1);
  EXPECT_GRAPH_ERROR(g.removeVertex(5u), "VertexIDOutOfRange", 5, 0, 2);
  g.removeVertex(0u);
  g.removeVertex(2u);
  EXPECT_GRAPH_ERROR(g.removeVertex(0u), "EmptyGraph");
}

TYPED_TEST(RemoversTest, RemoveVertexByPart) {
  auto& g = this->g();
  this->build(3, {{0, 1}});
  gphVertexBase* part = g.vertex(1);
  g.removeVertex(part);
  EXPECT_EQ(part, nullptr);
  EXPECT_FALSE(g.isVertex(1));
  EXPECT_EQ(g.edgeCount(), 0u);
  EXPECT_GRAPH_ERROR(g.removeVertex(part), "NoVertexData");
}

// The part of a vertex that is already gone is refused from its recorded ID; the part stays
// the caller's.
TYPED_TEST(RemoversTest, RemoveVertexByThePartOfARemovedVertex) {
  auto& g = this->g();
  this->addVertices(3);
  zktest::VertexPartPtr stale = this->vertexPart(1);
  const VertexDescriptor gone = stale->descriptor();
  g.removeVertex(1u);
  gphVertexBase* raw = stale.get();
  EXPECT_GRAPH_ERROR(g.removeVertex(raw), "BadVertexDescriptor", descriptorArg(gone));
  EXPECT_EQ(raw, stale.get());

  gphGraph<TypeParam> other;
  other.addVertex(0.0);
  zktest::VertexPartPtr foreign(other.vertex(0));
  raw = foreign.get();
  EXPECT_GRAPH_ERROR(g.removeVertex(raw), "BadVertexDescriptor",
                     descriptorArg(foreign->descriptor()));
  EXPECT_EQ(g.vertexCount(), 2u);
  EXPECT_EQ(other.vertexCount(), 1u);
}

// Two parallel edges 0->1 and an edge 1->0: removal by ends takes both parallel edges; the
// reverse edge joins the same ends only in the undirected kind.
TYPED_TEST(RemoversTest, RemoveEdgeTakesEveryEdgeBetweenTheEnds) {
  auto& g = this->g();
  this->build(3, {{0, 1}, {0, 1}, {1, 0}, {1, 2}});
  g.removeEdge(0u, 1u);
  if (this->directed) {
    EXPECT_EQ(g.edgeIdPairs(), (VertexIdPairs{{1, 0}, {1, 2}}));
  } else {
    EXPECT_EQ(g.edgeIdPairs(), (VertexIdPairs{{1, 2}}));
  }
  g.removeEdge(VertexIdPair{1, 2});
  EXPECT_FALSE(g.isEdge(1, 2));
  const unsigned before = g.edgeCount();
  g.removeEdge(0u, 2u);  // no such edge: nothing happens
  EXPECT_EQ(g.edgeCount(), before);
}

TYPED_TEST(RemoversTest, RemoveEdgeErrorsChangeNothing) {
  auto& g = this->g();
  this->build(3, {{0, 1}, {1, 2}});
  EXPECT_GRAPH_ERROR(g.removeEdges({{0, 1}, {7, 2}}), "VertexIDOutOfRange", 7, 0, 2);
  EXPECT_GRAPH_ERROR(g.removeEdges({{0, 1}, {2, 8}}), "VertexIDOutOfRange", 8, 0, 2);
  EXPECT_GRAPH_ERROR(g.removeEdge(8u, 9u), "VertexIDOutOfRange", 9, 0, 2);
  EXPECT_EQ(g.edgeCount(), 2u);
  g.removeEdges({{0, 1}, {1, 2}});
  EXPECT_EQ(g.edgeCount(), 0u);
}

TYPED_TEST(RemoversTest, SelfLoopsGoByEndsAndWithTheirVertex) {
  auto& g = this->g();
  this->build(3, {{0, 0}, {0, 1}, {0, 0}, {2, 0}, {1, 1}});
  g.removeEdge(0u, 0u);
  EXPECT_EQ(g.edgeIdPairs(), (VertexIdPairs{{0, 1}, {2, 0}, {1, 1}}));

  g.addEdge(0u, 0u);
  g.addEdge(1, 0);
  g.removeVertex(0u);
  EXPECT_EQ(g.edgeIdPairs(), (VertexIdPairs{{1, 1}}));
  g.removeVertex(1u);
  EXPECT_EQ(g.edgeCount(), 0u);
  EXPECT_EQ(g.vertexCount(), 1u);
}

// Removal frees the user data of the vertex and of its edges at once.
TYPED_TEST(RemoversTest, RemovalReleasesUserData) {
  auto& g = this->g();
  const zkhost::Array datum = zkhost::doubleScalar(1);
  g.addVertex(0.0, datum.get());
  g.addVertex(0.0, datum.get());
  g.addEdge(0, 1, 0.0, datum.get());
  g.addEdge(1, 1, 0.0, datum.get());
  const std::size_t before = vxLiveArrayCount();
  g.removeVertex(1u);
  EXPECT_EQ(vxLiveArrayCount(), before - 3);
}

TYPED_TEST(RemoversTest, RemoveEdgeByPart) {
  auto& g = this->g();
  this->build(3, {{0, 1}, {0, 1}, {1, 2}});
  gphEdgeBase* part = g.edge(0, 1);
  g.removeEdge(part);
  EXPECT_EQ(part, nullptr);
  EXPECT_EQ(g.edgeIdPairs(), (VertexIdPairs{{1, 2}}));

  // A part that fails its check raises its check's error and removes nothing.
  zktest::EdgePartPtr stale = this->edgePart(1, 2);
  g.removeVertex(2u);
  gphEdgeBase* raw = stale.get();
  EXPECT_GRAPH_ERROR(g.removeEdge(raw), "BadEdgeTarget");
  EXPECT_EQ(raw, stale.get());
  raw = nullptr;
  EXPECT_GRAPH_ERROR(g.removeEdge(raw), "InternalNullPtr", "removeEdge", "part");
}

}  // namespace
