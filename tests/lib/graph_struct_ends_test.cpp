// Struct end points of Graph.addEdge over a graph whose search is a stand-in: it answers the
// first vertex whose user data equals the search data, as the user-data test of the host does,
// and records how it was asked. This shows how the handler resolves struct ends (one search per
// element with a fresh predicate from the host's str2func, a new vertex carrying the element when
// the search finds none, sources before targets) without the host-predicate search itself.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "classes/graph_handlers.hpp"
#include "expect_graph_error.hpp"
#include "graph/graph.hpp"
#include "graph/graph_handle.hpp"
#include "host_test.hpp"
#include "vx/vx_host.hpp"
#include "zkhost/values.hpp"

namespace {

class SearchingGraph : public gphGraph<DirectedGraph> {
 public:
  void findIf(VertexIdList* vertexHits, VertexIdPairs* edgeHits, const vxArray* predicate,
              const vxArray* searchData, unsigned count) const override {
    ++searches;
    predicateNames.emplace_back(vxGetFunctionName(predicate));
    askedForEdges = askedForEdges || edgeHits != nullptr;
    counts.push_back(count);
    for (unsigned id : vertexIds()) {
      SharedArray data = getData(id);
      if (data && vxArraysEqual(data.get(), searchData)) {
        vertexHits->push_back(id);
        return;
      }
    }
  }

  mutable int searches = 0;
  mutable std::vector<std::string> predicateNames;
  mutable std::vector<unsigned> counts;
  mutable bool askedForEdges = false;
};

class GraphStructEndsLibTest : public zktest::HostTest {
 protected:
  void SetUp() override {
    zktest::HostTest::SetUp();
    graph = new SearchingGraph();
    handle.reset(graph, false);
    graph->addVertices(3, nullptr, nullptr, nullptr);
  }
  void TearDown() override {
    vxDestroyArray(out[0].array());
    handle.reset(nullptr, false);
    zktest::HostTest::TearDown();
  }
  // addEdge(sources, targets) for one output; answers the added pairs in column order.
  std::vector<double> addEdge(const vxArray* sources, const vxArray* targets) {
    vxDestroyArray(out[0].array());
    out[0] = DYNValue();
    const DYNValue in[] = {DYNValue::fromArray(sources), DYNValue::fromArray(targets)};
    Graph_addEdge(&handle, 1, out, 2, in);
    return zkhost::toDoubles(out[0].array());
  }
  static zkhost::Array datum(double x) {
    return zkhost::structScalar({{"x", zkhost::doubleScalar(x)}});
  }

  gphGraphHandle handle;
  SearchingGraph* graph = nullptr;
  DYNValue out[1];
};

TEST_F(GraphStructEndsLibTest, EachElementIsSearchedOnceWithAFreshUserDataTest) {
  zkhost::Array sources =
      zkhost::structRow({"x"}, {{zkhost::doubleScalar(1)}, {zkhost::doubleScalar(2)}});
  zkhost::Array targets =
      zkhost::structRow({"x"}, {{zkhost::doubleScalar(3)}, {zkhost::doubleScalar(4)}});
  EXPECT_EQ(addEdge(sources.get(), targets.get()), (std::vector<double>{3, 4, 5, 6}));
  EXPECT_EQ(graph->searches, 4);
  EXPECT_EQ(graph->predicateNames,
            std::vector<std::string>(4, "zelkor.internal.container.graph.util.isUserDataEqual"));
  EXPECT_EQ(graph->counts, std::vector<unsigned>(4, 1));
  EXPECT_FALSE(graph->askedForEdges);
  // The new vertices carry their element, with value 0.
  EXPECT_TRUE(vxArraysEqual(graph->getData(5).get(), datum(3).get()));
  EXPECT_EQ(graph->vertexValue(6), 0.0);
  EXPECT_EQ(graph->edgeCount(), 2u);
}

TEST_F(GraphStructEndsLibTest, AMatchIsTakenAndSourcesAreResolvedBeforeTargets) {
  zkhost::Array seven = datum(7);
  // The source creates vertex 3; the target's search then finds it.
  EXPECT_EQ(addEdge(seven.get(), seven.get()), (std::vector<double>{3, 3}));
  EXPECT_EQ(graph->vertexCount(), 4u);
  // A struct beside IDs: found again, paired with each ID.
  zkhost::Array ids = zkhost::doubleRow({0, 1});
  EXPECT_EQ(addEdge(seven.get(), ids.get()), (std::vector<double>{3, 3, 0, 1}));
  EXPECT_EQ(graph->vertexCount(), 4u);
}

TEST_F(GraphStructEndsLibTest, VerticesMadeForStructEndsStayWhenTheTargetsFail) {
  zkhost::Array nine = datum(9);
  zkhost::Array far = zkhost::doubleScalar(7);
  EXPECT_GRAPH_ERROR(addEdge(nine.get(), far.get()), "VertexIDOutOfRange", 7, 0, 3);
  EXPECT_EQ(graph->vertexCount(), 4u);
  EXPECT_EQ(graph->edgeCount(), 0u);
}

// The optional inputs after the ends: a value and a datum in either order.
TEST_F(GraphStructEndsLibTest, TheValueAndTheDatumMayComeInEitherOrder) {
  zkhost::Array zero = zkhost::doubleScalar(0);
  zkhost::Array value = zkhost::doubleScalar(2.5);
  zkhost::Array data = datum(1);
  for (bool valueFirst : {true, false}) {
    SCOPED_TRACE(valueFirst ? "value first" : "datum first");
    const unsigned target = valueFirst ? 1 : 2;
    zkhost::Array to = zkhost::doubleScalar(target);
    const DYNValue in[] = {DYNValue::fromArray(zero.get()), DYNValue::fromArray(to.get()),
                           DYNValue::fromArray(valueFirst ? value.get() : data.get()),
                           DYNValue::fromArray(valueFirst ? data.get() : value.get())};
    Graph_addEdge(&handle, 0, out, 4, in);
    EXPECT_EQ(out[0].array(), nullptr);  // no output asked for, none written
    EXPECT_EQ(graph->edgeValue(0, target), 2.5);
    EXPECT_TRUE(vxArraysEqual(graph->getData(0, target).get(), data.get()));
  }
}

}  // namespace
