// The graph handle: ownership and borrowing, replacement, and the handle check of the Graph
// handlers.
#include <boost/weak_ptr.hpp>

#include "graph/graph_handle.hpp"
#include "graph_test_util.hpp"

namespace {

class GraphHandleTest : public zktest::HostTest {
 protected:
  // A new graph and a watch on its storage, which lives exactly as long as the graph.
  gphDirectedGraph* newGraph(boost::weak_ptr<DirectedGraph>& watch) {
    auto* graph = new gphDirectedGraph();
    watch = graph->storage();
    return graph;
  }
};

TEST_F(GraphHandleTest, ANewHandleHoldsNoGraph) {
  gphGraphHandle handle;
  EXPECT_EQ(handle.get(), nullptr);
  EXPECT_TRUE(handle.ownsGraph());
  EXPECT_GRAPH_ERROR(dereferenceGraphHandle(handle), "InternalNullPtr", "graph handle dereference",
                     "impl");
  const gphGraphHandle* none = nullptr;
  EXPECT_GRAPH_ERROR(dereferenceGraphHandle(none), "InternalNullPtr", "graph handle dereference",
                     "impl");
}

TEST_F(GraphHandleTest, AnOwningHandleDeletesItsGraph) {
  boost::weak_ptr<DirectedGraph> watch;
  {
    gphGraphHandle handle;
    gphDirectedGraph* graph = newGraph(watch);
    handle.reset(graph, false);
    EXPECT_EQ(dereferenceGraphHandle(handle), graph);
    EXPECT_TRUE(handle.ownsGraph());
  }
  EXPECT_TRUE(watch.expired());
}

TEST_F(GraphHandleTest, ABorrowingHandleLeavesItsGraphAlive) {
  boost::weak_ptr<DirectedGraph> watch;
  std::unique_ptr<gphDirectedGraph> graph(newGraph(watch));
  {
    gphGraphHandle handle;
    handle.reset(graph.get(), true);
    EXPECT_FALSE(handle.ownsGraph());
    EXPECT_EQ(dereferenceGraphHandle(&handle), graph.get());
  }
  EXPECT_FALSE(watch.expired());
}

TEST_F(GraphHandleTest, ResetReplacesAnOwnedGraph) {
  boost::weak_ptr<DirectedGraph> first;
  boost::weak_ptr<DirectedGraph> second;
  gphGraphHandle handle;
  handle.reset(newGraph(first), false);
  handle.reset(handle.get(), false);  // the same graph: kept
  EXPECT_FALSE(first.expired());
  handle.reset(newGraph(second), false);
  EXPECT_TRUE(first.expired());
  handle.reset(nullptr, false);
  EXPECT_TRUE(second.expired());
  EXPECT_EQ(handle.get(), nullptr);
}

// A borrowed graph is forgotten, never deleted, when the handle is given another.
TEST_F(GraphHandleTest, ResetForgetsABorrowedGraph) {
  boost::weak_ptr<DirectedGraph> borrowed;
  boost::weak_ptr<DirectedGraph> owned;
  std::unique_ptr<gphDirectedGraph> graph(newGraph(borrowed));
  {
    gphGraphHandle handle;
    handle.reset(graph.get(), true);
    handle.reset(newGraph(owned), false);
    EXPECT_FALSE(borrowed.expired());
    EXPECT_TRUE(handle.ownsGraph());
  }
  EXPECT_FALSE(borrowed.expired());
  EXPECT_TRUE(owned.expired());
}

}  // namespace
