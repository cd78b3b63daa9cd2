// Adding vertices and edges: counts, broadcasting of values and data, each new edge keeping its
// own value and datum beside older edges between the same ends, errors, and that nothing added
// before a failure is taken back.
#include <cstdint>
#include <functional>
#include <limits>

#include "graph/part_factories.hpp"
#include "graph_test_util.hpp"

namespace {

using zkhost::Array;
using zktest::asVector;
using zktest::descriptorArg;
using zktest::valuesOf;

template <class G>
class AddersTest : public zktest::GraphTest<G> {
 protected:
  // The values of the edges leaving vertex `id`, oldest first.
  std::vector<double> outValues(unsigned id) { return valuesOf(this->vertexPart(id)->outEdges()); }
  // The value and the datum of every edge in edge-list order, read from its own record; a datum
  // is a double scalar here, and -1 stands for none.
  std::vector<double> edgeRecordValues() {
    std::vector<double> values;
    for (auto r = boost::edges(this->storage()); r.first != r.second; ++r.first) {
      values.push_back(this->storage()[*r.first].value);
    }
    return values;
  }
  std::vector<double> edgeRecordData() {
    std::vector<double> data;
    for (auto r = boost::edges(this->storage()); r.first != r.second; ++r.first) {
      const SharedArray& datum = this->storage()[*r.first].data;
      EXPECT_TRUE(!datum || vxIsInternalForm(datum.get()));
      data.push_back(datum ? zkhost::toDouble(datum.get()) : -1.0);
    }
    return data;
  }
  std::vector<double> vertexValues() {
    std::vector<double> values;
    for (unsigned id : this->g().vertexIds()) values.push_back(this->g().vertexValue(id));
    return values;
  }
};
TYPED_TEST_SUITE(AddersTest, zktest::GraphKinds, zktest::GraphKindNames);

// --- addVertex, addVertices ---------------------------------------------------------------

TYPED_TEST(AddersTest, AddVertexStoresValueAndInternalData) {
  auto& g = this->g();
  const Array datum = zkhost::structScalar({{"name", zkhost::string("a")}});
  EXPECT_EQ(g.addVertex(2.5, datum.get()), 0u);
  EXPECT_EQ(g.addVertex(3.5), 1u);
  EXPECT_EQ(g.vertexValue(0), 2.5);
  EXPECT_EQ(g.vertexValue(1), 3.5);
  const SharedArray stored = g.getData(0u);
  ASSERT_TRUE(stored);
  EXPECT_NE(stored.get(), datum.get());
  EXPECT_TRUE(vxIsInternalForm(stored.get()));
  EXPECT_TRUE(vxArraysEqual(stored.get(), datum.get()));
  EXPECT_FALSE(g.getData(1u));
}

TYPED_TEST(AddersTest, AddVerticesBroadcastsOneElementAndSpreadsMany) {
  auto& g = this->g();
  VertexIdList ids;
  g.addVertices(3, nullptr, nullptr, &ids);
  EXPECT_EQ(asVector(ids), (std::vector<unsigned>{0, 1, 2}));
  EXPECT_EQ(this->vertexValues(), (std::vector<double>{0, 0, 0}));
  EXPECT_FALSE(g.getData(1u));

  const Array one = zkhost::structScalar({{"w", zkhost::doubleScalar(4)}});
  const Array values = zkhost::doubleRow({7, 8, 9});
  g.addVertices(3, one.get(), values.get(), &ids);
  EXPECT_EQ(asVector(ids), (std::vector<unsigned>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(this->vertexValues(), (std::vector<double>{0, 0, 0, 7, 8, 9}));
  // Every vertex gets its own internal copy of the one element.
  const SharedArray d3 = g.getData(3u);
  const SharedArray d4 = g.getData(4u);
  ASSERT_TRUE(d3 && d4);
  EXPECT_NE(d3.get(), d4.get());
  EXPECT_TRUE(vxIsInternalForm(d3.get()));
  EXPECT_TRUE(vxArraysEqual(d3.get(), one.get()));

  const Array cells = zkhost::cellRow({zkhost::doubleScalar(1), zkhost::string("b")});
  const Array one_value = zkhost::numericScalar(vxINT8_CLASS, -3);
  g.addVertices(2, cells.get(), one_value.get(), nullptr);
  EXPECT_EQ(g.vertexValue(6), -3.0);
  EXPECT_EQ(g.vertexValue(7), -3.0);
  const Array firstCell = zkhost::cellRow({zkhost::doubleScalar(1)});
  EXPECT_TRUE(vxArraysEqual(g.getData(6u).get(), firstCell.get()));
}

TYPED_TEST(AddersTest, AddVerticesCountErrorsAddNothing) {
  auto& g = this->g();
  const Array two = zkhost::doubleRow({1, 2});
  const Array twoCells = zkhost::cellRow({zkhost::doubleScalar(1), zkhost::doubleScalar(2)});
  struct Case {
    const char* name;
    unsigned count;
    const vxArray* data;
    const vxArray* values;
    const char* id;
    std::int64_t given;
  };
  const Case cases[] = {
      {"values", 3, nullptr, two.get(), "ValueCountWrong", 2},
      {"no vertices", 0, nullptr, two.get(), "ValueCountWrong", 2},
      {"data", 3, twoCells.get(), nullptr, "PropertyCountWrong", 2},
      {"data before values", 3, twoCells.get(), two.get(), "PropertyCountWrong", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VertexIdList ids;
    EXPECT_GRAPH_ERROR(g.addVertices(c.count, c.data, c.values, &ids), c.id, c.given, c.count);
    EXPECT_TRUE(ids.empty());
    EXPECT_EQ(g.vertexCount(), 0u);
  }
}

// A value that cannot be read stops the addition after its vertex was added; it stays.
TYPED_TEST(AddersTest, AddVerticesKeepsWhatWasAddedBeforeABadValue) {
  auto& g = this->g();
  const Array text = zkhost::string("x");
  VertexIdList ids;
  EXPECT_GRAPH_ERROR(g.addVertices(3, nullptr, text.get(), &ids), "NotANumericType", "char");
  EXPECT_EQ(asVector(ids), (std::vector<unsigned>{0}));
  EXPECT_EQ(g.vertexCount(), 1u);
}

// IDs run to 4294967294: a count that needs 4294967295 is refused before anything is added.
TYPED_TEST(AddersTest, AddVerticesRefusesCountsBeyondTheIdSpace) {
  auto& g = this->g();
  g.addVertex(0.0);
  EXPECT_GRAPH_ERROR(g.addVertices(std::numeric_limits<unsigned>::max(), nullptr, nullptr, nullptr),
                     "VertexIDOutOfRange", 4294967295u, 0, 4294967294u);
  EXPECT_EQ(g.vertexCount(), 1u);
}

// --- addEdgeVector ----------------------------------------------------------------------------

struct EdgeVectorCase {
  const char* name;
  vxClassID classId;
  std::vector<std::vector<double>> matrix;
  std::vector<double> vertexValues;  // empty: none given
  unsigned vertices;
  VertexIdPairs edges;
};

TYPED_TEST(AddersTest, AddEdgeVectorShapesAndCounts) {
  const EdgeVectorCase cases[] = {
      {"N-by-2 rows", vxUINT32_CLASS, {{0, 1}, {1, 2}}, {}, 3, {{0, 1}, {1, 2}}},
      {"vertex values set the count",
       vxUINT32_CLASS,
       {{0, 1}, {1, 2}},
       {1, 2, 3, 4, 5},
       5,
       {{0, 1}, {1, 2}}},
      {"one value keeps the largest ID rule", vxUINT32_CLASS, {{0, 3}}, {6}, 4, {{0, 3}}},
      {"2-by-2 gives its rows", vxUINT32_CLASS, {{0, 1}, {2, 3}}, {}, 4, {{0, 1}, {2, 3}}},
      {"2-by-N gives its columns",
       vxUINT32_CLASS,
       {{0, 1, 2}, {1, 2, 0}},
       {},
       3,
       {{0, 1}, {1, 2}, {2, 0}}},
      {"1-by-2", vxUINT32_CLASS, {{3, 4}}, {}, 5, {{3, 4}}},
      {"2-by-1", vxUINT32_CLASS, {{0}, {1}}, {}, 2, {{0, 1}}},
      {"parallel edges and a loop",
       vxUINT32_CLASS,
       {{0, 1}, {0, 1}, {1, 1}},
       {},
       2,
       {{0, 1}, {0, 1}, {1, 1}}},
      {"double matrix", vxDOUBLE_CLASS, {{0, 1}, {1, 2.9}}, {}, 3, {{0, 1}, {1, 2}}},
      {"int32 matrix", vxINT32_CLASS, {{2, 0}}, {}, 3, {{2, 0}}},
      {"uint64 matrix", vxUINT64_CLASS, {{1, 0}}, {}, 2, {{1, 0}}},
      {"uint64 IDs cut to their low 32 bits", vxUINT64_CLASS, {{4294967297.0, 0}}, {}, 2, {{1, 0}}},
      {"2-by-N double matrix",
       vxDOUBLE_CLASS,
       {{2, 0.5, 1}, {1.5, 2, 0}},
       {},
       3,
       {{2, 1}, {0, 2}, {1, 0}}},
  };
  for (const EdgeVectorCase& c : cases) {
    SCOPED_TRACE(c.name);
    gphGraph<TypeParam> g;
    const Array m = zktest::idMatrix(c.classId, c.matrix);
    const Array values = c.vertexValues.empty() ? Array() : zkhost::doubleRow(c.vertexValues);
    g.addEdgeVector(m.get(), values.get(), nullptr, nullptr, nullptr);
    EXPECT_EQ(g.vertexCount(), c.vertices);
    EXPECT_EQ(g.edgeIdPairs(), c.edges);
    if (c.vertexValues.size() > 1) {
      for (unsigned id = 0; id < c.vertices; ++id) EXPECT_EQ(g.vertexValue(id), c.vertexValues[id]);
    }
    for (const VertexIdPair& e : c.edges) EXPECT_EQ(g.edgeValue(e.first, e.second), 0.0);
  }
}

// Without IDs there is no largest ID to count from: the graph gets the number of vertex values
// given when there are several, and no vertex otherwise.
TYPED_TEST(AddersTest, AddEdgeVectorWithAnEmptyMatrix) {
  struct Case {
    const char* name;
    std::vector<vxSize> dims;
    std::vector<double> vertexValues;
    unsigned vertices;
  };
  const Case cases[] = {
      {"0-by-2", {0, 2}, {}, 0},
      {"2-by-0", {2, 0}, {}, 0},
      {"one value", {0, 2}, {5}, 0},
      {"three values", {0, 2}, {5, 6, 7}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gphGraph<TypeParam> g;
    const Array m = zkhost::zeros(vxUINT32_CLASS, c.dims);
    const Array values = c.vertexValues.empty() ? Array() : zkhost::doubleRow(c.vertexValues);
    g.addEdgeVector(m.get(), values.get(), nullptr, nullptr, nullptr);
    EXPECT_EQ(g.vertexCount(), c.vertices);
    EXPECT_EQ(g.edgeCount(), 0u);
  }
}

TYPED_TEST(AddersTest, AddEdgeVectorErrors) {
  auto& g = this->g();
  const Array square = zkhost::uint32Matrix({{0, 1, 2}, {1, 2, 0}, {2, 0, 1}});
  EXPECT_GRAPH_ERROR(g.addEdgeVector(square.get(), nullptr, nullptr, nullptr, nullptr),
                     "InitMatrixWrongShape", "Edge", "edge vector", "2", "N", 3, 3);
  const Array bytes = zkhost::numericMatrix(vxINT8_CLASS, {{0, 1}});
  EXPECT_GRAPH_ERROR(g.addEdgeVector(bytes.get(), nullptr, nullptr, nullptr, nullptr),
                     "InternalBadScalarIteratorType", "int8");
  const Array emptyChars = zkhost::zeros(vxCHAR_CLASS, {0, 2});
  EXPECT_GRAPH_ERROR(g.addEdgeVector(emptyChars.get(), nullptr, nullptr, nullptr, nullptr),
                     "InternalBadScalarIteratorType", "char");
  // The largest ID has no ID + 1: refused before any vertex is added.
  const Array top = zkhost::uint32Matrix({{0, 4294967295.0}});
  EXPECT_GRAPH_ERROR(g.addEdgeVector(top.get(), nullptr, nullptr, nullptr, nullptr),
                     "VertexIDOutOfRange", 4294967295u, 0, 4294967294u);
  EXPECT_EQ(g.vertexCount(), 0u);
}

// The vertices are added before the IDs are checked, and stay when the check fails.
TYPED_TEST(AddersTest, AddEdgeVectorKeepsItsVerticesWhenAnIdIsTooLarge) {
  auto& g = this->g();
  const Array m = zkhost::uint32Matrix({{0, 3}, {1, 2}});
  const Array values = zkhost::doubleRow({4, 5});
  EXPECT_GRAPH_ERROR(g.addEdgeVector(m.get(), values.get(), nullptr, nullptr, nullptr),
                     "VertexIDOutOfRange", 2, 0, 1);
  EXPECT_EQ(g.vertexCount(), 2u);
  EXPECT_EQ(g.edgeCount(), 0u);
  EXPECT_EQ(g.vertexValue(1), 5.0);
}

TYPED_TEST(AddersTest, AddEdgeVectorEdgeValuesAndData) {
  auto& g = this->g();
  const Array m = zkhost::uint32Matrix({{0, 1}, {1, 2}});
  const Array values = zkhost::doubleRow({1.5, 2.5});
  const Array data = zkhost::cellRow({zkhost::string("a"), zkhost::string("b")});
  g.addEdgeVector(m.get(), nullptr, values.get(), nullptr, data.get());
  EXPECT_EQ(g.edgeValue(0, 1), 1.5);
  EXPECT_EQ(g.edgeValue(1, 2), 2.5);
  const SharedArray second = g.getData(1u, 2u);
  ASSERT_TRUE(second);
  EXPECT_TRUE(vxIsInternalForm(second.get()));
  const Array expected = zkhost::cellRow({zkhost::string("b")});
  EXPECT_TRUE(vxArraysEqual(second.get(), expected.get()));

  gphGraph<TypeParam> broadcast;
  const Array one = zkhost::doubleScalar(9);
  broadcast.addEdgeVector(m.get(), nullptr, one.get(), nullptr, nullptr);
  EXPECT_EQ(broadcast.edgeValue(0, 1), 9.0);
  EXPECT_EQ(broadcast.edgeValue(1, 2), 9.0);

  // An edge count check fails after the vertices were added; they stay, no edge is added.
  gphGraph<TypeParam> wrong;
  const Array three = zkhost::doubleRow({1, 2, 3});
  EXPECT_GRAPH_ERROR(wrong.addEdgeVector(m.get(), nullptr, three.get(), nullptr, nullptr),
                     "ValueCountWrong", 3, 2);
  EXPECT_EQ(wrong.vertexCount(), 3u);
  EXPECT_EQ(wrong.edgeCount(), 0u);
}

// With parallel edges in one matrix, each edge gets the value of its own row.
TYPED_TEST(AddersTest, AddEdgeVectorGivesParallelEdgesTheirOwnValues) {
  auto& g = this->g();
  const Array m = zkhost::uint32Matrix({{0, 1}, {0, 1}, {0, 2}});
  const Array values = zkhost::doubleRow({5, 7, 3});
  g.addEdgeVector(m.get(), nullptr, values.get(), nullptr, nullptr);
  EXPECT_EQ(this->outValues(0), (std::vector<double>{5, 7, 3}));
  EXPECT_EQ(g.edgeValue(0, 1), 5.0);
}

// On a graph that already has IDs the pairs go through the ordinary lookups.
TYPED_TEST(AddersTest, AddEdgeVectorOnAGraphWithRetiredIds) {
  auto& g = this->g();
  this->addVertices(2);
  g.removeVertex(0u);
  const Array m = zkhost::uint32Matrix({{1, 0}});
  EXPECT_GRAPH_ERROR(g.addEdgeVector(m.get(), nullptr, nullptr, nullptr, nullptr),
                     "VertexIDOutOfRange", 0, 1, 3);
  EXPECT_EQ(g.vertexCount(), 3u);  // IDs 1, 2, 3
  const Array ok = zkhost::uint32Matrix({{1, 2}});
  g.addEdgeVector(ok.get(), nullptr, nullptr, nullptr, nullptr);
  EXPECT_TRUE(g.isEdge(1, 2));
}

// --- addEdgesFromLists ------------------------------------------------------------------------

TYPED_TEST(AddersTest, AddEdgesFromListsPairsTheLists) {
  struct Case {
    const char* name;
    VertexIdList sources;
    VertexIdList targets;
    VertexIdPairs added;
  };
  const Case cases[] = {
      {"equal lengths", {0, 1, 2}, {3, 4, 0}, {{0, 3}, {1, 4}, {2, 0}}},
      {"one target", {0, 1, 2}, {3}, {{0, 3}, {1, 3}, {2, 3}}},
      {"one source", {0}, {1, 2}, {{0, 1}, {0, 2}}},
      {"one each", {1}, {1}, {{1, 1}}},
      {"one source, no target", {0}, {}, {}},
      {"no source, one target", {}, {4}, {}},
      {"both empty", {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gphGraph<TypeParam> g;
    g.addVertices(5, nullptr, nullptr, nullptr);
    VertexIdPairs added;
    g.addEdgesFromLists(c.sources, c.targets, nullptr, nullptr, &added);
    EXPECT_EQ(added, c.added);
    EXPECT_EQ(g.edgeIdPairs(), c.added);
  }
}

TYPED_TEST(AddersTest, AddEdgesFromListsErrorsAddNothing) {
  auto& g = this->g();
  this->addVertices(5);
  const Array two = zkhost::doubleRow({1, 2});
  EXPECT_GRAPH_ERROR(g.addEdgesFromLists({0, 1}, {2, 3, 4}, nullptr, nullptr, nullptr),
                     "SourceAndTargetSizeMismatch", 2, 3);
  EXPECT_GRAPH_ERROR(g.addEdgesFromLists({}, {1, 2}, nullptr, nullptr, nullptr),
                     "SourceAndTargetSizeMismatch", 0, 2);
  EXPECT_GRAPH_ERROR(g.addEdgesFromLists({0, 1, 2}, {3}, nullptr, two.get(), nullptr),
                     "ValueCountWrong", 2, 3);
  EXPECT_GRAPH_ERROR(g.addEdgesFromLists({0, 1, 2}, {3}, two.get(), nullptr, nullptr),
                     "PropertyCountWrong", 2, 3);
  EXPECT_EQ(g.edgeCount(), 0u);
}

TYPED_TEST(AddersTest, AddEdgesFromListsBroadcastsValuesAndData) {
  auto& g = this->g();
  this->addVertices(4);
  const Array one = zkhost::doubleScalar(2.5);
  const Array datum = zkhost::structScalar({{"k", zkhost::doubleScalar(1)}});
  g.addEdgesFromLists({0, 1, 2}, {3}, datum.get(), one.get(), nullptr);
  for (unsigned s = 0; s < 3; ++s) {
    SCOPED_TRACE(s);
    EXPECT_EQ(g.edgeValue(s, 3), 2.5);
    const SharedArray stored = g.getData(s, 3u);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(vxIsInternalForm(stored.get()));
    EXPECT_TRUE(vxArraysEqual(stored.get(), datum.get()));
  }
  EXPECT_NE(g.getData(0u, 3u).get(), g.getData(1u, 3u).get());

  // Ends not joined yet, in either kind: each edge is the one its ends name.
  const Array values = zkhost::doubleRow({4, 5});
  g.addEdgesFromLists({0}, {1, 2}, nullptr, values.get(), nullptr);
  EXPECT_EQ(g.edgeValue(0, 1), 4.0);
  EXPECT_EQ(g.edgeValue(0, 2), 5.0);
}

// An edge that fails stops the operation; the edges before it and their pairs stay.
TYPED_TEST(AddersTest, AddEdgesFromListsKeepsEarlierEdges) {
  auto& g = this->g();
  this->addVertices(3);
  g.removeVertex(1u);
  VertexIdPairs added;
  EXPECT_GRAPH_ERROR(g.addEdgesFromLists({0, 0, 2}, {2, 1, 0}, nullptr, nullptr, &added),
                     "BadVertexID", 1);
  EXPECT_EQ(added, (VertexIdPairs{{0, 2}}));
  EXPECT_EQ(g.edgeIdPairs(), (VertexIdPairs{{0, 2}}));
}

// --- addEdge by IDs and the edge-identity rule -----------------------------------------------

// A second edge between the same ends is an edge of its own; by its ends the older is named.
TYPED_TEST(AddersTest, AddEdgeGivesTheValueToTheNewEdge) {
  auto& g = this->g();
  this->addVertices(2);
  EXPECT_EQ(g.addEdge(0, 1, 2.5), (VertexIdPair{0, 1}));
  EXPECT_EQ(g.addEdge(0, 1, 7.0), (VertexIdPair{0, 1}));
  EXPECT_EQ(g.edgeCount(), 2u);
  EXPECT_EQ(this->outValues(0), (std::vector<double>{2.5, 7.0}));
  EXPECT_EQ(g.edgeValue(0, 1), 2.5);

  // The reverse direction joins the same ends only in the undirected kind.
  g.addEdge(1, 0, 9.0);
  EXPECT_EQ(this->edgeRecordValues(), (std::vector<double>{2.5, 7.0, 9.0}));
  if (zktest::GraphTest<TypeParam>::directed) {
    EXPECT_EQ(this->outValues(0), (std::vector<double>{2.5, 7.0}));
    EXPECT_EQ(g.edgeValue(1, 0), 9.0);
  } else {
    EXPECT_EQ(this->outValues(0), (std::vector<double>{2.5, 7.0, 9.0}));
    EXPECT_EQ(g.edgeValue(1, 0), 2.5);
  }
}

// Adding an edge without a value or data leaves an older edge between the same ends as it was.
TYPED_TEST(AddersTest, AddingWithoutValueOrDataLeavesTheOlderEdgeAlone) {
  auto& g = this->g();
  this->addVertices(2);
  const Array datum = zkhost::doubleScalar(3);
  g.addEdge(0, 1, 4.0, datum.get());
  g.addEdge(0, 1);
  g.addEdgesFromLists({0}, {1}, nullptr, nullptr, nullptr);
  EXPECT_EQ(this->outValues(0), (std::vector<double>{4.0, 0.0, 0.0}));
  const SharedArray stored = g.getData(0u, 1u);
  ASSERT_TRUE(stored);
  EXPECT_TRUE(vxIsInternalForm(stored.get()));
}

// Data given for a pair that already has an edge goes to the new edge; the older keeps its own.
TYPED_TEST(AddersTest, AddEdgeGivesTheDataToTheNewEdge) {
  auto& g = this->g();
  this->addVertices(2);
  const Array first = zkhost::doubleScalar(1);
  const Array second = zkhost::doubleScalar(2);
  g.addEdge(0, 1, 0.0, first.get());
  g.addEdge(0, 1, 0.0, second.get());
  const SharedArray stored = g.getData(0u, 1u);
  ASSERT_TRUE(stored);
  EXPECT_TRUE(vxArraysEqual(stored.get(), first.get()));
  auto parts = this->vertexPart(0)->outEdges();
  ASSERT_EQ(parts.size(), 2u);
  const SharedArray newer = parts[1]->getData();
  EXPECT_TRUE(newer && vxArraysEqual(newer.get(), second.get()));
  for (gphEdgeBase* part : parts) delete part;
}

// Every adder stores what it is given on the edge it adds and leaves older edges between the
// same ends as they were; by its ends the oldest is named. Vertices 0, 1 and 2 unless the adder
// makes its own; data are double scalars, -1 for none.
TYPED_TEST(AddersTest, EachNewEdgeKeepsTheValueAndDatumItWasAddedWith) {
  using KindGraph = gphGraph<TypeParam>;
  const Array d1 = zkhost::doubleScalar(1);
  const Array d2 = zkhost::doubleScalar(2);
  const Array pairData = zkhost::doubleRow({1, 2});  // element k is the datum of edge k
  const Array pairValues = zkhost::doubleRow({5, 6});
  const Array oneValue = zkhost::doubleScalar(3);
  struct Case {
    const char* name;
    std::function<void(KindGraph&)> add;
    std::vector<double> values;  // of every edge, in edge-list order
    std::vector<double> data;
    bool noVertices = false;  // the adder starts from a graph without vertices
  };
  const Case cases[] = {
      {"values in two calls",
       [](KindGraph& g) {
         g.addEdge(0, 1, 2.5);
         g.addEdge(0, 1, 7.0);
       },
       {2.5, 7.0},
       {-1, -1}},
      {"values and data in two calls",
       [&](KindGraph& g) {
         g.addEdge(0, 1, 4.0, d1.get());
         g.addEdge(0, 1, 6.0, d2.get());
       },
       {4.0, 6.0},
       {1, 2}},
      {"a later edge without value or data",
       [&](KindGraph& g) {
         g.addEdge(0, 1, 4.0, d1.get());
         g.addEdge(0, 1);
         g.addEdgesFromLists({0}, {1}, nullptr, nullptr, nullptr);
       },
       {4.0, 0.0, 0.0},
       {1, -1, -1}},
      {"an older edge without value or data",
       [&](KindGraph& g) {
         g.addEdge(0, 1);
         g.addEdge(0, 1, 4.0, d1.get());
       },
       {0.0, 4.0},
       {-1, 1}},
      {"lists with one value and datum per edge, in one call",
       [&](KindGraph& g) {
         g.addEdgesFromLists({0, 0}, {1, 1}, pairData.get(), pairValues.get(), nullptr);
       },
       {5, 6},
       {1, 2}},
      {"lists with one value and datum for all, in one call",
       [&](KindGraph& g) {
         g.addEdgesFromLists({0}, {1, 1}, d2.get(), oneValue.get(), nullptr);
       },
       {3, 3},
       {2, 2}},
      {"lists in two calls",
       [&](KindGraph& g) {
         g.addEdgesFromLists({0}, {1}, d1.get(), oneValue.get(), nullptr);
         g.addEdgesFromLists({0, 0}, {1, 2}, pairData.get(), pairValues.get(), nullptr);
       },
       {3, 5, 6},
       {1, 1, 2}},
      {"the reverse direction",
       [](KindGraph& g) {
         g.addEdge(0, 1, 1.0);
         g.addEdge(1, 0, 2.0);
       },
       {1, 2},
       {-1, -1}},
      {"self-loops",
       [&](KindGraph& g) {
         g.addEdge(2, 2, 1.0, d1.get());
         g.addEdge(2, 2, 2.0, d2.get());
       },
       {1, 2},
       {1, 2}},
      {"pairs by ID",
       [&](KindGraph& g) {
         g.addEdgesByIds({{0, 1}, {0, 1}}, pairData.get(), pairValues.get());
       },
       {5, 6},
       {1, 2}},
      {"an edge matrix on a new graph",
       [&](KindGraph& g) {
         const Array m = zkhost::uint32Matrix({{0, 1}, {0, 1}});
         g.addEdgeVector(m.get(), nullptr, pairValues.get(), nullptr, pairData.get());
       },
       {5, 6},
       {1, 2},
       true},
      {"an edge matrix on a graph that has IDs",
       [&](KindGraph& g) {
         const Array m = zkhost::uint32Matrix({{0, 1}, {0, 1}});
         g.addEdgeVector(m.get(), nullptr, pairValues.get(), nullptr, pairData.get());
       },
       {5, 6},
       {1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    this->graph = std::make_unique<KindGraph>();
    if (!c.noVertices) this->addVertices(3);
    c.add(this->g());
    EXPECT_EQ(this->edgeRecordValues(), c.values);
    EXPECT_EQ(this->edgeRecordData(), c.data);
    // By its ends the first edge added is named: the oldest.
    const VertexIdPair first = this->g().edgeIdPairs().front();
    EXPECT_EQ(this->g().edgeValue(first.first, first.second), c.values.front());
    const SharedArray named = this->g().getData(first.first, first.second);
    EXPECT_EQ(named ? zkhost::toDouble(named.get()) : -1.0, c.data.front());
  }
}

TYPED_TEST(AddersTest, AddEdgeChecksTheTargetFirst) {
  auto& g = this->g();
  EXPECT_GRAPH_ERROR(g.addEdge(0u, 0u), "EmptyGraph");
  this->addVertices(3);
  EXPECT_GRAPH_ERROR(g.addEdge(9, 1, 1.0), "VertexIDOutOfRange", 9, 0, 2);
  EXPECT_GRAPH_ERROR(g.addEdge(1, 9, 1.0), "VertexIDOutOfRange", 9, 0, 2);
  EXPECT_GRAPH_ERROR(g.addEdge(8, 9, 1.0, nullptr), "VertexIDOutOfRange", 9, 0, 2);
  g.removeVertex(1u);
  EXPECT_GRAPH_ERROR(g.addEdge(1, 2), "BadVertexID", 1);
  EXPECT_EQ(g.edgeCount(), 0u);
}

// --- addEdges, addEdgesByIds ------------------------------------------------------------------

TYPED_TEST(AddersTest, AddEdgesByIdsResolvesEveryPairFirst) {
  auto& g = this->g();
  this->addVertices(3);
  EXPECT_GRAPH_ERROR(g.addEdgesByIds({{0, 1}, {7, 2}}, nullptr, nullptr), "VertexIDOutOfRange", 7,
                     0, 2);
  EXPECT_EQ(g.edgeCount(), 0u);
  const Array values = zkhost::doubleRow({1, 2});
  g.addEdgesByIds({{0, 1}, {2, 0}}, nullptr, values.get());
  EXPECT_EQ(g.edgeValue(0, 1), 1.0);
  EXPECT_EQ(g.edgeValue(2, 0), 2.0);
}

// Every descriptor pair is checked before the first edge goes in, also without values or data.
TYPED_TEST(AddersTest, AddEdgesRefusesForeignVerticesBeforeAddingAny) {
  auto& g = this->g();
  this->addVertices(2);
  gphGraph<TypeParam> other;
  other.addVertex(0.0);
  other.addVertex(0.0);
  const VertexDescriptor foreign = other.lookupVertex(1);
  const VertexPairs pairs = {{this->vertexOf(0), this->vertexOf(1)}, {this->vertexOf(0), foreign}};
  EXPECT_GRAPH_ERROR(g.addEdges(pairs, nullptr, nullptr), "BadVertexDescriptor",
                     descriptorArg(foreign));
  EXPECT_EQ(g.edgeCount(), 0u);
  EXPECT_EQ(other.edgeCount(), 0u);

  const Array two = zkhost::doubleRow({1, 2});
  EXPECT_GRAPH_ERROR(g.addEdges({pairs[0]}, nullptr, two.get()), "ValueCountWrong", 2, 1);
  g.addEdges({pairs[0], pairs[0]}, nullptr, two.get());
  EXPECT_EQ(this->outValues(0), (std::vector<double>{1, 2}));
}

// --- addEdge with vertex parts -----------------------------------------------------------------

TYPED_TEST(AddersTest, AddEdgeWithParts) {
  auto& g = this->g();
  this->addVertices(3);
  const zktest::VertexPartPtr a = this->vertexPart(0);
  const zktest::VertexPartPtr b = this->vertexPart(2);
  const zktest::EdgePartPtr e(g.addEdge(a.get(), b.get()));
  ASSERT_TRUE(e);
  EXPECT_EQ(e->sourceId(), 0u);
  EXPECT_EQ(e->targetId(), 2u);
  EXPECT_EQ(e->value(), 0.0);
  EXPECT_TRUE(g.isEdge(0, 2));
  EXPECT_GRAPH_ERROR(g.addEdge(a.get(), nullptr), "NoVertexData");

  // A second edge between the same ends answers its own part, not the older edge's.
  e->setValue(1.0);
  const zktest::EdgePartPtr newer(g.addEdge(a.get(), b.get()));
  ASSERT_TRUE(newer);
  EXPECT_EQ(newer->value(), 0.0);
  newer->setValue(2.0);
  EXPECT_EQ(this->outValues(0), (std::vector<double>{1.0, 2.0}));
  EXPECT_EQ(g.edgeValue(0, 2), 1.0);
}

// A part whose vertex is gone is refused from its recorded ID; its freed record is not read.
TYPED_TEST(AddersTest, AddEdgeWithThePartOfARemovedVertex) {
  auto& g = this->g();
  this->addVertices(3);
  const zktest::VertexPartPtr a = this->vertexPart(0);
  const zktest::VertexPartPtr gone = this->vertexPart(1);
  const VertexDescriptor goneVertex = gone->descriptor();
  g.removeVertex(1u);
  EXPECT_GRAPH_ERROR(g.addEdge(a.get(), gone.get()), "BadVertexDescriptor",
                     descriptorArg(goneVertex));
  EXPECT_GRAPH_ERROR(g.addEdge(gone.get(), a.get()), "BadVertexDescriptor",
                     descriptorArg(goneVertex));

  gphGraph<TypeParam> other;
  other.addVertex(0.0);
  const zktest::VertexPartPtr foreign(other.vertex(0));
  EXPECT_GRAPH_ERROR(g.addEdge(a.get(), foreign.get()), "BadVertexDescriptor",
                     descriptorArg(foreign->descriptor()));
  EXPECT_EQ(g.edgeCount(), 0u);
}

}  // namespace
