// A graph being walked by a search or visit refuses every change of its structure, through
// any graph object over the same storage, and reads and value writes still work.
#include <functional>
#include <string>
#include <vector>

#include "graph/graph_walk.hpp"
#include "graph_test_util.hpp"

namespace zktest {
namespace {

// Each test builds a small graph in the fixture and holds a GraphWalk on the graph property of its
// storage. The walk lasts as long as that object's scope, so the braces in the tests decide when
// changes are refused.
template <class G>
class GraphWalkTest : public GraphTest<G> {};
TYPED_TEST_SUITE(GraphWalkTest, GraphKinds, GraphKindNames);

// Every adder and remover, each with the name it reports.
template <class G>
std::vector<std::pair<std::string, std::function<void(gphGraph<G>&)>>> changes() {
  // The arguments fit the graph of the test below, vertices 0 to 2 with edges 0-1 and 1-2, so a
  // missing vertex or edge can't be what stops a call. The empty list for addEdges would add
  // nothing and must still be refused. Overloads share one reported name.
  return {
      {"addVertex", [](gphGraph<G>& g) { g.addVertex(1.0); }},
      {"addVertex", [](gphGraph<G>& g) { g.addVertex(1.0, nullptr); }},
      {"addVertices", [](gphGraph<G>& g) { g.addVertices(2, nullptr, nullptr, nullptr); }},
      {"addEdge", [](gphGraph<G>& g) { g.addEdge(0u, 1u); }},
      {"addEdge", [](gphGraph<G>& g) { g.addEdge(0u, 1u, 2.0); }},
      {"addEdge", [](gphGraph<G>& g) { g.addEdge(0u, 1u, 2.0, nullptr); }},
      {"addEdges", [](gphGraph<G>& g) { g.addEdges({}, nullptr, nullptr); }},
      {"addEdgesByIds",
       [](gphGraph<G>& g) {
         g.addEdgesByIds({{0, 1}}, nullptr, nullptr);
       }},
      {"addEdgesFromLists",
       [](gphGraph<G>& g) { g.addEdgesFromLists({0}, {1}, nullptr, nullptr, nullptr); }},
      {"addEdgeVector",
       [](gphGraph<G>& g) {
         // One row, so one edge from 0 to 1; the Array has to outlive the call that borrows its
         // pointer.
         zkhost::Array m = zkhost::uint32Matrix({{0, 1}});
         g.addEdgeVector(m.get(), nullptr, nullptr, nullptr, nullptr);
       }},
      {"removeVertex", [](gphGraph<G>& g) { g.removeVertex(2u); }},
      {"removeEdge", [](gphGraph<G>& g) { g.removeEdge(0u, 1u); }},
      {"removeEdge", [](gphGraph<G>& g) { g.removeEdge(VertexIdPair(0, 1)); }},
      {"removeEdges",
       [](gphGraph<G>& g) {
         g.removeEdges({{0, 1}});
       }},
  };
}

TYPED_TEST(GraphWalkTest, EveryChangeIsRefusedWhileWalkedAndAllowedAfter) {
  this->build(3, {{0, 1}, {1, 2}});
  // A second graph object over the same storage, as a part or a callback's Graph holds it.
  gphGraph<TypeParam> sharing(this->g().storage());
  for (const auto& [name, change] : changes<TypeParam>()) {
    SCOPED_TRACE(name);
    {
      // The walk is taken through the fixture's storage while the change goes through the other
      // graph object, so the refusal has to come from state the two share.
      GraphWalk walk(graphPropertyOf(this->storage()));
      EXPECT_TRUE(this->g().isBeingWalked());
      EXPECT_GRAPH_ERROR(change(sharing), "InternalNullPtr",
                         name + " while the graph is searched or visited",
                         "permission to change the graph");
      // The check is also called directly, with an operation name that no entry of the list has.
      EXPECT_GRAPH_ERROR(refuseChangeDuringWalk(this->g(), "load"), "InternalNullPtr",
                         "load while the graph is searched or visited",
                         "permission to change the graph");
      // Unchanged counts show that the refusal came before any part of the change was made.
      EXPECT_EQ(this->g().vertexCount(), 3u);
      EXPECT_EQ(this->g().edgeCount(), 2u);
    }
    EXPECT_FALSE(this->g().isBeingWalked());
  }
}

TYPED_TEST(GraphWalkTest, NestedWalksEndWithTheOuterOne) {
  this->build(2, {});
  {
    GraphWalk outer(graphPropertyOf(this->storage()));
    { GraphWalk inner(graphPropertyOf(this->storage())); }
    // The inner walk has already ended here; a plain flag cleared by its destructor would let the
    // next change through.
    EXPECT_TRUE(this->g().isBeingWalked());
    EXPECT_GRAPH_ERROR(this->g().addVertex(0.0), "InternalNullPtr",
                       "addVertex while the graph is searched or visited",
                       "permission to change the graph");
  }
  // The build used IDs 0 and 1, so getting 2 also shows that the refused addVertex took no ID.
  EXPECT_EQ(this->g().addVertex(0.0), 2u);
}

TYPED_TEST(GraphWalkTest, ReadsAndValueWritesGoOnDuringAWalk) {
  this->build(2, {{0, 1}});
  GraphWalk walk(graphPropertyOf(this->storage()));
  VertexPartPtr v = this->vertexPart(1);
  v->setValue(4.5);
  // Reading through the graph shows that the value set on the part reached the shared storage.
  EXPECT_EQ(this->g().vertexValue(1), 4.5);
  EXPECT_TRUE(this->g().isEdge(0, 1));
}

TYPED_TEST(GraphWalkTest, AnotherGraphIsNotAffected) {
  this->build(1, {});
  // A default-constructed graph has its own storage, so it hands out its first ID, 0, during the
  // walk.
  gphGraph<TypeParam> other;
  GraphWalk walk(graphPropertyOf(this->storage()));
  EXPECT_FALSE(other.isBeingWalked());
  EXPECT_EQ(other.addVertex(0.0), 0u);
}

}  // namespace
}  // namespace zktest
