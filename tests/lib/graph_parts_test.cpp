// Vertex and edge part objects: validity after removals, detached parts, parts whose edge was
// removed, edge lists of a vertex in both kinds, values and user data through parts, and
// parts that outlive their graph object.
#include <boost/weak_ptr.hpp>

#include "cx/except.hpp"
#include "faults/host_faults.hpp"
#include "graph/part_factories.hpp"
#include "graph_test_util.hpp"

namespace {

using zkhost::Array;
using zktest::descriptorArg;
using zktest::endsOf;
using zktest::valuesOf;

template <class G>
class PartsTest : public zktest::GraphTest<G> {
 protected:
  static constexpr bool directed = zktest::GraphTest<G>::directed;
};
TYPED_TEST_SUITE(PartsTest, zktest::GraphKinds, zktest::GraphKindNames);

// The part of a removed vertex never reads the freed record.
TYPED_TEST(PartsTest, VertexPartAfterItsVertexIsRemoved) {
  auto& g = this->g();
  this->build(4, {{3, 0}, {0, 3}});
  const zktest::VertexPartPtr part = this->vertexPart(3);
  EXPECT_TRUE(part->isValid());
  EXPECT_EQ(part->isDirected(), this->directed);
  g.removeVertex(3u);
  EXPECT_FALSE(part->isValid());
  EXPECT_EQ(part->id(), 3u);
  EXPECT_FALSE(part->isDirected());
  EXPECT_EQ(part->value(), 0.0);
  EXPECT_EQ(part->setValue(5.0), 0.0);
  EXPECT_FALSE(part->getData());
  const Array datum = zkhost::doubleScalar(1);
  EXPECT_FALSE(part->setData(datum.get()));
  EXPECT_EQ(part->edgeCount(), 0u);
  EXPECT_EQ(part->outEdgeCount(), 0u);
  EXPECT_EQ(part->inEdgeCount(), 0u);
  EXPECT_TRUE(part->edges().empty());
  unsigned id = 0;
  part->descriptor(id);
  EXPECT_EQ(id, 3u);
}

TYPED_TEST(PartsTest, EdgePartAfterAnEndIsRemoved) {
  auto& g = this->g();
  this->build(3, {{0, 1}, {0, 2}});
  const zktest::EdgePartPtr toOne = this->edgePart(0, 1);
  const zktest::EdgePartPtr toTwo = this->edgePart(0, 2);
  const VertexDescriptor one = this->vertexOf(1);
  EXPECT_NO_THROW(toOne->check());
  g.removeVertex(1u);
  EXPECT_GRAPH_ERROR(toOne->check(), "BadEdgeTarget");
  EXPECT_FALSE(toOne->hasTarget());
  EXPECT_TRUE(toOne->hasSource());
  EXPECT_EQ(toOne->value(), 0.0);
  EXPECT_FALSE(toOne->getData());
  EXPECT_EQ(toOne->targetId(), 1u);
  EXPECT_GRAPH_ERROR(toOne->target(), "BadVertexDescriptor", descriptorArg(one));
  g.removeVertex(0u);
  EXPECT_GRAPH_ERROR(toTwo->check(), "BadEdgeSource");
  EXPECT_EQ(toTwo->sourceId(), 0u);
  EXPECT_EQ(toTwo->setValue(4.0), 0.0);
}

// Ends that live but are not joined give a detached part: it records both IDs, holds no
// graph, and answers nothing.
TYPED_TEST(PartsTest, DetachedPart) {
  this->addVertices(3);
  auto part = std::unique_ptr<gphEdgeBase>(
      makeEdgePart(this->g().storage(), this->vertexOf(2), this->vertexOf(1)));
  EXPECT_FALSE(part->isValid());
  EXPECT_FALSE(part->isDirected());
  EXPECT_FALSE(part->hasSource());
  EXPECT_EQ(part->sourceId(), 2u);
  EXPECT_EQ(part->targetId(), 1u);
  EXPECT_EQ(part->value(), 0.0);
  EXPECT_EQ(part->setValue(9.0), 0.0);
  EXPECT_EQ(part->value(), 0.0);
  EXPECT_FALSE(part->getData());
  const Array datum = zkhost::doubleScalar(1);
  EXPECT_FALSE(part->setData(datum.get()));
  EXPECT_GRAPH_ERROR(part->check(), "BadEdgeSource");
  EXPECT_GRAPH_ERROR(part->source(), "BadEdgeSource");
  EXPECT_GRAPH_ERROR(part->target(), "BadEdgeTarget");
  // It holds no share of the storage, so its ends are not read once the graph is gone.
  this->graph.reset();
  EXPECT_EQ(part->sourceId(), 2u);
  EXPECT_EQ(part->targetId(), 1u);
}

// A part names its own edge record: once that edge is removed the part is refused, also while
// a newer edge joins the same ends, and nothing behind the freed record is read or written.
TYPED_TEST(PartsTest, PartOfARemovedEdgeWithANewerEdgeBetweenTheSameEnds) {
  auto& g = this->g();
  this->build(2, {});
  g.addEdge(0, 1, 3.0);
  const zktest::EdgePartPtr part = this->edgePart(0, 1);
  g.removeEdge(0u, 1u);
  g.addEdge(0, 1, 8.0);
  EXPECT_GRAPH_ERROR(part->check(), "InvalidEdge", 0, 1);
  EXPECT_EQ(part->value(), 0.0);
  EXPECT_EQ(part->setValue(1.0), 0.0);
  EXPECT_FALSE(part->getData());
  const Array datum = zkhost::doubleScalar(1);
  EXPECT_FALSE(part->setData(datum.get()));
  EXPECT_EQ(g.edgeValue(0, 1), 8.0);
  EXPECT_FALSE(g.getData(0u, 1u));
  gphEdgeBase* raw = part.get();
  EXPECT_GRAPH_ERROR(g.removeEdge(raw), "InvalidEdge", 0, 1);
  EXPECT_EQ(g.edgeCount(), 1u);
}

// Loading into a graph whose vertices were all removed can give an old ID to a new vertex,
// often at the old address: the old part stays invalid.
TYPED_TEST(PartsTest, VertexPartStaysInvalidWhenALoadReusesItsId) {
  auto& g = this->g();
  this->addVertices(1);
  const zktest::VertexPartPtr part = this->vertexPart(0);
  g.removeVertex(0u);
  TypeParam& s = this->storage();
  const VertexDescriptor reloaded = boost::add_vertex(s);
  setVertexIdSlot(s, reloaded, 0);
  EXPECT_FALSE(part->isValid());
  EXPECT_EQ(part->value(), 0.0);
  EXPECT_EQ(part->setValue(3.0), 0.0);
  EXPECT_EQ(g.vertexValue(0), 0.0);
}

// A removal by ends frees the record while both ends stay. Newer edges between the same ends
// are added until one lands at the freed address (when the allocator reuses it at all; a
// sanitizer's allocator does not): the old part stays refused, whichever end it was made from,
// and a part made for the newer edges is usable.
TYPED_TEST(PartsTest, PartOfARemovedEdgeStaysRefusedWhenItsAddressIsReused) {
  auto& g = this->g();
  this->build(2, {{0, 1}});
  const VertexIdPair ends = this->directed ? VertexIdPair(0, 1) : VertexIdPair(1, 0);
  const zktest::EdgePartPtr old = this->edgePart(ends.first, ends.second);
  const void* record = static_cast<const gphEdge<TypeParam>&>(*old).descriptor().get_property();
  g.removeEdge(0u, 1u);
  bool reused = false;
  for (int attempt = 0; attempt < 16 && !reused; ++attempt) {
    g.addEdge(0, 1);
    auto& s = this->storage();
    for (auto range = boost::out_edges(this->vertexOf(0), s); range.first != range.second;
         ++range.first) {
      reused = reused || (*range.first).get_property() == record;
    }
  }
  ::testing::Test::RecordProperty("address_reused", reused ? "yes" : "no");
  EXPECT_GRAPH_ERROR(old->check(), "InvalidEdge", ends.first, ends.second);
  EXPECT_EQ(old->value(), 0.0);
  EXPECT_EQ(old->setValue(6.0), 0.0);
  const Array datum = zkhost::doubleScalar(1);
  EXPECT_FALSE(old->setData(datum.get()));
  EXPECT_FALSE(old->getData());
  for (const auto& part : valuesOf(this->vertexPart(0)->outEdges())) EXPECT_EQ(part, 0.0);
  const zktest::EdgePartPtr newer = this->edgePart(0, 1);
  EXPECT_NO_THROW(newer->check());
  EXPECT_EQ(newer->setValue(2.0), 0.0);
  EXPECT_EQ(g.edgeValue(0, 1), 2.0);
}

// Loading into a graph whose vertices were all removed gives the old IDs to new vertices,
// often at the old addresses: an edge part between the old vertices stays refused even once
// the new ones are joined, while parts made after the load work.
TYPED_TEST(PartsTest, EdgePartStaysRefusedWhenALoadReusesTheIdsOfItsEnds) {
  auto& g = this->g();
  this->build(2, {{0, 1}});
  const zktest::EdgePartPtr old = this->edgePart(0, 1);
  // Removed in this order, an allocator that hands back the last freed block first puts the
  // new vertex 0 where the old one was.
  g.removeVertex(1u);
  g.removeVertex(0u);
  TypeParam& s = this->storage();
  const VertexDescriptor source = boost::add_vertex(s);
  setVertexIdSlot(s, source, 0);
  const VertexDescriptor target = boost::add_vertex(s);
  setVertexIdSlot(s, target, 1);
  boost::add_edge(source, target, s);
  EXPECT_GRAPH_ERROR(old->check(), "BadEdgeSource");
  EXPECT_FALSE(old->hasTarget());
  EXPECT_EQ(old->setValue(3.0), 0.0);
  EXPECT_EQ(g.edgeValue(0, 1), 0.0);
  EXPECT_TRUE(this->vertexPart(0)->isValid());
  const zktest::EdgePartPtr fresh = this->edgePart(0, 1);
  EXPECT_NO_THROW(fresh->check());
  EXPECT_EQ(fresh->setValue(4.0), 0.0);
  EXPECT_EQ(g.edgeValue(0, 1), 4.0);
}

// What the storage logs concerns one ID or one record: parts of other vertices and edges stay
// usable after it, and so do parts made after it.
TYPED_TEST(PartsTest, PartsOfOtherRecordsStayUsableAfterRemovalsAndReissues) {
  auto& g = this->g();
  this->build(4, {{0, 1}, {2, 3}});
  const zktest::EdgePartPtr kept = this->edgePart(0, 1);
  const zktest::VertexPartPtr zero = this->vertexPart(0);
  g.removeEdge(2u, 3u);
  EXPECT_NO_THROW(kept->check());
  EXPECT_EQ(kept->setValue(4.0), 0.0);
  EXPECT_EQ(g.edgeValue(0, 1), 4.0);
  g.addEdge(2, 3, 5.0);
  const zktest::EdgePartPtr rejoined = this->edgePart(2, 3);
  EXPECT_NO_THROW(rejoined->check());
  EXPECT_EQ(rejoined->value(), 5.0);

  g.removeVertex(3u);
  TypeParam& s = this->storage();
  setVertexIdSlot(s, boost::add_vertex(s), 3);
  EXPECT_TRUE(zero->isValid());
  EXPECT_NO_THROW(kept->check());
  EXPECT_EQ(kept->value(), 4.0);
  EXPECT_TRUE(this->vertexPart(3)->isValid());
  EXPECT_GRAPH_ERROR(rejoined->check(), "BadEdgeTarget");
}

// Parts listed from a vertex's edge lists stand for their own edges, parallel ones included.
TYPED_TEST(PartsTest, OutEdgesOfParallelEdges) {
  auto& g = this->g();
  this->addVertices(2);
  g.addEdge(0, 1, 1.0);
  g.addEdge(0, 1);
  auto parts = this->vertexPart(0)->outEdges();
  ASSERT_EQ(parts.size(), 2u);
  parts[1]->setValue(2.0);
  EXPECT_EQ(valuesOf(parts), (std::vector<double>{1.0, 2.0}));
  EXPECT_EQ(this->edgePart(0, 1)->value(), 1.0);  // by ends: the oldest
}

TYPED_TEST(PartsTest, EdgeListsOfAVertex) {
  this->build(3, {{0, 1}, {2, 0}});
  const zktest::VertexPartPtr zero = this->vertexPart(0);
  if (this->directed) {
    EXPECT_EQ(endsOf(zero->outEdges()), (VertexIdPairs{{0, 1}}));
    EXPECT_EQ(endsOf(zero->inEdges()), (VertexIdPairs{{2, 0}}));
    EXPECT_EQ(endsOf(zero->edges()), (VertexIdPairs{{0, 1}, {2, 0}}));
    EXPECT_EQ(zero->edgeCount(), 2u);
    EXPECT_EQ(zero->outEdgeCount(), 1u);
    EXPECT_EQ(zero->inEdgeCount(), 1u);
  } else {
    // One incidence list, with this vertex as the source of out-edges and the target of
    // in-edges.
    EXPECT_EQ(endsOf(zero->outEdges()), (VertexIdPairs{{0, 1}, {0, 2}}));
    EXPECT_EQ(endsOf(zero->inEdges()), (VertexIdPairs{{1, 0}, {2, 0}}));
    EXPECT_EQ(endsOf(zero->edges()), (VertexIdPairs{{0, 1}, {0, 2}}));
    EXPECT_EQ(zero->edgeCount(), 2u);
    EXPECT_EQ(zero->outEdgeCount(), 2u);
    EXPECT_EQ(zero->inEdgeCount(), 2u);
  }
  const zktest::VertexPartPtr lonely = this->vertexPart(1);
  EXPECT_EQ(lonely->edgeCount(), 1u);
}

TYPED_TEST(PartsTest, LoopIsListedInBothHalvesOfADirectedVertex) {
  this->build(3, {{2, 2}});
  const zktest::VertexPartPtr two = this->vertexPart(2);
  EXPECT_EQ(two->edgeCount(), 2u);  // undirected: the loop has two incidence entries
  EXPECT_EQ(endsOf(two->edges()), (VertexIdPairs{{2, 2}, {2, 2}}));
}

// An in-edge part names its edge through the source's out-edge list.
TYPED_TEST(PartsTest, InEdgePartsAreUsable) {
  auto& g = this->g();
  this->addVertices(2);
  g.addEdge(1, 0, 6.0);
  auto in = this->vertexPart(0)->inEdges();
  ASSERT_EQ(in.size(), 1u);
  const zktest::EdgePartPtr part(in[0]);
  EXPECT_NO_THROW(part->check());
  EXPECT_EQ(part->sourceId(), 1u);
  EXPECT_EQ(part->targetId(), 0u);
  EXPECT_EQ(part->value(), 6.0);
  EXPECT_EQ(part->setValue(2.0), 6.0);
  EXPECT_EQ(g.edgeValue(1, 0), 2.0);
}

TYPED_TEST(PartsTest, ValuesAndDataThroughParts) {
  auto& g = this->g();
  this->build(2, {{0, 1}});
  const zktest::VertexPartPtr v = this->vertexPart(0);
  const zktest::EdgePartPtr e = this->edgePart(0, 1);
  const Array first = zkhost::doubleScalar(1);
  const Array second = zkhost::doubleScalar(2);
  EXPECT_EQ(v->setValue(3.0), 0.0);
  EXPECT_EQ(v->setValue(4.0), 3.0);
  EXPECT_EQ(g.vertexValue(0), 4.0);
  EXPECT_EQ(e->setValue(5.0), 0.0);
  EXPECT_EQ(g.edgeValue(0, 1), 5.0);

  auto checkData = [&](auto& part) {
    EXPECT_FALSE(part.setData(first.get()));
    const SharedArray stored = part.getData();
    ASSERT_TRUE(stored);
    EXPECT_TRUE(vxIsInternalForm(stored.get()));
    // null replaces nothing: the stored datum stays, still in the internal form the graph
    // keeps, and is answered as it is.
    const SharedArray same = part.setData(nullptr);
    EXPECT_EQ(same.get(), stored.get());
    EXPECT_TRUE(vxIsInternalForm(stored.get()));
    EXPECT_EQ(part.getData().get(), stored.get());
    // A conversion that fails leaves the stored datum as it was.
    {
      const zkfaults::ScopedFault noMemory(zkfaults::FaultSite::ArrayCreation, 1);
      EXPECT_THROW(part.setData(second.get()), cx::except::bad_alloc);
    }
    EXPECT_EQ(part.getData().get(), stored.get());
    EXPECT_TRUE(vxIsInternalForm(stored.get()));
    // Only a datum that is replaced goes to the external form.
    const SharedArray previous = part.setData(second.get());
    EXPECT_EQ(previous.get(), stored.get());
    EXPECT_FALSE(vxIsInternalForm(previous.get()));
    EXPECT_TRUE(vxArraysEqual(part.getData().get(), second.get()));
    EXPECT_TRUE(vxIsInternalForm(part.getData().get()));
  };
  {
    SCOPED_TRACE("vertex");
    checkData(*v);
  }
  {
    SCOPED_TRACE("edge");
    checkData(*e);
  }
}

// A part keeps the storage alive after its graph object is gone.
TYPED_TEST(PartsTest, PartsOutliveTheirGraphObject) {
  auto& g = this->g();
  const Array datum = zkhost::doubleScalar(7);
  g.addVertex(1.5, datum.get());
  g.addVertex(2.5);
  g.addEdge(0, 1, 3.5, datum.get());
  const zktest::VertexPartPtr v = this->vertexPart(0);
  const zktest::EdgePartPtr e = this->edgePart(0, 1);
  const boost::weak_ptr<TypeParam> storage = this->g().storage();
  this->graph.reset();
  EXPECT_FALSE(storage.expired());
  EXPECT_TRUE(v->isValid());
  EXPECT_EQ(v->value(), 1.5);
  EXPECT_TRUE(vxArraysEqual(v->getData().get(), datum.get()));
  EXPECT_EQ(v->outEdgeCount(), 1u);
  EXPECT_NO_THROW(e->check());
  EXPECT_EQ(e->value(), 3.5);
  EXPECT_TRUE(vxArraysEqual(e->getData().get(), datum.get()));
  const zktest::VertexPartPtr target(e->target());
  EXPECT_EQ(target->value(), 2.5);
  const zktest::VertexPartPtr copy(v->clone());
  EXPECT_EQ(copy->id(), 0u);
}

TYPED_TEST(PartsTest, EndPartsAndClones) {
  auto& g = this->g();
  this->build(3, {{1, 2}});
  const zktest::EdgePartPtr e = this->edgePart(1, 2);
  const zktest::VertexPartPtr s(e->source());
  const zktest::VertexPartPtr t(e->target());
  EXPECT_EQ(s->id(), 1u);
  EXPECT_EQ(t->id(), 2u);
  const zktest::EdgePartPtr copy(e->clone());
  EXPECT_EQ(copy->sourceId(), 1u);
  copy->setValue(4.0);
  EXPECT_EQ(e->value(), 4.0);  // both parts name the same edge
  // An end that was removed is refused by its recorded ID.
  const VertexDescriptor target = t->descriptor();
  g.removeVertex(2u);
  EXPECT_GRAPH_ERROR(e->target(), "VertexIDOutOfRange", 2, 0, 1);
  g.addVertex(0.0);  // ID 3: ID 2 now lies inside the live range
  EXPECT_GRAPH_ERROR(e->target(), "BadVertexDescriptor", descriptorArg(target));
  EXPECT_FALSE(t->isValid());
}

}  // namespace
