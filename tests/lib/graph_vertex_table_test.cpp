// The vertex-ID table: IDs handed out in order, retired for good, gaps from loading, the live
// range, and the errors of lookupVertex and validateVertex.
#include <cstdint>
#include <random>
#include <set>

#include "graph_test_util.hpp"

namespace {

using zktest::descriptorArg;

template <class G>
class VertexTableTest : public zktest::GraphTest<G> {};
TYPED_TEST_SUITE(VertexTableTest, zktest::GraphKinds, zktest::GraphKindNames);

TYPED_TEST(VertexTableTest, NewGraphHasNoLiveIds) {
  auto& g = this->g();
  EXPECT_GRAPH_ERROR(g.minId(), "EmptyGraph");
  EXPECT_GRAPH_ERROR(g.maxId(), "EmptyGraph");
  EXPECT_GRAPH_ERROR(g.lookupVertex(0), "EmptyGraph");
  EXPECT_GRAPH_ERROR(g.lookupVertex(0, true), "EmptyGraph");
  EXPECT_GRAPH_ERROR(g.validateVertex(VertexDescriptor()), "EmptyGraph");
  EXPECT_EQ(vertexTableOf(this->storage()).size(), 0u);
}

TYPED_TEST(VertexTableTest, IdsAreHandedOutInOrderAndNeverReused) {
  auto& g = this->g();
  EXPECT_EQ(g.addVertex(0.0), 0u);
  EXPECT_EQ(g.addVertex(1.0), 1u);
  EXPECT_EQ(g.addVertex(2.0), 2u);
  EXPECT_EQ(g.minId(), 0u);
  EXPECT_EQ(g.maxId(), 2u);

  g.removeVertex(1u);
  EXPECT_FALSE(isVertexIdLive(this->storage(), 1));
  EXPECT_GRAPH_ERROR(g.lookupVertex(1), "BadVertexID", 1);
  EXPECT_EQ(g.lookupVertex(1, true), VertexDescriptor());
  EXPECT_EQ(g.minId(), 0u);
  EXPECT_EQ(g.maxId(), 2u);
  EXPECT_EQ(g.addVertex(0.0), 3u);  // one past the table, not the vertex count

  g.removeVertex(0u);
  g.removeVertex(2u);
  g.removeVertex(3u);
  EXPECT_GRAPH_ERROR(g.minId(), "EmptyGraph");
  EXPECT_GRAPH_ERROR(g.maxId(), "EmptyGraph");
  EXPECT_GRAPH_ERROR(g.lookupVertex(2), "EmptyGraph");
  EXPECT_EQ(g.addVertex(0.0), 4u);
}

TYPED_TEST(VertexTableTest, LookupOutsideTheLiveRange) {
  auto& g = this->g();
  this->addVertices(3);
  EXPECT_GRAPH_ERROR(g.lookupVertex(5), "VertexIDOutOfRange", 5, 0, 2);
  EXPECT_GRAPH_ERROR(g.lookupVertex(5, true), "VertexIDOutOfRange", 5, 0, 2);
  EXPECT_GRAPH_ERROR(g.lookupVertex(4294967295u), "VertexIDOutOfRange", 4294967295u, 0, 2);
  g.removeVertex(0u);
  EXPECT_GRAPH_ERROR(g.lookupVertex(0), "VertexIDOutOfRange", 0, 1, 2);
  g.removeVertex(2u);
  EXPECT_GRAPH_ERROR(g.lookupVertex(2), "VertexIDOutOfRange", 2, 1, 1);
}

// The bounds are kept up to date instead of scanned for: checked against a plain set of the
// live IDs while vertices are removed in random order and added again.
TYPED_TEST(VertexTableTest, LiveRangeFollowsRandomRemovals) {
  const unsigned seed = 20240611;
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  auto& g = this->g();
  std::set<unsigned> live;
  for (unsigned id = 0; id < 200; ++id) live.insert(g.addVertex(0.0));
  for (int round = 0; round < 400 && !live.empty(); ++round) {
    if (random() % 4 == 0) {
      live.insert(g.addVertex(0.0));
    } else {
      auto it = live.begin();
      std::advance(it, random() % live.size());
      g.removeVertex(*it);
      live.erase(it);
    }
    if (live.empty()) break;
    ASSERT_EQ(g.minId(), *live.begin());
    ASSERT_EQ(g.maxId(), *live.rbegin());
    const unsigned probe = random() % (*live.rbegin() + 1);
    if (probe >= *live.begin()) {
      EXPECT_EQ(g.lookupVertex(probe, true) != VertexDescriptor(), live.count(probe) == 1);
    }
  }
}

// Loading keeps saved IDs through setVertexIdSlot, leaving gaps.
TYPED_TEST(VertexTableTest, SlotsLeaveGapsAndMoveTheNextId) {
  auto& g = this->g();
  auto& s = this->storage();
  const VertexDescriptor v = boost::add_vertex(s);
  setVertexIdSlot(s, v, 7);
  const VertexIdTable& table = vertexTableOf(s);
  ASSERT_EQ(table.size(), 8u);
  for (unsigned k = 0; k < 7; ++k) EXPECT_EQ(table[k], VertexDescriptor()) << k;
  EXPECT_EQ(s[v].id, 7u);
  EXPECT_EQ(g.minId(), 7u);
  EXPECT_EQ(g.maxId(), 7u);
  EXPECT_EQ(g.lookupVertex(7), v);
  EXPECT_GRAPH_ERROR(g.lookupVertex(3), "VertexIDOutOfRange", 3, 7, 7);

  const VertexDescriptor w = boost::add_vertex(s);
  setVertexIdSlot(s, w, 2);
  EXPECT_EQ(g.minId(), 2u);
  EXPECT_GRAPH_ERROR(g.lookupVertex(3), "BadVertexID", 3);
  EXPECT_EQ(g.addVertex(0.0), 8u);
  EXPECT_EQ(assignVertexId(s, boost::add_vertex(s)), 9u);

  setVertexIdSlot(s, VertexDescriptor(), 2);  // retiring the smallest moves the range up
  EXPECT_EQ(g.minId(), 7u);
  boost::remove_vertex(w, s);
}

// The table logs an entry that existed being given to a vertex it did not hold, since a part
// of the earlier vertex may hold the same address. A load into a new table with ascending IDs,
// which is what saving writes, logs nothing, so the parts' checks stay a single comparison.
TYPED_TEST(VertexTableTest, OnlyIdsGivenToAnotherVertexAreLogged) {
  auto& s = this->storage();
  const RecordHistory& history = vertexTableOf(s).history();
  for (unsigned id : {0u, 2u, 5u}) setVertexIdSlot(s, boost::add_vertex(s), id);
  const VertexDescriptor two = vertexAt(s, 2);
  setVertexIdSlot(s, two, 2);
  setVertexIdSlot(s, VertexDescriptor(), 2);
  EXPECT_EQ(history.now(), 0u);
  setVertexIdSlot(s, two, 2);  // a retired ID back in use
  EXPECT_EQ(history.now(), 1u);
  EXPECT_TRUE(history.idReissuedSince(2, 0));
  EXPECT_FALSE(history.idReissuedSince(2, 1));
  EXPECT_FALSE(history.idReissuedSince(5, 0));
  setVertexIdSlot(s, boost::add_vertex(s), 5);  // a live entry overwritten
  EXPECT_EQ(history.now(), 2u);
  EXPECT_TRUE(history.idReissuedSince(5, 1));
}

// Entries for a list of IDs; IDs beyond the table give null rather than a read past it.
TYPED_TEST(VertexTableTest, VerticesOfIds) {
  auto& g = this->g();
  this->addVertices(3);
  g.removeVertex(1u);
  const std::vector<VertexDescriptor> vertices = verticesOfIds(this->storage(), {2, 1, 0, 3, 99});
  ASSERT_EQ(vertices.size(), 5u);
  EXPECT_EQ(vertices[0], this->vertexOf(2));
  EXPECT_EQ(vertices[1], VertexDescriptor());
  EXPECT_EQ(vertices[2], this->vertexOf(0));
  EXPECT_EQ(vertices[3], VertexDescriptor());
  EXPECT_EQ(vertices[4], VertexDescriptor());
  EXPECT_EQ(vertexAt(this->storage(), 2), this->vertexOf(2));
  EXPECT_EQ(vertexIdOf(this->storage(), this->vertexOf(2)), 2u);
}

TYPED_TEST(VertexTableTest, SlotBeyondTheIdSpaceIsRefused) {
  auto& s = this->storage();
  const VertexDescriptor v = boost::add_vertex(s);
  EXPECT_GRAPH_ERROR(setVertexIdSlot(s, v, 4294967295u), "VertexIDOutOfRange", 4294967295u, 0,
                     4294967294u);
  EXPECT_EQ(vertexTableOf(s).size(), 0u);
  EXPECT_GRAPH_ERROR(setVertexIdSlot(s, VertexDescriptor(), 4294967295u), "VertexIDOutOfRange",
                     4294967295u, 0, 4294967294u);
  boost::remove_vertex(v, s);
}

TYPED_TEST(VertexTableTest, ValidateVertexErrors) {
  auto& g = this->g();
  this->addVertices(3);
  EXPECT_NO_THROW(g.validateVertex(this->vertexOf(1)));

  // A null descriptor reads as ID 0, whose entry is not null.
  EXPECT_GRAPH_ERROR(g.validateVertex(VertexDescriptor()), "BadVertexDescriptor", 0);

  // A vertex of another graph whose ID is live here, and one whose ID is outside the range.
  gphGraph<TypeParam> other;
  other.addVertex(0.0);
  other.addVertex(0.0);
  other.addVertex(0.0);
  other.addVertex(0.0);
  const VertexDescriptor foreign = other.lookupVertex(1);
  EXPECT_GRAPH_ERROR(g.validateVertex(foreign), "BadVertexDescriptor", descriptorArg(foreign));
  EXPECT_GRAPH_ERROR(g.validateVertex(other.lookupVertex(3)), "VertexIDOutOfRange", 3, 0, 2);

  g.removeVertex(0u);
  EXPECT_GRAPH_ERROR(g.validateVertex(VertexDescriptor()), "VertexIDOutOfRange", 0, 1, 2);
}

// A vertex known only by a recorded ID is checked without reading its (possibly freed) record.
TYPED_TEST(VertexTableTest, ValidateRecordedVertexOfARemovedVertex) {
  auto& g = this->g();
  this->addVertices(3);
  const VertexDescriptor gone = this->vertexOf(1);
  g.removeVertex(1u);
  EXPECT_GRAPH_ERROR(g.validateRecordedVertex(gone, 1), "BadVertexDescriptor", descriptorArg(gone));
  const VertexDescriptor last = this->vertexOf(2);
  g.removeVertex(2u);
  EXPECT_GRAPH_ERROR(g.validateRecordedVertex(last, 2), "VertexIDOutOfRange", 2, 0, 0);
  g.removeVertex(0u);
  EXPECT_GRAPH_ERROR(g.validateRecordedVertex(last, 2), "EmptyGraph");
}

TYPED_TEST(VertexTableTest, PairLookupChecksTheTargetFirst) {
  auto& g = this->g();
  this->addVertices(3);
  EXPECT_GRAPH_ERROR(g.vertexPairFromIds({8, 9}), "VertexIDOutOfRange", 9, 0, 2);
  EXPECT_GRAPH_ERROR(g.vertexPairFromIds({8, 1}), "VertexIDOutOfRange", 8, 0, 2);
  const VertexPair ends = g.vertexPairFromIds({2, 0});
  EXPECT_EQ(ends.first, this->vertexOf(2));
  EXPECT_EQ(ends.second, this->vertexOf(0));
}

TYPED_TEST(VertexTableTest, KindAndTypeNames) {
  auto& g = this->g();
  const bool isDirected = zktest::GraphTest<TypeParam>::directed;
  EXPECT_EQ(g.typeName(), isDirected ? "DirectedGraph" : "UndirectedGraph");
  EXPECT_STREQ(gphGraph<TypeParam>::graphKindName(), isDirected ? "Directed" : "Undirected");
  EXPECT_EQ(g.isDirected(), isDirected);
  EXPECT_EQ(g.vertexIdType(), "uint32");
  EXPECT_TRUE(g.isValid());
}

}  // namespace
