// The SerializedGraph accessors on a graph handle, as the property adaptor calls them: what a
// save holds, that a load gives the saved graph of the saved kind, and that a refused load
// leaves the handle holding its graph exactly as it was. The VertexIDs and EdgeVectors getters.
#include <functional>
#include <string>
#include <vector>

#include "bridge/property_adaptor.hpp"
#include "bridge/struct_fields.hpp"
#include "classes/graph_handlers.hpp"
#include "graph/graph_handle.hpp"
#include "graph/graph_records.hpp"
#include "graph/graph_walk.hpp"
#include "graph/vertex_capacity.hpp"
#include "graph_test_util.hpp"

namespace {

using zkhost::Array;
using zkhost::ArrayRef;
using zktest::ErrorArg;

Array u32(std::uint32_t v) { return zkhost::uint32Scalar(v); }
Array dbl(double v) { return zkhost::doubleScalar(v); }
Array vertexRecords(std::initializer_list<std::initializer_list<ArrayRef>> elements) {
  return zkhost::structRow({"id", "value", "props"}, elements);
}
Array edgeRecords(std::initializer_list<std::initializer_list<ArrayRef>> elements) {
  return zkhost::structRow({"source", "target", "value", "props"}, elements);
}
Array savedGraph(ArrayRef props, ArrayRef vdata, ArrayRef edata, ArrayRef directed) {
  return zkhost::structScalar(
      {{"props", props}, {"vdata", vdata}, {"edata", edata}, {"directed", directed}});
}

template <class F>
void expectGraphError(F&& f, const std::string& id, const std::vector<ErrorArg>& args) {
  const auto caught = zktest::caughtGraphError(std::forward<F>(f));
  if (!caught) return;
  EXPECT_EQ(zktest::describeMessage(*caught),
            zktest::describeMessage(zktest::expectedGraphMessage(id, args)));
}

class SerializedGraphTest : public zktest::HostTest {
 protected:
  void TearDown() override {
    handle.reset(nullptr, false);
    zktest::HostTest::TearDown();
  }

  // The getter's answer, destroyed through the property's release.
  Array save(gphGraphHandle& h) {
    const vxArray* saved = Graph_SerializedGraph_get(&h);
    Array copy(saved ? vxDuplicateArray(saved) : nullptr);
    Graph_SerializedGraph_release(&h, saved);
    return copy;
  }
  void load(gphGraphHandle& h, ArrayRef value) { Graph_SerializedGraph_set(&h, value.get()); }

  // A directed graph: vertices 0, 2, 3 (1 removed) with values 0, 2, 3, the edges 0->2, 0->2,
  // 3->3, user data on the graph, on vertex 3 and on the 3->3 edge.
  gphGraphBase& buildSample(bool directed) {
    gphGraphBase* g = directed ? static_cast<gphGraphBase*>(new gphDirectedGraph())
                               : static_cast<gphGraphBase*>(new gphUndirectedGraph());
    handle.reset(g, false);
    const Array datum = zkhost::structScalar({{"w", dbl(2)}});
    for (unsigned k = 0; k < 4; ++k) g->addVertex(k, k == 3 ? datum.get() : nullptr);
    g->removeVertex(1u);
    g->addEdge(0u, 2u);
    g->addEdge(0u, 2u);
    g->addEdge(3u, 3u, 5.0, datum.get());
    const Array graphDatum = zkhost::string("graph");
    g->setData(graphDatum.get());
    return *g;
  }

  gphGraphHandle handle;
};

// --- Saving -----------------------------------------------------------------------------------

TEST_F(SerializedGraphTest, ASaveHoldsDataRecordsAndKind) {
  for (const bool directed : {true, false}) {
    SCOPED_TRACE(directed);
    gphGraphBase& g = buildSample(directed);
    const Array saved = save(handle);
    EXPECT_EQ(zkhost::dimensions(saved), (std::vector<vxSize>{1, 1}));
    EXPECT_EQ(structFieldNames(saved.get()),
              (std::vector<std::string>{"props", "vdata", "edata", "directed"}));
    EXPECT_EQ(zkhost::toString(zkhost::fieldOf(saved, "props")), "graph");
    EXPECT_TRUE(vxArraysEqual(zkhost::fieldOf(saved, "vdata"), Array(g.vertexStructArray()).get()));
    EXPECT_TRUE(vxArraysEqual(zkhost::fieldOf(saved, "edata"), Array(g.edgeStructArray()).get()));
    const vxArray* kind = zkhost::fieldOf(saved, "directed");
    EXPECT_TRUE(vxIsLogicalScalar(kind));
    EXPECT_EQ(zkhost::toBool(kind), directed);
  }
}

TEST_F(SerializedGraphTest, TheSaveSharesTheGraphDataAndTheReleaseDestroysIt) {
  gphGraphBase& g = buildSample(true);
  const std::size_t before = vxLiveArrayCount();
  const vxArray* saved = Graph_SerializedGraph_get(&handle);
  EXPECT_TRUE(vxSharesData(zkhost::fieldOf(saved, "props"), g.getData().get()));
  EXPECT_GT(vxLiveArrayCount(), before);
  Graph_SerializedGraph_release(&handle, saved);
  EXPECT_EQ(vxLiveArrayCount(), before);
}

TEST_F(SerializedGraphTest, AnEmptyGraphSavesEmptyRecordsAndNoData) {
  handle.reset(new gphUndirectedGraph(), false);
  const Array saved = save(handle);
  const vxArray* props = zkhost::fieldOf(saved, "props");
  EXPECT_EQ(zkhost::className(props), "double");
  EXPECT_EQ(zkhost::dimensions(props), (std::vector<vxSize>{0, 1}));
  EXPECT_EQ(zkhost::dimensions(zkhost::fieldOf(saved, "vdata")), (std::vector<vxSize>{1, 0}));
  EXPECT_EQ(zkhost::dimensions(zkhost::fieldOf(saved, "edata")), (std::vector<vxSize>{1, 0}));
  EXPECT_FALSE(zkhost::toBool(zkhost::fieldOf(saved, "directed")));

  gphGraphHandle other;
  load(other, saved);
  EXPECT_FALSE(other.get()->isDirected());
  EXPECT_EQ(other.get()->vertexCount(), 0u);
  EXPECT_FALSE(other.get()->getData());
}

TEST_F(SerializedGraphTest, HandlesWithoutAGraph) {
  EXPECT_EQ(Graph_SerializedGraph_get(nullptr), nullptr);
  EXPECT_EQ(Graph_VertexIDs_get(nullptr), nullptr);
  EXPECT_EQ(Graph_EdgeVectors_get(nullptr), nullptr);
  for (const auto& get : std::vector<std::function<void()>>{
           [&] { Graph_SerializedGraph_get(&handle); }, [&] { Graph_VertexIDs_get(&handle); },
           [&] { Graph_EdgeVectors_get(&handle); }}) {
    EXPECT_GRAPH_ERROR(get(), "InternalNullPtr", "graph handle dereference", "impl");
  }
  const Array saved =
      savedGraph(dbl(1), vertexRecords({}), edgeRecords({}), zkhost::logicalScalar(true));
  EXPECT_GRAPH_ERROR(Graph_SerializedGraph_set(nullptr, saved.get()), "InternalNullPtr",
                     "graph handle dereference", "impl");
}

// --- Loading ----------------------------------------------------------------------------------

TEST_F(SerializedGraphTest, ALoadGivesTheSavedGraphOfTheSavedKind) {
  for (const bool directed : {true, false}) {
    for (const bool targetDirected : {true, false}) {
      SCOPED_TRACE(std::to_string(directed) + " into " + std::to_string(targetDirected));
      buildSample(directed);
      const Array saved = save(handle);
      // The target already holds an empty graph, of either kind.
      gphGraphHandle target;
      target.reset(targetDirected ? static_cast<gphGraphBase*>(new gphDirectedGraph())
                                  : static_cast<gphGraphBase*>(new gphUndirectedGraph()),
                   false);
      load(target, saved);
      EXPECT_EQ(target.get()->isDirected(), directed);
      EXPECT_TRUE(target.ownsGraph());
      EXPECT_TRUE(vxArraysEqual(save(target).get(), saved.get()));
      EXPECT_EQ(target.get()->addVertex(0.0), 4u);
    }
  }
}

TEST_F(SerializedGraphTest, ADirectedLoadReplacesAGraphWithParts) {
  buildSample(false);
  gphGraphHandle source;
  source.reset(new gphDirectedGraph(), false);
  source.get()->addVertex(7.0);
  const Array saved = save(source);
  load(handle, saved);
  EXPECT_TRUE(handle.get()->isDirected());
  EXPECT_EQ(handle.get()->vertexCount(), 1u);
  EXPECT_EQ(handle.get()->vertexValue(0), 7.0);
  EXPECT_FALSE(handle.get()->getData());
}

// An undirected save without parts gives an empty graph, also where the handle held parts.
TEST_F(SerializedGraphTest, AnUndirectedSaveWithoutPartsEmptiesTheGraph) {
  buildSample(true);
  const Array saved = savedGraph(zkhost::string("d"), vertexRecords({}), edgeRecords({}),
                                 zkhost::logicalScalar(false));
  load(handle, saved);
  EXPECT_FALSE(handle.get()->isDirected());
  EXPECT_EQ(handle.get()->vertexCount(), 0u);
  EXPECT_EQ(zkhost::toString(handle.get()->getData().get()), "d");
}

TEST_F(SerializedGraphTest, SavedFieldsAreFoundByName) {
  const Array saved =
      zkhost::structScalar({{"directed", zkhost::logicalScalar(true)},
                            {"extra", dbl(0)},
                            {"edata", edgeRecords({{u32(4), u32(4), dbl(1), nullptr}})},
                            {"vdata", vertexRecords({{u32(4), dbl(2), nullptr}})},
                            {"props", zkhost::string("p")}});
  load(handle, saved);
  EXPECT_EQ(handle.get()->vertexValue(4), 2.0);
  EXPECT_EQ(handle.get()->edgeValue(4, 4), 1.0);
  EXPECT_EQ(zkhost::toString(handle.get()->getData().get()), "p");
}

// A load into a borrowed graph forgets it without deleting it and owns the loaded one.
TEST_F(SerializedGraphTest, ALoadIntoABorrowingHandleLeavesTheBorrowedGraph) {
  gphDirectedGraph borrowed;
  borrowed.addVertex(1.0);
  handle.reset(&borrowed, true);
  const Array saved = savedGraph(dbl(0), vertexRecords({{u32(0), dbl(9), nullptr}}),
                                 edgeRecords({}), zkhost::logicalScalar(true));
  load(handle, saved);
  EXPECT_NE(handle.get(), &borrowed);
  EXPECT_TRUE(handle.ownsGraph());
  EXPECT_EQ(handle.get()->vertexValue(0), 9.0);
  EXPECT_EQ(borrowed.vertexValue(0), 1.0);
}

struct RefusedLoad {
  const char* name;
  std::function<Array()> value;
  std::string id;
  std::vector<ErrorArg> args;
};

Array logical(bool v) { return zkhost::logicalScalar(v); }
Array oneVertex() { return vertexRecords({{u32(0), dbl(0), nullptr}}); }
Array noEdges() { return edgeRecords({}); }

// Each is loaded into the sample graph (directed, with parts).
std::vector<RefusedLoad> refusedLoads() {
  return {
      {"no value", [] { return Array(); }, "InitDataEmpty", {"graph"}},
      {"empty struct", [] { return zkhost::structRow({"props"}, {}); }, "InitDataEmpty", {"graph"}},
      {"no vdata and no edata",
       [] {
         return zkhost::structScalar({{"props", dbl(0)}, {"directed", logical(true)}});
       },
       "InitDataMissingField",
       {"graph", "vdata"}},
      {"no edata",
       [] {
         return zkhost::structScalar(
             {{"props", dbl(0)}, {"vdata", oneVertex()}, {"directed", logical(true)}});
       },
       "InitDataMissingField",
       {"graph", "edata"}},
      {"a double", [] { return dbl(3); }, "InitDataMissingField", {"graph", "props"}},
      {"vdata unset",
       [] { return savedGraph(dbl(0), nullptr, nullptr, nullptr); },
       "InitDataMissingField",
       {"vertex", "vdata"}},
      {"edata unset",
       [] { return savedGraph(nullptr, oneVertex(), nullptr, nullptr); },
       "InitDataMissingField",
       {"edge", "edata"}},
      {"props unset",
       [] { return savedGraph(nullptr, oneVertex(), noEdges(), nullptr); },
       "InitDataMissingField",
       {"property", "props"}},
      {"directed unset",
       [] { return savedGraph(dbl(0), oneVertex(), noEdges(), nullptr); },
       "InitDataMissingField",
       {"directed", "directed"}},
      {"directed a double",
       [] { return savedGraph(dbl(0), oneVertex(), noEdges(), dbl(1)); },
       "FieldTypeWrong",
       {"serialized graph data", "directed", "logical scalar", "double", 1, ""}},
      {"directed two logicals",
       [] {
         return savedGraph(dbl(0), oneVertex(), noEdges(), zkhost::logicalRow({true, true}));
       },
       "FieldTypeWrong",
       {"serialized graph data", "directed", "logical scalar", "logical", 2, "s"}},
      {"directed no logical",
       [] { return savedGraph(dbl(0), oneVertex(), noEdges(), zkhost::logicalRow({})); },
       "FieldTypeWrong",
       {"serialized graph data", "directed", "logical scalar", "logical", 0, ""}},
      {"undirected with vertices into a graph with vertices",
       [] { return savedGraph(dbl(0), oneVertex(), noEdges(), logical(false)); },
       "VertexInitRequiresEmptyGraph",
       {3}},
      {"undirected with edges into a graph with edges",
       [] {
         return savedGraph(dbl(0), vertexRecords({}),
                           edgeRecords({{u32(0), u32(0), dbl(0), nullptr}}), logical(false));
       },
       "EdgeInitRequiresUnconnectedGraph",
       {3}},
      {"edges without vertices",
       [] {
         return savedGraph(dbl(0), vertexRecords({}),
                           edgeRecords({{u32(0), u32(0), dbl(0), nullptr}}), logical(true));
       },
       "EdgeInitRequiresVertices",
       {}},
      {"vdata not a struct",
       [] { return savedGraph(dbl(0), dbl(1), noEdges(), logical(true)); },
       "InitDataMustBeStruct",
       {"vertex", "double"}},
      {"a bad vertex after good ones",
       [] {
         return savedGraph(dbl(0),
                           vertexRecords({{u32(0), dbl(0), nullptr},
                                          {u32(1), dbl(0), nullptr},
                                          {u32(4294967295u), dbl(0), nullptr}}),
                           noEdges(), logical(true));
       },
       "VertexIDOutOfRange",
       {4294967295u, 0, largestAffordableVertexId(gphDirectedGraph())}},
      {"a bad edge after good ones",
       [] {
         return savedGraph(
             dbl(0), vertexRecords({{u32(0), dbl(0), nullptr}, {u32(2), dbl(0), nullptr}}),
             edgeRecords({{u32(0), u32(2), dbl(0), nullptr}, {u32(2), u32(1), dbl(0), nullptr}}),
             logical(true));
       },
       "BadVertexID",
       {1}},
      {"edata not a struct",
       [] { return savedGraph(dbl(0), oneVertex(), zkhost::cellRow({dbl(1)}), logical(true)); },
       "InitDataMustBeStruct",
       {"edge", "cell"}},
  };
}

TEST_F(SerializedGraphTest, ARefusedLoadLeavesTheGraphAsItWas) {
  for (const RefusedLoad& c : refusedLoads()) {
    SCOPED_TRACE(c.name);
    buildSample(true);
    const gphGraphBase* before = handle.get();
    const Array saved = save(handle);
    const Array value = c.value();
    expectGraphError([&] { load(handle, value); }, c.id, c.args);
    EXPECT_EQ(handle.get(), before);
    EXPECT_TRUE(vxArraysEqual(save(handle).get(), saved.get()));
  }
}

// A findIf predicate or a visit callback that loads into the graph it walks would free the
// graph under the walk.
TEST_F(SerializedGraphTest, ALoadIntoAGraphBeingWalkedIsRefused) {
  gphDirectedGraph& g = static_cast<gphDirectedGraph&>(buildSample(true));
  const Array saved = save(handle);
  const Array other = savedGraph(dbl(0), oneVertex(), noEdges(), logical(true));
  {
    GraphWalk walk(graphPropertyOf(g.adjacencyList()));
    EXPECT_GRAPH_ERROR(load(handle, other), "InternalNullPtr",
                       "load while the graph is searched or visited",
                       "permission to change the graph");
    EXPECT_EQ(handle.get(), &g);
    EXPECT_TRUE(vxArraysEqual(save(handle).get(), saved.get()));
  }
  load(handle, other);
  EXPECT_EQ(handle.get()->vertexCount(), 1u);
}

// --- VertexIDs, EdgeVectors -------------------------------------------------------------------

TEST_F(SerializedGraphTest, IdPropertiesAnswerFreshArrays) {
  buildSample(true);
  vxArray* ids = Graph_VertexIDs_get(&handle);
  vxArray* edges = Graph_EdgeVectors_get(&handle);
  EXPECT_EQ(zkhost::describe(ids), zkhost::describe(zkhost::uint32Matrix({{0}, {2}, {3}})));
  EXPECT_EQ(zkhost::describe(edges),
            zkhost::describe(zkhost::uint32Matrix({{0, 2}, {0, 2}, {3, 3}})));
  freeArrayValue(&handle, ids);
  freeArrayValue(&handle, edges);
}

}  // namespace
