// Graph.SerializedGraph as a script uses it: a saved graph loads back as the same graph (gaps in
// the IDs, parallel edges, self-loops, user data on the graph, its vertices and its edges, both
// kinds), and every refused load names its error exactly and leaves the graph as it was. Also
// the VertexIDs and EdgeVectors properties.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "graph_class_fixture.hpp"
#include "interp/interp_host.hpp"
#include "part_objects.hpp"
#include "saved_graph_records.hpp"
#include "vx/vx_host.hpp"

namespace {

using zkhost::Array;
using zkhost::ArrayRef;
using zkhost::doubleRow;
using zkhost::doubleScalar;
using zkhost::logicalScalar;
using zkhost::string;
using zkhost::uint32Scalar;
using zktest::edgeRecords;
using zktest::ErrorArg;
using zktest::GraphClassTest;
using zktest::savedGraph;
using zktest::vertexRecords;

std::vector<std::string> fieldNames(const vxArray* s) {
  std::vector<std::string> names;
  for (int k = 0; k < s->get_number_of_struct_fields(); ++k) {
    names.emplace_back(s->get_struct_field_name_by_number(k));
  }
  return names;
}
Array datum(const char* name) { return zkhost::structScalar({{"name", string(name)}}); }

class GraphSaveLoadTest : public GraphClassTest {
 protected:
  static Array save(ArrayRef g) { return get(g, "SerializedGraph"); }
  static void load(ArrayRef g, ArrayRef saved) { session().set(g, "SerializedGraph", saved); }

  // Vertices 0, 2 and 5 (1, 3, 4 removed) with values 10 to 15 and user data on each; the
  // edges 5->0 (value 1, with data), 0->2 twice (the older one with value 0, the newer with 7)
  // and the self-loop 2->2; user data on the graph.
  static Array sample(bool directed) {
    Array g = newGraph(directed);
    const Array data = zkhost::structRow({"name"}, {{string("v0")},
                                                    {string("v1")},
                                                    {string("v2")},
                                                    {string("v3")},
                                                    {string("v4")},
                                                    {string("v5")}});
    session().call(g, "addVertex", 1, {doubleRow({10, 11, 12, 13, 14, 15}), data});
    session().call(g, "removeVertex", 0, {doubleRow({1, 3, 4})});
    session().call(g, "addEdge", 1,
                   {doubleScalar(5), doubleScalar(0), doubleScalar(1), datum("e")});
    session().call(g, "addEdge", 1, {doubleScalar(0), doubleScalar(2)});
    session().call(g, "addEdge", 1, {doubleScalar(0), doubleScalar(2), doubleScalar(7)});
    session().call(g, "addEdge", 1, {doubleScalar(2), doubleScalar(2)});
    session().set(g, "Data", datum("graph"));
    return g;
  }
};

TEST_F(GraphSaveLoadTest, ASavedGraphLoadsBackAsTheSameGraph) {
  for (const bool directed : {true, false}) {
    SCOPED_TRACE(directed ? "directed" : "undirected");
    const Array original = sample(directed);
    const Array saved = save(original);
    // Into an empty graph of the other kind: the loaded graph has the saved kind.
    Array loaded = newGraph(!directed);
    load(loaded, saved);
    // Saved again, the loaded graph gives the same struct, field by field.
    EXPECT_TRUE(vxArraysEqual(save(loaded).get(), saved.get()));
    EXPECT_EQ(zkhost::toBool(get(loaded, "IsDirected")), directed);
    EXPECT_EQ(idsOf(get(loaded, "VertexIDs")), (std::vector<double>{0, 2, 5}));
    EXPECT_EQ(zkhost::describe(get(loaded, "EdgeVectors")),
              zkhost::describe(zkhost::uint32Matrix({{5, 0}, {0, 2}, {0, 2}, {2, 2}})));
    EXPECT_EQ(number(loaded, "MaxID"), 5.0);
    EXPECT_TRUE(vxArraysEqual(get(loaded, "Data").get(), datum("graph").get()));
    // IDs 1, 3 and 4 stay unused, and a new vertex gets the ID after the largest.
    EXPECT_EQ(values(call1(loaded, "isVertex", {doubleRow({1, 3, 4})})),
              (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(idsOf(call1(loaded, "addVertex")), (std::vector<double>{6}));
  }
}

TEST_F(GraphSaveLoadTest, TheSaveHoldsRecordsAsTheScriptSeesThem) {
  const Array saved = save(sample(true));
  EXPECT_EQ(zkhost::dimensions(saved), (std::vector<vxSize>{1, 1}));
  const vxArray* vdata = zkhost::fieldOf(saved, "vdata");
  const vxArray* edata = zkhost::fieldOf(saved, "edata");
  EXPECT_EQ(zkhost::dimensions(vdata), (std::vector<vxSize>{1, 3}));
  EXPECT_EQ(zkhost::dimensions(edata), (std::vector<vxSize>{1, 4}));
  EXPECT_EQ(zkhost::describe(zkhost::fieldOf(vdata, "id", 2)), zkhost::describe(uint32Scalar(5)));
  EXPECT_EQ(zkhost::toDouble(zkhost::fieldOf(vdata, "value", 2)), 15.0);
  EXPECT_TRUE(vxArraysEqual(zkhost::fieldOf(vdata, "props", 1),
                            zkhost::structScalar({{"name", string("v2")}}).get()));
  // The parallel edges are two records, in the order they were added.
  EXPECT_EQ(zkhost::toDouble(zkhost::fieldOf(edata, "value", 1)), 0.0);
  EXPECT_EQ(zkhost::toDouble(zkhost::fieldOf(edata, "value", 2)), 7.0);
  EXPECT_EQ(zkhost::dimensions(zkhost::fieldOf(edata, "props", 1)), (std::vector<vxSize>{0, 1}));
  // What the host hands the script is in the external form.
  EXPECT_FALSE(vxIsInternalForm(zkhost::fieldOf(saved, "props")));
}

TEST_F(GraphSaveLoadTest, ParallelEdgesLoadWithTheirOwnValues) {
  const Array saved =
      savedGraph(zkhost::emptyDouble(0, 1),
                 vertexRecords({{doubleScalar(3), doubleScalar(0), nullptr},
                                {doubleScalar(8), doubleScalar(0), nullptr}}),
                 edgeRecords({{doubleScalar(3), doubleScalar(8), doubleScalar(1), nullptr},
                              {doubleScalar(3), doubleScalar(8), doubleScalar(2), nullptr}}),
                 logicalScalar(true));
  Array g = construct();
  load(g, saved);
  EXPECT_EQ(number(g, "EdgeCount"), 2.0);
  EXPECT_EQ(values(get(g, "EdgeVectors")), (std::vector<double>{3, 3, 8, 8}));
  const Array again = save(g);
  const vxArray* edges = zkhost::fieldOf(again, "edata");
  EXPECT_EQ(zkhost::toDouble(zkhost::fieldOf(edges, "value", 0)), 1.0);
  EXPECT_EQ(zkhost::toDouble(zkhost::fieldOf(edges, "value", 1)), 2.0);
}

// Parallel edges added with values and data of their own, and parallel self-loops, load back
// each with its own; by its ends the oldest is named, as before the save.
TEST_F(GraphSaveLoadTest, ParallelEdgesWithTheirOwnValuesAndDataLoadBack) {
  using zktest::SavedEdge;
  for (const bool directed : {true, false}) {
    SCOPED_TRACE(directed ? "directed" : "undirected");
    Array g = newGraph(directed);
    session().call(g, "addVertex", 1, {zkhost::numericScalar(vxUINT8_CLASS, 3)});
    const Array x = zkhost::structRow({"x"}, {{doubleScalar(1)}, {doubleScalar(2)}});
    session().call(g, "addEdge", 1, {doubleRow({0, 0}), doubleRow({1, 1}), doubleRow({1, 2}), x});
    session().call(g, "addEdge", 1,
                   {doubleScalar(1), doubleScalar(0), doubleScalar(3),
                    zkhost::structScalar({{"x", doubleScalar(3)}})});
    session().call(g, "addEdge", 1, {doubleScalar(2), doubleScalar(2), doubleScalar(4)});
    session().call(g, "addEdge", 1,
                   {doubleScalar(2), doubleScalar(2), doubleScalar(5),
                    zkhost::structScalar({{"x", doubleScalar(5)}})});
    const std::vector<SavedEdge> edges = {
        {0, 1, 1, 1}, {0, 1, 2, 2}, {1, 0, 3, 3}, {2, 2, 4, -1}, {2, 2, 5, 5}};
    const Array saved = save(g);
    ASSERT_EQ(zktest::savedEdgesOf(saved), edges);

    Array loaded = newGraph(!directed);
    load(loaded, saved);
    EXPECT_EQ(zktest::savedEdgesOf(save(loaded)), edges);
    EXPECT_EQ(number(call1(loaded, "edge", {doubleRow({0, 1})}), "Value"), 1.0);
    EXPECT_EQ(number(call1(loaded, "edge", {doubleRow({1, 0})}), "Value"), directed ? 3.0 : 1.0);
    EXPECT_EQ(number(call1(loaded, "edge", {doubleRow({2, 2})}), "Value"), 4.0);
  }
}

// An empty datum is saved as it is but loads as no datum, as an empty "props" always does: the
// loaded graph reads as one whose datum was never set, not as the saved 0-by-3 array.
TEST_F(GraphSaveLoadTest, AnEmptyDatumLoadsBackAsNoDatum) {
  Array g = graphWithEdges(true, {{0, 1}});
  session().set(g, "Data", zkhost::emptyDouble(0, 3));
  const Array saved = save(g);
  EXPECT_EQ(zkhost::dimensions(zkhost::fieldOf(saved, "props")), (std::vector<vxSize>{0, 3}));
  Array loaded = newGraph(true);
  load(loaded, saved);
  EXPECT_EQ(zkhost::describe(get(loaded, "Data")), zkhost::describe(get(newGraph(true), "Data")));
  EXPECT_EQ(number(loaded, "EdgeCount"), 1.0);
}

// A script may hand the saved graph and its records as objects of value classes: their
// properties are read as the fields of a struct.
TEST_F(GraphSaveLoadTest, ASaveGivenAsValueObjectsLoads) {
  DYNClass* vertex = zkhost::valueClass("zelkor.test.values.SavedVertex", {"id", "value", "props"});
  DYNClass* edge =
      zkhost::valueClass("zelkor.test.values.SavedEdge", {"source", "target", "value", "props"});
  DYNClass* graph =
      zkhost::valueClass("zelkor.test.values.SavedGraph", {"props", "vdata", "edata", "directed"});
  const Array saved = zkhost::valueObject(
      graph, {datum("graph"),
              zkhost::valueObjectRow(vertex, {{doubleScalar(3), doubleScalar(4), datum("v3")},
                                              {uint32Scalar(8), doubleScalar(0), nullptr}}),
              zkhost::valueObjectRow(
                  edge, {{doubleScalar(3), doubleScalar(8), doubleScalar(2), datum("e")}}),
              logicalScalar(false)});
  Array g = construct();
  load(g, saved);
  EXPECT_FALSE(zkhost::toBool(get(g, "IsDirected")));
  EXPECT_EQ(idsOf(get(g, "VertexIDs")), (std::vector<double>{3, 8}));
  EXPECT_EQ(values(get(g, "EdgeVectors")), (std::vector<double>{3, 8}));
  EXPECT_TRUE(vxArraysEqual(get(g, "Data").get(), datum("graph").get()));
  const Array again = save(g);
  const vxArray* vdata = zkhost::fieldOf(again, "vdata");
  EXPECT_EQ(zkhost::toDouble(zkhost::fieldOf(vdata, "value", 0)), 4.0);
  EXPECT_TRUE(vxArraysEqual(zkhost::fieldOf(vdata, "props", 0), datum("v3").get()));
  EXPECT_TRUE(vxIsEmpty(zkhost::fieldOf(vdata, "props", 1))) << "an unset property is no data";
  EXPECT_TRUE(vxArraysEqual(zkhost::fieldOf(zkhost::fieldOf(again, "edata"), "props", 0),
                            datum("e").get()));
}

TEST_F(GraphSaveLoadTest, AnEmptyGraphSavesAndLoadsAsAnEmptyGraphOfItsKind) {
  for (const bool directed : {true, false}) {
    SCOPED_TRACE(directed ? "directed" : "undirected");
    const Array saved = save(newGraph(directed));
    const vxArray* props = zkhost::fieldOf(saved, "props");
    EXPECT_EQ(zkhost::className(props), "double");
    EXPECT_EQ(zkhost::dimensions(props), (std::vector<vxSize>{0, 1}));
    EXPECT_EQ(fieldNames(zkhost::fieldOf(saved, "vdata")),
              (std::vector<std::string>{"id", "value", "props"}));
    EXPECT_EQ(zkhost::dimensions(zkhost::fieldOf(saved, "edata")), (std::vector<vxSize>{1, 0}));
    Array g = graphWithVertices(!directed, 2);
    load(g, saved);
    EXPECT_EQ(zkhost::toBool(get(g, "IsDirected")), directed);
    EXPECT_EQ(number(g, "VertexCount"), 0.0);
  }
}

// The graph a Graph object held goes, parts and all, whatever its kind.
TEST_F(GraphSaveLoadTest, ALoadReplacesAGraphWithParts) {
  for (const bool directed : {true, false}) {
    SCOPED_TRACE(directed ? "directed" : "undirected");
    const Array saved =
        savedGraph(string("new"), vertexRecords({{doubleScalar(7), doubleScalar(3), nullptr}}),
                   edgeRecords({}), logicalScalar(true));
    Array g = sample(directed);
    load(g, saved);
    EXPECT_TRUE(zkhost::toBool(get(g, "IsDirected")));
    EXPECT_EQ(idsOf(get(g, "VertexIDs")), (std::vector<double>{7}));
    EXPECT_EQ(number(g, "EdgeCount"), 0.0);
    EXPECT_EQ(zkhost::toString(get(g, "Data")), "new");
  }
}

TEST_F(GraphSaveLoadTest, SavedFieldsAreFoundByName) {
  const Array saved = zkhost::structScalar(
      {{"directed", logicalScalar(false)},
       {"extra", doubleScalar(0)},
       {"edata", edgeRecords({{uint32Scalar(4), uint32Scalar(4), doubleScalar(1), nullptr}})},
       {"vdata", vertexRecords({{uint32Scalar(4), doubleScalar(2), nullptr}})},
       {"props", string("p")}});
  Array g = construct();
  load(g, saved);
  EXPECT_FALSE(zkhost::toBool(get(g, "IsDirected")));
  EXPECT_TRUE(hasEdge(g, 4, 4));
  EXPECT_EQ(zkhost::toString(get(g, "Data")), "p");
}

TEST_F(GraphSaveLoadTest, VertexIdsAndEdgeVectors) {
  Array g = graphWithEdges(true, {{0, 1}, {1, 2}});
  EXPECT_EQ(zkhost::describe(get(g, "VertexIDs")),
            zkhost::describe(zkhost::uint32Matrix({{0}, {1}, {2}})));
  EXPECT_EQ(zkhost::describe(get(g, "EdgeVectors")),
            zkhost::describe(zkhost::uint32Matrix({{0, 1}, {1, 2}})));
  Array empty = newGraph(false);
  EXPECT_EQ(zkhost::dimensions(get(empty, "VertexIDs")), (std::vector<vxSize>{0, 1}));
  EXPECT_EQ(zkhost::dimensions(get(empty, "EdgeVectors")), (std::vector<vxSize>{0, 2}));
  EXPECT_EQ(zkhost::className(get(empty, "EdgeVectors")), "uint32");
}

// A depth-first callback that loads a saved graph into the graph being traversed, through the
// Graph object it is given or through the script's own, would free the graph under the walk.
TEST_F(GraphSaveLoadTest, ALoadIntoAGraphBeingVisitedIsRefused) {
  Array g = graphWithEdges(true, {{0, 1}, {1, 2}});
  const Array before = save(g);
  const Array other = save(sample(false));
  for (const bool throughCallbackGraph : {true, false}) {
    SCOPED_TRACE(throughCallbackGraph ? "the callback's Graph" : "the script's Graph");
    auto registration = interp::registerFunction(
        "zktest.saveload.load", [&](int, vxArray** plhs, int, vxArray* const* prhs) {
          load(throughCallbackGraph ? ArrayRef(prhs[1]) : ArrayRef(g), other);
          plhs[0] = vxCreateDoubleScalar(0);
        });
    Array callbacks =
        zkhost::structScalar({{"event", string("DiscoverVertex")},
                              {"state", doubleScalar(0)},
                              {"callback", zkhost::functionHandle("zktest.saveload.load")}});
    Array visitor = session().construct("DFSVisitor", {callbacks});
    EXPECT_GRAPH_ERROR(session().call(visitor, "visit", 0, {g}), "InternalNullPtr",
                       "load while the graph is searched or visited",
                       "permission to change the graph");
    EXPECT_TRUE(vxArraysEqual(save(g).get(), before.get()));
  }
}

// --- IDs after a load ---------------------------------------------------------------------------

// Vertex records with the given IDs, value 0 and no data.
Array verticesWithIds(const std::vector<double>& ids) {
  const char* fields[] = {"id", "value", "props"};
  Array records(vxCreateStructMatrix(1, ids.size(), 3, fields));
  for (std::size_t k = 0; k < ids.size(); ++k) {
    vxSetField(records.get(), k, "id", vxCreateDoubleScalar(ids[k]));
    vxSetField(records.get(), k, "value", vxCreateDoubleScalar(0));
  }
  return records;
}

class GraphLoadIdsTest : public GraphSaveLoadTest {
 protected:
  // A graph of the given kind that gave out the IDs 0 to 4 and has the vertices `kept` of them.
  static Array graphThatGaveOutFive(bool directed, const std::vector<double>& kept) {
    Array g = newGraph(directed);
    session().call(g, "addVertex", 1, {zkhost::numericScalar(vxUINT8_CLASS, 5)});
    std::vector<double> removed;
    for (double id = 0; id < 5; ++id) {
      if (std::find(kept.begin(), kept.end(), id) == kept.end()) removed.push_back(id);
    }
    if (!removed.empty()) session().call(g, "removeVertex", 0, {doubleRow(removed)});
    return g;
  }
  static std::vector<double> twoNewIds(ArrayRef g) {
    return idsOf(call1(g, "addVertex", {zkhost::numericScalar(vxUINT8_CLASS, 2)}));
  }
};

// A script's own graph saved and loaded back after its vertices were removed: the IDs it gave out
// are not handed out again.
TEST_F(GraphLoadIdsTest, ReloadingAGraphWhoseVerticesWereRemovedGivesNewIds) {
  Array g = newGraph(false);
  EXPECT_EQ(twoNewIds(g), (std::vector<double>{0, 1}));
  session().call(g, "removeVertex", 0, {doubleRow({0, 1})});
  session().set(g, "SerializedGraph", get(g, "SerializedGraph"));
  EXPECT_EQ(twoNewIds(g), (std::vector<double>{2, 3}));
}

// An undirected save loads into the graph the Graph object holds and goes on from the IDs that
// graph gave out (0 to 4 here) or from the loaded ones, whichever are larger, whatever the kind
// the graph had; a directed save replaces the graph and goes on from the loaded IDs alone.
TEST_F(GraphLoadIdsTest, TheNextIdsAfterALoad) {
  struct Case {
    const char* name;
    bool savedDirected;
    std::vector<double> savedIds;
    std::vector<double> next;
  };
  const Case cases[] = {
      {"no vertices", false, {}, {5, 6}},
      {"IDs with gaps above the retired ones", false, {2, 9}, {10, 11}},
      {"IDs below the retired ones", false, {0, 2}, {5, 6}},
      {"the largest ID the graph gave out", false, {4}, {5, 6}},
      {"the ID after it", false, {5}, {6, 7}},
      {"a directed save with IDs below the retired ones", true, {0, 2}, {3, 4}},
      {"a directed save without vertices", true, {}, {0, 1}},
  };
  for (const bool directedGraph : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(directedGraph ? "directed graph, " : "undirected graph, ") + c.name);
      Array g = graphThatGaveOutFive(directedGraph, {});
      const Array saved = savedGraph(zkhost::emptyDouble(0, 1), verticesWithIds(c.savedIds),
                                     edgeRecords({}), logicalScalar(c.savedDirected));
      load(g, saved);
      EXPECT_EQ(zkhost::toBool(get(g, "IsDirected")), c.savedDirected);
      EXPECT_EQ(idsOf(get(g, "VertexIDs")), c.savedIds);
      EXPECT_EQ(twoNewIds(g), c.next);
      // The IDs in between are not in use.
      EXPECT_EQ(number(g, "VertexCount"), static_cast<double>(c.savedIds.size() + 2));
    }
  }
}

// A refused load changes nothing, the next ID included, and a later load still goes on from the
// IDs the graph gave out.
TEST_F(GraphLoadIdsTest, ARefusedLoadAfterRemovalsKeepsTheNextId) {
  const Array intoVertices = savedGraph(zkhost::emptyDouble(0, 1), verticesWithIds({0}),
                                        edgeRecords({}), logicalScalar(false));
  const Array badEdge =
      savedGraph(zkhost::emptyDouble(0, 1), verticesWithIds({0, 1}),
                 edgeRecords({{doubleScalar(0), doubleScalar(7), doubleScalar(0), nullptr}}),
                 logicalScalar(false));
  for (const bool directed : {true, false}) {
    SCOPED_TRACE(directed ? "directed" : "undirected");
    // Vertices 3 and 4 left: a save with vertices cannot go into this graph.
    Array g = graphThatGaveOutFive(directed, {3, 4});
    const Array before = save(g);
    EXPECT_GRAPH_ERROR(load(g, intoVertices), "VertexInitRequiresEmptyGraph", 2);
    EXPECT_TRUE(vxArraysEqual(save(g).get(), before.get()));
    session().call(g, "removeVertex", 0, {doubleRow({3, 4})});
    const Array empty = save(g);
    EXPECT_GRAPH_ERROR(load(g, badEdge), "VertexIDOutOfRange", 7, 0, 1);
    EXPECT_TRUE(vxArraysEqual(save(g).get(), empty.get()));
    EXPECT_EQ(twoNewIds(g), (std::vector<double>{5, 6}));
    session().call(g, "removeVertex", 0, {doubleRow({5, 6})});
    load(g, intoVertices);
    EXPECT_EQ(twoNewIds(g), (std::vector<double>{7, 8}));
  }
}

// Vertex and Edge objects of vertices removed before a load stay refused, also when the load
// brings vertices and an edge under the same IDs; the loaded ones are objects of their own.
TEST_F(GraphLoadIdsTest, PartsOfRemovedVerticesStayRefusedAfterALoad) {
  const Array saved =
      savedGraph(zkhost::emptyDouble(0, 1), verticesWithIds({0, 1}),
                 edgeRecords({{doubleScalar(0), doubleScalar(1), doubleScalar(4), nullptr}}),
                 logicalScalar(false));
  for (const bool directed : {true, false}) {
    SCOPED_TRACE(directed ? "directed" : "undirected");
    Array g = graphWithEdges(directed, {{0, 1}});
    const Array v = call1(g, "vertex", {doubleScalar(0)});
    const Array e = call1(g, "edge", {doubleRow({0, 1})});
    session().call(g, "removeVertex", 0, {doubleRow({0, 1})});
    load(g, saved);
    for (const zktest::MemberUse& m : zktest::everyVertexMember()) {
      SCOPED_TRACE(m.what);
      EXPECT_GRAPH_ERROR(m.use(v), "BadVertexID", 0);
    }
    for (const zktest::MemberUse& m : zktest::everyEdgeMember()) {
      SCOPED_TRACE(m.what);
      EXPECT_GRAPH_ERROR(m.use(e), "BadEdgeSource");
    }
    EXPECT_EQ(number(call1(g, "edge", {doubleRow({0, 1})}), "Value"), 4.0);
    EXPECT_EQ(twoNewIds(g), (std::vector<double>{2, 3}));
  }
}

// --- Refused loads ------------------------------------------------------------------------------

struct RefusedLoad {
  const char* name;
  std::function<Array()> value;
  const char* id;
  std::vector<ErrorArg> args;
};

Array oneVertex() { return vertexRecords({{uint32Scalar(0), doubleScalar(0), nullptr}}); }
Array noEdges() { return edgeRecords({}); }
Array anEdge() {
  return edgeRecords({{uint32Scalar(0), uint32Scalar(0), doubleScalar(0), nullptr}});
}

// Each is loaded into the directed sample graph: vertices 0, 2, 5 and four edges.
std::vector<RefusedLoad> refusedLoads() {
  return {
      {"no value", [] { return Array(); }, "InitDataEmpty", {"graph"}},
      {"an empty struct",
       [] { return zkhost::structRow({"props"}, {}); },
       "InitDataEmpty",
       {"graph"}},
      {"a double", [] { return doubleScalar(3); }, "InitDataMissingField", {"graph", "props"}},
      {"no vdata and no edata",
       [] {
         return zkhost::structScalar(
             {{"props", doubleScalar(0)}, {"directed", logicalScalar(true)}});
       },
       "InitDataMissingField",
       {"graph", "vdata"}},
      {"no edata",
       [] {
         return zkhost::structScalar({{"props", doubleScalar(0)},
                                      {"vdata", oneVertex()},
                                      {"directed", logicalScalar(true)}});
       },
       "InitDataMissingField",
       {"graph", "edata"}},
      {"vdata never set",
       [] { return savedGraph(doubleScalar(0), nullptr, nullptr, nullptr); },
       "InitDataMissingField",
       {"vertex", "vdata"}},
      {"edata never set",
       [] { return savedGraph(nullptr, oneVertex(), nullptr, nullptr); },
       "InitDataMissingField",
       {"edge", "edata"}},
      {"props never set",
       [] { return savedGraph(nullptr, oneVertex(), noEdges(), nullptr); },
       "InitDataMissingField",
       {"property", "props"}},
      {"directed never set",
       [] { return savedGraph(doubleScalar(0), oneVertex(), noEdges(), nullptr); },
       "InitDataMissingField",
       {"directed", "directed"}},
      {"directed the double 1",
       [] { return savedGraph(doubleScalar(0), oneVertex(), noEdges(), doubleScalar(1)); },
       "FieldTypeWrong",
       {"serialized graph data", "directed", "logical scalar", "double", 1, ""}},
      {"directed a 1-by-2 logical",
       [] {
         return savedGraph(doubleScalar(0), oneVertex(), noEdges(),
                           zkhost::logicalRow({true, false}));
       },
       "FieldTypeWrong",
       {"serialized graph data", "directed", "logical scalar", "logical", 2, "s"}},
      {"undirected vertices into a graph with vertices",
       [] { return savedGraph(doubleScalar(0), oneVertex(), noEdges(), logicalScalar(false)); },
       "VertexInitRequiresEmptyGraph",
       {3}},
      {"undirected edges into a graph with edges",
       [] {
         return savedGraph(doubleScalar(0), vertexRecords({}), anEdge(), logicalScalar(false));
       },
       "EdgeInitRequiresUnconnectedGraph",
       {4}},
      {"edges without vertices",
       [] { return savedGraph(doubleScalar(0), vertexRecords({}), anEdge(), logicalScalar(true)); },
       "EdgeInitRequiresVertices",
       {}},
      {"vdata of class cell",
       [] {
         return savedGraph(doubleScalar(0), zkhost::cellRow({oneVertex()}), noEdges(),
                           logicalScalar(true));
       },
       "InitDataMustBeStruct",
       {"vertex", "cell"}},
      {"a fourth vertex field",
       [] {
         return savedGraph(
             doubleScalar(0),
             zkhost::structRow({"id", "value", "props", "x"},
                               {{uint32Scalar(0), doubleScalar(0), nullptr, nullptr}}),
             noEdges(), logicalScalar(true));
       },
       "InitDataWrongSize",
       {"vertex", "field", 3, 4}},
      {"a vertex ID given twice",
       [] {
         return savedGraph(doubleScalar(0),
                           vertexRecords({{uint32Scalar(4), doubleScalar(0), nullptr},
                                          {doubleScalar(4), doubleScalar(1), nullptr}}),
                           noEdges(), logicalScalar(true));
       },
       "FieldTypeWrong",
       {"vertex data", "id", "vertex ID that no other record has", "double", 1, ""}},
      {"a target and a source out of range",
       [] {
         return savedGraph(
             doubleScalar(0), oneVertex(),
             edgeRecords({{uint32Scalar(0), uint32Scalar(0), doubleScalar(0), nullptr},
                          {uint32Scalar(9), uint32Scalar(7), doubleScalar(0), nullptr}}),
             logicalScalar(true));
       },
       "VertexIDOutOfRange",
       {7, 0, 0}},
      {"an edge end in a gap",
       [] {
         return savedGraph(
             doubleScalar(0),
             vertexRecords({{uint32Scalar(0), doubleScalar(0), nullptr},
                            {uint32Scalar(2), doubleScalar(0), nullptr}}),
             edgeRecords({{doubleScalar(1), uint32Scalar(2), doubleScalar(0), nullptr}}),
             logicalScalar(true));
       },
       "BadVertexID",
       {1}},
      {"an edge end that is NaN",
       [] {
         return savedGraph(doubleScalar(0), oneVertex(),
                           edgeRecords({{doubleScalar(std::numeric_limits<double>::quiet_NaN()),
                                         uint32Scalar(0), doubleScalar(0), nullptr}}),
                           logicalScalar(true));
       },
       "FieldTypeWrong",
       {"edge data", "source", "number whose whole part is from 0 to 0", "double", 1, ""}},
      {"a fractional edge end past the largest ID",
       [] {
         return savedGraph(
             doubleScalar(0), oneVertex(),
             edgeRecords({{doubleScalar(1.5), uint32Scalar(0), doubleScalar(0), nullptr}}),
             logicalScalar(true));
       },
       "VertexIDOutOfRange",
       {1, 0, 0}},
      {"an edge value that is text",
       [] {
         return savedGraph(doubleScalar(0), oneVertex(),
                           edgeRecords({{uint32Scalar(0), uint32Scalar(0), string("x"), nullptr}}),
                           logicalScalar(true));
       },
       "NumericMustBeNumeric",
       {"char"}},
  };
}

TEST_F(GraphSaveLoadTest, ARefusedLoadLeavesTheGraphAsItWas) {
  for (const RefusedLoad& c : refusedLoads()) {
    SCOPED_TRACE(c.name);
    Array g = sample(true);
    const Array before = save(g);
    const Array value = c.value();
    EXPECT_TRUE(zktest::raisesGraphErrorWith([&] { load(g, value); }, c.id, c.args));
    EXPECT_TRUE(vxArraysEqual(save(g).get(), before.get()));
  }
}

// Vertex IDs outside what the memory the process has left allows a new graph: refused with that
// bound, the graph as it was. Loads up to the bound are tested under a fixed figure in tests/lib.
TEST_F(GraphSaveLoadTest, AVertexIdBeyondWhatMemoryHoldsLeavesTheGraphAsItWas) {
  struct Case {
    const char* name;
    std::function<Array()> vertices;
    std::int64_t refused;
  };
  const Case cases[] = {
      {"a negative vertex ID after good ones",
       [] {
         return vertexRecords({{uint32Scalar(0), doubleScalar(0), nullptr},
                               {doubleScalar(-2), doubleScalar(0), nullptr}});
       },
       -2},
      {"the vertex ID 4294967295",
       [] {
         return vertexRecords({{uint32Scalar(4294967295u), doubleScalar(0), nullptr}});
       },
       4294967295LL},
      {"a vertex ID no memory holds",
       [] {
         return vertexRecords({{uint32Scalar(4000000000u), doubleScalar(0), nullptr}});
       },
       4000000000LL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Array g = sample(true);
    const Array before = save(g);
    const Array value = savedGraph(doubleScalar(0), c.vertices(), noEdges(), logicalScalar(true));
    EXPECT_TRUE(zktest::refusedBeyondMemory([&] { load(g, value); }, c.refused, 0));
    EXPECT_TRUE(vxArraysEqual(save(g).get(), before.get()));
  }
}

}  // namespace
