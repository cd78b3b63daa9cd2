// Queries: counts, IDs, values, user data and parts for IDs, on empty graphs, after removals,
// with parallel edges, in both kinds.
#include "cx/except.hpp"
#include "faults/host_faults.hpp"
#include "graph/graph_helpers.hpp"
#include "graph_test_util.hpp"

namespace {

using zkhost::Array;
using zktest::asVector;
using zktest::owned;

template <class G>
class QueriesTest : public zktest::GraphTest<G> {
 protected:
  static constexpr bool directed = zktest::GraphTest<G>::directed;
};
TYPED_TEST_SUITE(QueriesTest, zktest::GraphKinds, zktest::GraphKindNames);

TYPED_TEST(QueriesTest, EmptyGraph) {
  auto& g = this->g();
  EXPECT_EQ(g.vertexCount(), 0u);
  EXPECT_EQ(g.edgeCount(), 0u);
  EXPECT_FALSE(g.isVertex(0));
  EXPECT_GRAPH_ERROR(g.isEdge(0, 0), "EmptyGraph");
  EXPECT_GRAPH_ERROR(g.edgeValue(0, 0), "EmptyGraph");
  EXPECT_GRAPH_ERROR(g.vertexValue(0), "EmptyGraph");
  EXPECT_GRAPH_ERROR(g.getData(0u), "EmptyGraph");
  EXPECT_GRAPH_ERROR(g.vertex(0), "EmptyGraph");
  EXPECT_GRAPH_ERROR(g.edge(0, 0), "EmptyGraph");
  EXPECT_TRUE(owned(g.vertexParts(nullptr)).empty());
  EXPECT_TRUE(owned(g.edgeParts(nullptr)).empty());
  const VertexIdList none;
  EXPECT_TRUE(owned(g.vertexParts(&none)).empty());
  EXPECT_TRUE(g.vertexIds().empty());
  EXPECT_TRUE(g.edgeIdPairs().empty());
  EXPECT_FALSE(g.getData());
  EXPECT_EQ(g.vertexIdOf(VertexDescriptor()), 0u);
}

TYPED_TEST(QueriesTest, AfterARemoval) {
  auto& g = this->g();
  this->build(3, {{0, 2}});
  g.removeVertex(1u);
  EXPECT_FALSE(g.isVertex(1));
  EXPECT_FALSE(g.isVertex(7));
  EXPECT_GRAPH_ERROR(g.isEdge(1, 2), "BadVertexID", 1);
  EXPECT_GRAPH_ERROR(g.isEdge(0, 7), "VertexIDOutOfRange", 7, 0, 2);
  EXPECT_GRAPH_ERROR(g.vertex(1), "BadVertexID", 1);
  EXPECT_GRAPH_ERROR(g.vertexValue(1), "BadVertexID", 1);
  EXPECT_EQ(asVector(g.vertexIds()), (std::vector<unsigned>{0, 2}));
  EXPECT_TRUE(g.isEdge(0, 2));
}

// isEdge looks the source up first; the value and data readers and edge look up the target
// first.
TYPED_TEST(QueriesTest, LookupOrderOfThePairReaders) {
  auto& g = this->g();
  this->addVertices(3);
  EXPECT_GRAPH_ERROR(g.isEdge(8, 9), "VertexIDOutOfRange", 8, 0, 2);
  EXPECT_GRAPH_ERROR(g.edgeValue(7, 0), "VertexIDOutOfRange", 7, 0, 2);
  EXPECT_GRAPH_ERROR(g.edgeValue(8, 9), "VertexIDOutOfRange", 9, 0, 2);
  EXPECT_GRAPH_ERROR(g.getData(8u, 9u), "VertexIDOutOfRange", 9, 0, 2);
  EXPECT_GRAPH_ERROR(g.edge(8, 9), "VertexIDOutOfRange", 9, 0, 2);
  const VertexIdPairs pairs = {{0, 1}, {8, 9}};
  EXPECT_GRAPH_ERROR(g.edgeParts(&pairs), "VertexIDOutOfRange", 9, 0, 2);
}

TYPED_TEST(QueriesTest, MissingEdges) {
  auto& g = this->g();
  this->addVertices(3);
  EXPECT_EQ(g.edgeValue(0, 1), 0.0);
  EXPECT_FALSE(g.getData(0u, 1u));
  EXPECT_FALSE(g.isEdge(0, 1));
  EXPECT_GRAPH_ERROR(g.edge(0, 1), "EmptyGraph");  // no edge at all yet
  g.addEdge(1, 2);
  EXPECT_GRAPH_ERROR(g.edge(0, 1), "DullGraph", 0, 1);
  // A pair that is not joined gives a detached part rather than an error.
  const VertexIdPairs unjoined = {{0, 1}};
  const auto parts = owned(g.edgeParts(&unjoined));
  ASSERT_EQ(parts.size(), 1u);
  EXPECT_FALSE(parts[0]->isValid());
}

TYPED_TEST(QueriesTest, DirectionOfTheKinds) {
  auto& g = this->g();
  this->build(2, {{0, 1}});
  if (this->directed) {
    EXPECT_FALSE(g.isEdge(1, 0));
    EXPECT_EQ(g.edgeValue(1, 0), 0.0);
    EXPECT_GRAPH_ERROR(g.edge(1, 0), "DullGraph", 1, 0);
  } else {
    this->edgePart(0, 1)->setValue(3.0);  // the one edge between 0 and 1, named either way
    EXPECT_TRUE(g.isEdge(1, 0));
    EXPECT_EQ(g.edgeValue(1, 0), 3.0);
    const zktest::EdgePartPtr e = this->edgePart(1, 0);
    EXPECT_EQ(e->value(), 3.0);
    EXPECT_EQ(e->sourceId(), 1u);
    EXPECT_EQ(e->targetId(), 0u);
  }
}

TYPED_TEST(QueriesTest, ParallelEdgesAreNamedByTheOldest) {
  auto& g = this->g();
  this->addVertices(2);
  g.addEdge(0, 1, 5.0);
  g.addEdge(0, 1);
  {
    // The newer edge gets its own value through its part.
    auto parts = this->vertexPart(0)->outEdges();
    ASSERT_EQ(parts.size(), 2u);
    parts[1]->setValue(7.0);
    for (gphEdgeBase* p : parts) delete p;
  }
  EXPECT_EQ(g.edgeValue(0, 1), 5.0);
  EXPECT_EQ(this->edgePart(0, 1)->value(), 5.0);
  const VertexIdPairs twice = {{0, 1}, {0, 1}};
  for (const auto& part : owned(g.edgeParts(&twice))) EXPECT_EQ(part->value(), 5.0);
  for (const auto& part : owned(g.edgeParts(nullptr))) EXPECT_EQ(part->value(), 5.0);
  EXPECT_EQ(g.edgeIdPairs(), twice);
}

TYPED_TEST(QueriesTest, ValuesOfVertices) {
  auto& g = this->g();
  g.addVertex(1.5);
  g.addVertex(-2.0);
  EXPECT_EQ(g.vertexValue(0), 1.5);
  EXPECT_EQ(g.vertexValue(1), -2.0);
  setVertexValue(g, this->vertexOf(1), 4.0);
  EXPECT_EQ(g.vertexValue(1), 4.0);
  EXPECT_EQ(g.vertexIdOf(this->vertexOf(1)), 1u);
}

TYPED_TEST(QueriesTest, GraphUserData) {
  auto& g = this->g();
  EXPECT_FALSE(g.setData(nullptr));
  EXPECT_FALSE(g.getData());
  const Array first = zkhost::structScalar({{"a", zkhost::doubleScalar(1)}});
  const Array second = zkhost::doubleScalar(2);
  EXPECT_FALSE(g.setData(first.get()));
  const SharedArray stored = g.getData();
  ASSERT_TRUE(stored);
  EXPECT_TRUE(vxIsInternalForm(stored.get()));
  EXPECT_TRUE(vxArraysEqual(stored.get(), first.get()));

  // The previous datum is handed back unconverted and lives while someone holds it.
  const SharedArray previous = g.setData(second.get());
  EXPECT_EQ(previous.get(), stored.get());
  EXPECT_TRUE(vxIsInternalForm(previous.get()));
  EXPECT_TRUE(vxArraysEqual(g.getData().get(), second.get()));
  EXPECT_TRUE(g.setData(nullptr));
  EXPECT_FALSE(g.getData());
}

// Readers share the stored array; the graph and the reader both keep it alive.
TYPED_TEST(QueriesTest, VertexAndEdgeUserDataIsShared) {
  auto& g = this->g();
  const Array datum = zkhost::doubleScalar(3);
  g.addVertex(0.0, datum.get());
  g.addVertex(0.0);
  g.addEdge(0, 1, 0.0, datum.get());
  const SharedArray v = g.getData(0u);
  EXPECT_EQ(v.get(), g.getData(0u).get());
  EXPECT_EQ(v.get(), vertexDataOf(g, this->vertexOf(0)).get());
  const SharedArray e = g.getData(0u, 1u);
  EXPECT_EQ(e.get(), edgeDataOfPair(g, VertexIdPair{0, 1}).get());
  const auto edges = boost::edges(this->storage());
  EXPECT_EQ(e.get(), edgeDataOf(g, *edges.first).get());
  g.removeVertex(0u);
  EXPECT_TRUE(vxArraysEqual(v.get(), datum.get()));  // still alive through the reader
  EXPECT_TRUE(vxArraysEqual(e.get(), datum.get()));
}

// setVertexData with null keeps the stored datum as it is, in the internal form.
TYPED_TEST(QueriesTest, SetVertexAndEdgeData) {
  auto& g = this->g();
  this->build(2, {{0, 1}});
  const Array datum = zkhost::doubleScalar(3);
  setVertexData(g, this->vertexOf(0), datum.get());
  const SharedArray stored = g.getData(0u);
  ASSERT_TRUE(stored);
  EXPECT_TRUE(vxIsInternalForm(stored.get()));
  setVertexData(g, this->vertexOf(0), nullptr);
  EXPECT_EQ(g.getData(0u).get(), stored.get());
  EXPECT_TRUE(vxIsInternalForm(stored.get()));

  setEdgeData(g, this->vertexOf(0), this->vertexOf(1), datum.get());
  setEdgeValue(g, this->vertexOf(0), this->vertexOf(1), 6.0);
  EXPECT_TRUE(vxIsInternalForm(g.getData(0u, 1u).get()));
  EXPECT_EQ(g.edgeValue(0, 1), 6.0);
  // Without an edge from the source to the target nothing is written and nothing raised.
  if (this->directed) {
    setEdgeValue(g, this->vertexOf(1), this->vertexOf(0), 9.0);
    setEdgeData(g, this->vertexOf(1), this->vertexOf(0), datum.get());
    EXPECT_EQ(g.edgeValue(0, 1), 6.0);
    EXPECT_EQ(g.edgeCount(), 1u);
  }
  EXPECT_GRAPH_ERROR(setEdgeValue(g, this->vertexOf(0), VertexDescriptor(), 1.0),
                     "BadVertexDescriptor", 0);
}

// exchangeUserData hands back the datum it replaced in external form; null and a failing
// conversion replace nothing and leave the stored datum in the internal form.
TYPED_TEST(QueriesTest, ExchangeUserData) {
  const Array first = zkhost::doubleScalar(1);
  const Array second = zkhost::doubleScalar(2);
  EdgePropData record;
  EXPECT_FALSE(exchangeUserData(record, first.get()));
  const SharedArray kept = record.data;
  EXPECT_EQ(exchangeUserData(record, nullptr).get(), kept.get());
  {
    const zkfaults::ScopedFault noMemory(zkfaults::FaultSite::ArrayCreation, 1);
    EXPECT_THROW(exchangeUserData(record, second.get()), cx::except::bad_alloc);
  }
  EXPECT_EQ(record.data.get(), kept.get());
  EXPECT_TRUE(vxIsInternalForm(kept.get()));
  const SharedArray old = exchangeUserData(record, second.get());
  EXPECT_EQ(old.get(), kept.get());
  EXPECT_FALSE(vxIsInternalForm(old.get()));
  EXPECT_TRUE(vxIsInternalForm(record.data.get()));
  EXPECT_TRUE(vxArraysEqual(record.data.get(), second.get()));
}

// Parts for IDs stand for the table entries as they are; an ID that is not live gives an
// invalid part recording that ID, and an ID beyond the table reads nothing past it.
TYPED_TEST(QueriesTest, VertexPartsForIds) {
  auto& g = this->g();
  this->addVertices(3);
  g.removeVertex(1u);
  const VertexIdList ids = {2, 0, 1, 100};
  const auto parts = owned(g.vertexParts(&ids));
  ASSERT_EQ(parts.size(), 4u);
  EXPECT_TRUE(parts[0]->isValid());
  EXPECT_EQ(parts[0]->id(), 2u);
  EXPECT_TRUE(parts[1]->isValid());
  EXPECT_FALSE(parts[2]->isValid());
  EXPECT_EQ(parts[2]->id(), 1u);
  EXPECT_FALSE(parts[3]->isValid());
  EXPECT_EQ(parts[3]->id(), 100u);
  EXPECT_EQ(parts[3]->value(), 0.0);

  const auto all = owned(g.vertexParts(nullptr));
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->id(), 0u);
  EXPECT_EQ(all[1]->id(), 2u);
}

TYPED_TEST(QueriesTest, PairHelpers) {
  auto& g = this->g();
  this->build(3, {{2, 0}});
  const VertexPairs vertices = vertexPairsFromIdPairs(g, {{2, 0}, {1, 1}});
  ASSERT_EQ(vertices.size(), 2u);
  EXPECT_EQ(idPairFromVertices(g, vertices[0]), (VertexIdPair{2, 0}));
  EXPECT_EQ(idPairFromVertices(g, {VertexDescriptor(), vertices[1].second}), (VertexIdPair{0, 1}));
  const auto edges = boost::edges(this->storage());
  EXPECT_EQ(edgeIdPair(g, *edges.first), (VertexIdPair{2, 0}));
  EXPECT_GRAPH_ERROR(vertexPairsFromIdPairs(g, {{0, 1}, {5, 1}}), "VertexIDOutOfRange", 5, 0, 2);
}

}  // namespace
