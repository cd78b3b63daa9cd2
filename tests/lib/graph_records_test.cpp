// Vertex and edge record structs: what saving writes, that loading gives the same graph back
// (gaps in the IDs, parallel edges, self-loops, user data), IDs of every numeric class, and every
// refused record with its exact error, after which the graph is as it was.
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "bridge/struct_fields.hpp"
#include "graph/graph_helpers.hpp"
#include "graph/graph_records.hpp"
#include "graph/graph_walk.hpp"
#include "graph/vertex_capacity.hpp"
#include "graph_test_util.hpp"
#include "memory_override.hpp"
#include "saved_graph_records.hpp"

namespace {

using zkhost::Array;
using zkhost::ArrayRef;
using zktest::asVector;
using zktest::edgeRecords;
using zktest::ErrorArg;
using zktest::savedGraph;
using zktest::vertexRecords;

// Neither value has a whole part, so as an ID both are refused with FieldTypeWrong, not with the
// range error that a finite -1 gets.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Saving writes IDs as uint32 scalars and values as double scalars, so these helpers build the
// expected side of comparisons as well as the input records.
Array u32(std::uint32_t v) { return zkhost::uint32Scalar(v); }
Array dbl(double v) { return zkhost::doubleScalar(v); }
// The number passes through a double, so a value that a double cannot hold exactly, such as the
// largest uint64, has to be built with uint64Scalar instead.
Array ofClass(vxClassID classId, double v) { return zkhost::numericScalar(classId, v); }

// Fixture for the tests of both kinds. The sample graph is built only when a test calls
// buildSample, so tests that need an empty graph simply leave the call out.
template <class G>
class RecordsTest : public zktest::GraphTest<G> {
 protected:
  // Vertices 0, 2 and 5 (1, 3 and 4 removed) with values 10, 12 and 15, and the edges
  // 5->0, 0->2, 0->2, 2->2 with values 1, 2, 3, 4 in that order; vertex 2 and the second
  // 0->2 edge carry user data. Values are written straight into the edge records.
  void buildSample() {
    auto& g = this->g();
    // IDs are handed out from 0 upwards, so each value is the ID plus 10: vertex 5 gets 15.0.
    for (unsigned k = 0; k < 6; ++k) g.addVertex(10.0 + k);
    // The gaps make a record's position differ from its ID: in a save, position 1 holds vertex 2.
    // A mix-up of the two would go unseen with IDs 0, 1, 2.
    for (unsigned id : {1u, 3u, 4u}) g.removeVertex(id);
    vertexDatum = zkhost::structScalar({{"name", zkhost::string("two")}});
    edgeDatum = zkhost::cellRow({zkhost::doubleScalar(7)});
    setVertexData(g, g.lookupVertex(2), vertexDatum.get());
    this->addEdges({{5, 0}, {0, 2}, {0, 2}, {2, 2}});
    double value = 1.0;
    // A lookup by ends finds the oldest of parallel edges, so the second 0->2 edge could not be
    // told from the first that way. Walking the edge list reaches each record on its own.
    for (auto range = boost::edges(this->storage()); range.first != range.second; ++range.first) {
      EdgePropData& record = this->storage()[*range.first];
      record.value = value;
      // The comparison is exact because the values are small whole numbers counted up by 1.0. It
      // picks the third edge, which is the second 0->2.
      if (value == 3.0) exchangeUserData(record, edgeDatum.get());
      value += 1.0;
    }
  }

  // The fixture object is destroyed only after TearDown has run, so the two arrays are released by
  // hand to be gone before the base class tears down.
  void TearDown() override {
    vertexDatum.reset();
    edgeDatum.reset();
    zktest::GraphTest<G>::TearDown();
  }

  // The graph is a parameter so that a second, loaded graph can be saved through the same helper
  // and compared with the fixture's own.
  Array vertexRecordsOf(const gphGraphBase& g) { return Array(g.vertexStructArray()); }
  Array edgeRecordsOf(const gphGraphBase& g) { return Array(g.edgeStructArray()); }

  // (source ID, target ID, value) of every edge in edge-list order.
  std::vector<std::tuple<unsigned, unsigned, double>> edgesOf(gphGraph<G>& g) {
    // This reads the live storage and not a saved struct, so a mistake made alike in saving and
    // loading cannot hide from a comparison that uses it.
    std::vector<std::tuple<unsigned, unsigned, double>> edges;
    G& s = g.adjacencyList();
    for (auto range = boost::edges(s); range.first != range.second; ++range.first) {
      edges.emplace_back(s[boost::source(*range.first, s)].id, s[boost::target(*range.first, s)].id,
                         s[*range.first].value);
    }
    return edges;
  }

  // Both stay null until buildSample runs. They keep the arrays that were handed to the graph, so
  // tests can compare what was saved or loaded with them.
  Array vertexDatum;
  Array edgeDatum;
};
TYPED_TEST_SUITE(RecordsTest, zktest::GraphKinds, zktest::GraphKindNames);

// --- Saving -----------------------------------------------------------------------------------

TYPED_TEST(RecordsTest, VertexRecordsHoldEveryVertexInOrder) {
  this->buildSample();
  const Array records = this->vertexRecordsOf(this->g());
  // One record for each live vertex: the removed 1, 3 and 4 leave no blank record behind.
  EXPECT_EQ(zkhost::dimensions(records), (std::vector<vxSize>{1, 3}));
  EXPECT_EQ(structFieldNames(records.get()), (std::vector<std::string>{"id", "value", "props"}));
  const std::vector<unsigned> ids{0, 2, 5};
  for (vxIndex k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    const vxArray* id = zkhost::fieldOf(records, "id", k);
    EXPECT_EQ(zkhost::describe(id), zkhost::describe(u32(ids[k])));
    EXPECT_EQ(zkhost::describe(zkhost::fieldOf(records, "value", k)),
              zkhost::describe(dbl(10.0 + ids[k])));
  }
  // The datum is shared with the graph's stored one, not copied; no datum is a 0-by-1 double.
  const SharedArray stored = this->g().getData(2u);
  // Position 1 is vertex 2, the one with a datum. Positions 0 and 2 below are vertices 0 and 5,
  // which have none.
  EXPECT_TRUE(vxSharesData(zkhost::fieldOf(records, "props", 1), stored.get()));
  for (vxIndex k : {0u, 2u}) {
    const vxArray* none = zkhost::fieldOf(records, "props", k);
    EXPECT_EQ(zkhost::className(none), "double");
    EXPECT_EQ(zkhost::dimensions(none), (std::vector<vxSize>{0, 1}));
  }
}

TYPED_TEST(RecordsTest, EdgeRecordsHoldEveryEdgeInInsertionOrderWithItsEnds) {
  this->buildSample();
  const Array records = this->edgeRecordsOf(this->g());
  EXPECT_EQ(zkhost::dimensions(records), (std::vector<vxSize>{1, 4}));
  EXPECT_EQ(structFieldNames(records.get()),
            (std::vector<std::string>{"source", "target", "value", "props"}));
  // 5->0 keeps its ends as added in the undirected kind too; parallel edges are two records.
  const std::vector<std::tuple<unsigned, unsigned, double>> expected{
      {5, 0, 1.0}, {0, 2, 2.0}, {0, 2, 3.0}, {2, 2, 4.0}};
  // Each value is the position plus one, so a record filled from the wrong edge shows up even
  // between the two 0->2 edges, whose ends are equal.
  for (vxIndex k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    const auto& [source, target, value] = expected[k];
    EXPECT_EQ(zkhost::describe(zkhost::fieldOf(records, "source", k)),
              zkhost::describe(u32(source)));
    EXPECT_EQ(zkhost::describe(zkhost::fieldOf(records, "target", k)),
              zkhost::describe(u32(target)));
    EXPECT_EQ(zkhost::describe(zkhost::fieldOf(records, "value", k)), zkhost::describe(dbl(value)));
  }
  // Position 2 is the second 0->2 edge and position 1 the first, so a datum saved with the wrong
  // one of the parallel edges fails here.
  EXPECT_TRUE(vxArraysEqual(zkhost::fieldOf(records, "props", 2), this->edgeDatum.get()));
  EXPECT_EQ(zkhost::dimensions(zkhost::fieldOf(records, "props", 1)), (std::vector<vxSize>{0, 1}));
}

// Zero values share one array per save; a negative zero is a value of its own.
TYPED_TEST(RecordsTest, ValuesKeepTheSignOfZero) {
  auto& g = this->g();
  g.addVertex(-0.0);
  g.addVertex(0.0);
  const Array records = this->vertexRecordsOf(g);
  // -0.0 == 0.0 is true, so an equality check could not tell the two apart. A save that chose the
  // shared zero array by == would lose the sign and fail here.
  EXPECT_TRUE(std::signbit(zkhost::toDouble(zkhost::fieldOf(records, "value", 0))));
  EXPECT_FALSE(std::signbit(zkhost::toDouble(zkhost::fieldOf(records, "value", 1))));
}

// The result is a 1-by-0 struct and not null. The loaders refuse a struct without records with
// InitDataEmpty, so whoever restores an empty graph has to skip the load.
TYPED_TEST(RecordsTest, AGraphWithoutPartsGivesEmptyRecordStructsWithTheirFields) {
  const Array vertices = this->vertexRecordsOf(this->g());
  const Array edges = this->edgeRecordsOf(this->g());
  EXPECT_EQ(zkhost::dimensions(vertices), (std::vector<vxSize>{1, 0}));
  EXPECT_EQ(zkhost::dimensions(edges), (std::vector<vxSize>{1, 0}));
  EXPECT_EQ(structFieldNames(vertices.get()), (std::vector<std::string>{"id", "value", "props"}));
  EXPECT_EQ(structFieldNames(edges.get()),
            (std::vector<std::string>{"source", "target", "value", "props"}));
}

TYPED_TEST(RecordsTest, IdArraysListTheVerticesAndOneEdgePerRow) {
  {
    // An empty graph still gives uint32 arrays with their column count, one for IDs and two for
    // edges, so a caller can index columns without a special case.
    const Array ids(this->g().vertexIdArray());
    const Array pairs(this->g().edgeVectorArray());
    EXPECT_EQ(zkhost::describe(ids), zkhost::describe(zkhost::zeros(vxUINT32_CLASS, {0, 1})));
    EXPECT_EQ(zkhost::describe(pairs), zkhost::describe(zkhost::zeros(vxUINT32_CLASS, {0, 2})));
  }
  this->buildSample();
  const Array ids(this->g().vertexIdArray());
  const Array pairs(this->g().edgeVectorArray());
  // Rows follow the order of the lists and keep each edge's ends as added: 5, 0 comes first and is
  // not turned round to 0, 5 in either kind.
  EXPECT_EQ(zkhost::describe(ids), zkhost::describe(zkhost::uint32Matrix({{0}, {2}, {5}})));
  EXPECT_EQ(zkhost::describe(pairs),
            zkhost::describe(zkhost::uint32Matrix({{5, 0}, {0, 2}, {0, 2}, {2, 2}})));
}

// --- Loading ----------------------------------------------------------------------------------

TYPED_TEST(RecordsTest, SavedRecordsLoadBackAsTheSameGraph) {
  this->buildSample();
  const Array vertices = this->vertexRecordsOf(this->g());
  const Array edges = this->edgeRecordsOf(this->g());
  gphGraph<TypeParam> loaded;
  // The vertices have to go in first, because edge records name their ends by ID and a graph
  // without vertices refuses them with EdgeInitRequiresVertices.
  loaded.addVerticesFromStruct(vertices.get());
  loaded.addEdgesFromStruct(edges.get());

  // Saved again, the loaded graph gives the same records, field by field.
  EXPECT_TRUE(vxArraysEqual(this->vertexRecordsOf(loaded).get(), vertices.get()));
  EXPECT_TRUE(vxArraysEqual(this->edgeRecordsOf(loaded).get(), edges.get()));
  EXPECT_EQ(asVector(loaded.vertexIds()), (std::vector<unsigned>{0, 2, 5}));
  // The records never mention these IDs, yet the table has entries for them below the largest ID
  // 5. Those entries must read as not live.
  for (unsigned id : {1u, 3u, 4u}) EXPECT_FALSE(loaded.isVertex(id)) << id;
  EXPECT_EQ(loaded.vertexValue(5), 15.0);
  // The saved structs were compared above. This compares the two storages directly, so errors that
  // cancel out between save and load are caught too.
  EXPECT_EQ(this->edgesOf(loaded), this->edgesOf(this->g()));
  // User data is the graph's own internal copy.
  const SharedArray datum = loaded.getData(2u);
  ASSERT_TRUE(datum);
  EXPECT_TRUE(vxIsInternalForm(datum.get()));
  EXPECT_TRUE(vxArraysEqual(datum.get(), this->vertexDatum.get()));
  // Saved records share their data with the first graph. Had the loader kept the record's array,
  // the two graphs would hold the same datum.
  EXPECT_FALSE(vxSharesData(datum.get(), this->g().getData(2u).get()));
  // The table ends at the largest loaded ID: the next vertex gets the one after it.
  EXPECT_EQ(loaded.addVertex(0.0), 6u);
}

TYPED_TEST(RecordsTest, IdsAndValuesOfEveryNumericClassAreReadByValue) {
  for (const vxElementTypeRow& row : vxElementTypeTable) {
    // The refusal of classes that do not count as numeric is covered by the char and logical cases
    // in refusedVertexRecords.
    if (!row.numeric) continue;
    SCOPED_TRACE(row.className);
    gphGraph<TypeParam> g;
    // The numbers are small and whole so that every numeric class, down to int8, can hold them and
    // one set of expectations serves the whole table.
    const Array vertices =
        vertexRecords({{ofClass(row.classId, 5), ofClass(row.classId, 3), nullptr},
                       {ofClass(row.classId, 7), ofClass(row.classId, 4), nullptr}});
    const Array edges = edgeRecords(
        {{ofClass(row.classId, 7), ofClass(row.classId, 5), ofClass(row.classId, 2), nullptr}});
    g.addVerticesFromStruct(vertices.get());
    g.addEdgesFromStruct(edges.get());
    EXPECT_EQ(asVector(g.vertexIds()), (std::vector<unsigned>{5, 7}));
    EXPECT_EQ(g.vertexValue(7), 4.0);
    EXPECT_EQ(this->edgesOf(g), (std::vector<std::tuple<unsigned, unsigned, double>>{{7, 5, 2.0}}));
  }
}

// IDs with a fraction are truncated toward zero, as every vertex ID is read.
TYPED_TEST(RecordsTest, FractionalIdsLoadTruncatedTowardZero) {
  gphGraph<TypeParam> g;
  // Traced: 1.5 gives 1, single 5.75 gives 5 and -0.5 gives 0. Rounding down would turn -0.5 into
  // -1, which is out of range, and rounding to nearest would turn 5.75 into 6.
  const Array vertices = vertexRecords({{dbl(1.5), dbl(1), nullptr},
                                        {ofClass(vxSINGLE_CLASS, 5.75), dbl(2), nullptr},
                                        {dbl(-0.5), dbl(3), nullptr}});
  // 5.99 and 1.25 become the edge 5->1. 0.5 and -0.9 both become 0, which makes a self-loop on
  // vertex 0. The values 7 and 8 tell the two edges apart.
  const Array edges = edgeRecords({{dbl(5.99), ofClass(vxSINGLE_CLASS, 1.25), dbl(7), nullptr},
                                   {dbl(0.5), dbl(-0.9), dbl(8), nullptr}});
  g.addVerticesFromStruct(vertices.get());
  g.addEdgesFromStruct(edges.get());
  // The list follows the order of the records, not the size of the IDs, so vertex 0 comes last.
  EXPECT_EQ(asVector(g.vertexIds()), (std::vector<unsigned>{1, 5, 0}));
  EXPECT_EQ(g.vertexValue(5), 2.0);
  EXPECT_EQ(this->edgesOf(g),
            (std::vector<std::tuple<unsigned, unsigned, double>>{{5, 1, 7.0}, {0, 0, 8.0}}));
  EXPECT_EQ(g.addVertex(0.0), 6u);
}

TYPED_TEST(RecordsTest, PropsWithoutAnArrayMeanNoUserData) {
  auto& g = this->g();
  // nullptr leaves the props field unset. That differs from the 0-by-1 double a save writes, which
  // is loaded as a datum of its own.
  const Array vertices = vertexRecords({{u32(0), dbl(1), nullptr}, {u32(1), dbl(2), nullptr}});
  const Array edges = edgeRecords({{u32(0), u32(1), dbl(3), nullptr}});
  g.addVerticesFromStruct(vertices.get());
  g.addEdgesFromStruct(edges.get());
  EXPECT_FALSE(g.getData(0u));
  EXPECT_FALSE(g.getData(0u, 1u));
  EXPECT_EQ(g.edgeValue(0, 1), 3.0);
}

// The 0-by-1 double that save writes for no data is stored as every datum is, each part with
// an array of its own: handing one part's datum back leaves the others' as they were.
TYPED_TEST(RecordsTest, EveryPartKeepsItsOwnCopyOfTheNoDataMarker) {
  auto& g = this->g();
  const Array none = zkhost::emptyDouble(0, 1);
  // The same array goes into all three records on purpose: a loader that kept one converted copy
  // for equal input would give equal pointers below.
  const Array vertices =
      vertexRecords({{u32(0), dbl(0), none}, {u32(1), dbl(0), none}, {u32(2), dbl(0), none}});
  g.addVerticesFromStruct(vertices.get());
  std::vector<SharedArray> stored;
  for (unsigned id = 0; id < 3; ++id) stored.push_back(g.getData(id));
  for (const SharedArray& datum : stored) {
    ASSERT_TRUE(datum);
    EXPECT_TRUE(vxIsInternalForm(datum.get()));
    EXPECT_TRUE(vxArraysEqual(datum.get(), none.get()));
  }
  EXPECT_NE(stored[0].get(), stored[1].get());
  const Array datum = zkhost::string("d");
  // Replacing vertex 1's datum turns the old array itself to external form, which stored[1] can
  // see because it still holds that array. If vertices 0 or 2 shared it, their stored data would
  // leave the internal form along with it.
  setVertexData(g, g.lookupVertex(1), datum.get());
  EXPECT_FALSE(vxIsInternalForm(stored[1].get()));
  EXPECT_TRUE(vxIsInternalForm(stored[0].get()));
  EXPECT_TRUE(vxIsInternalForm(stored[2].get()));
}

TYPED_TEST(RecordsTest, RecordFieldsMayStandInAnyOrder) {
  auto& g = this->g();
  // Fields are found by name. Reading by position would take the unset props entry for the ID and
  // refuse the record.
  const Array vertices = zkhost::structRow({"props", "id", "value"}, {{nullptr, u32(4), dbl(8)}});
  g.addVerticesFromStruct(vertices.get());
  EXPECT_EQ(g.vertexValue(4), 8.0);
}

// A large ID costs one table entry per ID below it; up to the limit it loads like any other.
TYPED_TEST(RecordsTest, AnIdFarBeyondTheOthersLoadsWithItsGap) {
  auto& g = this->g();
  // The large ID comes first, so the later 3 has to land in the gap below it without moving the
  // end of the table: the next new vertex still gets 1,000,001.
  const Array vertices =
      vertexRecords({{u32(1'000'000), dbl(1), nullptr}, {u32(3), dbl(2), nullptr}});
  g.addVerticesFromStruct(vertices.get());
  EXPECT_EQ(g.minId(), 3u);
  EXPECT_EQ(g.maxId(), 1'000'000u);
  EXPECT_EQ(g.addVertex(0.0), 1'000'001u);
}

// --- Refused records --------------------------------------------------------------------------

struct RefusedRecords {
  const char* name;
  // A function, so that the arrays are made when the case runs and not while the table is built.
  // Each test loop then holds just the current case's records.
  std::function<Array()> records;
  std::string id;
  std::vector<ErrorArg> args;
};

// Every case ends in a good record after the bad one where the position matters, and starts
// with good ones, so that nothing half-read may stay behind.
// `largest` is the largest ID memory allows a new graph.
std::vector<RefusedRecords> refusedVertexRecords(std::int64_t largest) {
  // The error text spells out the bound, which depends on the memory available, so the expected
  // text is put together at run time.
  const std::string wholeToLargest =
      "number whose whole part is from 0 to " + std::to_string(largest);
  return {
      {"no struct", [] { return Array(); }, "InitDataEmpty", {"vertex"}},
      {"empty struct", [] { return vertexRecords({}); }, "InitDataEmpty", {"vertex"}},
      {"double", [] { return dbl(1); }, "InitDataMustBeStruct", {"vertex", "double"}},
      {"cell",
       [] { return zkhost::cellRow({dbl(1)}); },
       "InitDataMustBeStruct",
       {"vertex", "cell"}},
      {"a fourth field",
       [] {
         // The counts in the arguments are the expected one, then the one found: 3 and 4 here, 3
         // and 2 in the next case.
         return zkhost::structRow({"id", "value", "props", "x"},
                                  {{u32(0), dbl(0), nullptr, nullptr}});
       },
       "InitDataWrongSize",
       {"vertex", "field", 3, 4}},
      {"two fields",
       [] {
         return zkhost::structRow({"id", "value"}, {{u32(0), dbl(0)}});
       },
       "InitDataWrongSize",
       {"vertex", "field", 3, 2}},
      {"no props field",
       [] {
         // Three fields pass the check of the count, so it is the missing name that gets refused.
         return zkhost::structRow({"id", "value", "data"}, {{u32(0), dbl(0), nullptr}});
       },
       "InitDataMissingField",
       {"vertex", "props"}},
      {"id unset",
       [] {
         return vertexRecords({{u32(0), dbl(0), nullptr}, {nullptr, dbl(0), nullptr}});
       },
       "InternalNullPtr",
       {"vxscalar", "a"}},
      {"id not scalar",
       [] {
         // The argument is the number of elements found, 2 for this row.
         return vertexRecords(
             {{u32(0), dbl(0), nullptr}, {zkhost::uint32Row({1, 2}), dbl(0), nullptr}});
       },
       "NumericMustBeScalar",
       {2}},
      {"id text",
       [] {
         return vertexRecords({{zkhost::string("a"), dbl(0), nullptr}});
       },
       "NumericMustBeNumeric",
       {"char"}},
      {"id logical",
       [] {
         // A logical is not numeric here, so true is refused and not read as ID 1.
         return vertexRecords({{zkhost::logicalScalar(true), dbl(0), nullptr}});
       },
       "NumericMustBeNumeric",
       {"logical"}},
      {"id NaN",
       [] {
         return vertexRecords({{u32(0), dbl(0), nullptr}, {dbl(kNaN), dbl(0), nullptr}});
       },
       "FieldTypeWrong",
       {"vertex data", "id", wholeToLargest, "double", 1, ""}},
      {"id infinite",
       [] {
         return vertexRecords({{dbl(kInf), dbl(0), nullptr}});
       },
       "FieldTypeWrong",
       {"vertex data", "id", wholeToLargest, "double", 1, ""}},
      {"id single beyond int64",
       [] {
         // 1e30 is finite, but it lies far past the int64 limit of about 9.2e18, and in C++
         // converting such a number to an integer is undefined. It is refused like infinity,
         // before there is an ID to range-check.
         return vertexRecords({{ofClass(vxSINGLE_CLASS, 1e30), dbl(0), nullptr}});
       },
       "FieldTypeWrong",
       {"vertex data", "id", wholeToLargest, "single", 1, ""}},
      {"id beyond int64",
       [] {
         return vertexRecords({{dbl(1e300), dbl(0), nullptr}});
       },
       "FieldTypeWrong",
       {"vertex data", "id", wholeToLargest, "double", 1, ""}},
      {"id uint64 beyond int64",
       [] {
         // Cast to a signed 64-bit integer this number would become -1 and be reported as a
         // negative ID. Getting FieldTypeWrong shows that it is caught before any such cast.
         return vertexRecords({{zkhost::uint64Scalar(~std::uint64_t{0}), dbl(0), nullptr}});
       },
       "FieldTypeWrong",
       {"vertex data", "id", wholeToLargest, "uint64", 1, ""}},
      {"id negative double",
       [] {
         return vertexRecords({{dbl(-1), dbl(0), nullptr}});
       },
       "VertexIDOutOfRange",
       {-1, 0, largest}},
      {"id negative fraction, truncated toward zero",
       [] {
         // The error carries the truncated ID -1, not -1.5. A fraction between -1 and 0 becomes 0
         // and is accepted.
         return vertexRecords({{dbl(-1.5), dbl(0), nullptr}});
       },
       "VertexIDOutOfRange",
       {-1, 0, largest}},
      {"id negative int8",
       [] {
         return vertexRecords({{ofClass(vxINT8_CLASS, -3), dbl(0), nullptr}});
       },
       "VertexIDOutOfRange",
       {-3, 0, largest}},
      {"id 4294967295",
       [] {
         // This is the largest uint32. A table reaching up to it needs one entry more than that, a
         // count that wraps to 0 in 32-bit arithmetic.
         return vertexRecords({{u32(4294967295u), dbl(0), nullptr}});
       },
       "VertexIDOutOfRange",
       {4294967295u, 0, largest}},
      {"id past the largest memory allows",
       [largest] {
         // The first ID past the bound. The cast loses nothing because the test asserts that the
         // bound is below 1,000,000.
         return vertexRecords({{u32(0), dbl(0), nullptr},
                               {u32(static_cast<std::uint32_t>(largest + 1)), dbl(0), nullptr}});
       },
       "VertexIDOutOfRange",
       {largest + 1, 0, largest}},
      {"id repeated",
       [] {
         // The repeat of ID 0 stands two records after the first one, with 3 between them, so
         // comparing neighbours only would miss it.
         return vertexRecords({{u32(0), dbl(0), nullptr},
                               {u32(3), dbl(0), nullptr},
                               {u32(0), dbl(0), nullptr},
                               {u32(9), dbl(0), nullptr}});
       },
       "FieldTypeWrong",
       {"vertex data", "id", "vertex ID that no other record has", "uint32", 1, ""}},
      {"id repeated once truncated",
       [] {
         // Both numbers become 1. Repeats are judged on the ID after truncation, not on the number
         // in the record.
         return vertexRecords({{dbl(1), dbl(0), nullptr}, {dbl(1.5), dbl(0), nullptr}});
       },
       "FieldTypeWrong",
       {"vertex data", "id", "vertex ID that no other record has", "double", 1, ""}},
      {"id repeated in another class",
       [] {
         // uint32 3 and uint8 3 are the same ID. The class in the error is that of the later
         // record, the one refused.
         return vertexRecords(
             {{u32(3), dbl(0), nullptr}, {ofClass(vxUINT8_CLASS, 3), dbl(0), nullptr}});
       },
       "FieldTypeWrong",
       {"vertex data", "id", "vertex ID that no other record has", "uint8", 1, ""}},
      {"value unset",
       [] {
         // Record 0 is good and record 1 fails only at its value, after its ID was accepted, so
         // neither vertex may remain in the graph.
         return vertexRecords({{u32(0), dbl(0), nullptr}, {u32(1), nullptr, nullptr}});
       },
       "InternalNullPtr",
       {"vxscalar", "a"}},
      {"value text",
       [] {
         return vertexRecords({{u32(0), zkhost::string("x"), nullptr}});
       },
       "NumericMustBeNumeric",
       {"char"}},
      {"value not scalar",
       [] {
         return vertexRecords({{u32(0), zkhost::doubleRow({1, 2}), nullptr}});
       },
       "NumericMustBeScalar",
       {2}},
  };
}

TYPED_TEST(RecordsTest, RefusedVertexRecordsLeaveTheGraphWithoutVertices) {
  const zktest::ScopedMemoryAvailable memory(std::uint64_t{1} << 24);  // a bound that stays put
  // The bound is asked of a new graph of the same kind because every case below loads into a new
  // graph.
  const std::int64_t largest = largestAffordableVertexId(gphGraph<TypeParam>());
  // The lower limit leaves room for the small IDs that the cases use. The upper one keeps largest
  // + 1 within 32 bits and the table for the load at the limit small.
  ASSERT_GT(largest, 1000);
  ASSERT_LT(largest, 1000000);
  for (const RefusedRecords& c : refusedVertexRecords(largest)) {
    SCOPED_TRACE(c.name);
    const Array records = c.records();
    gphGraph<TypeParam> g;
    EXPECT_TRUE(zktest::raisesGraphErrorWith([&] { g.addVerticesFromStruct(records.get()); }, c.id,
                                             c.args));
    EXPECT_EQ(g.vertexCount(), 0u);
    // A vertex count of 0 is not enough: table entries for the refused IDs could be left without a
    // live vertex, and the next ID handed out would then not be 0.
    EXPECT_EQ(vertexTableOf(g.adjacencyList()).size(), 0u);
  }
  // Every ID up to the limit loads.
  gphGraph<TypeParam> g;
  // With the refused case one past it, this pins the bound from both sides.
  const Array atTheLimit =
      vertexRecords({{u32(static_cast<std::uint32_t>(largest)), dbl(0), nullptr}});
  g.addVerticesFromStruct(atTheLimit.get());
  EXPECT_EQ(g.maxId(), static_cast<unsigned>(largest));
}

TYPED_TEST(RecordsTest, VerticesLoadOnlyIntoAGraphWithoutVertices) {
  auto& g = this->g();
  this->addVertices(2);
  g.removeVertex(1u);
  const Array records = vertexRecords({{u32(4), dbl(0), nullptr}});
  // The argument 1 counts live vertices, not IDs handed out: two were added and one was removed.
  EXPECT_GRAPH_ERROR(g.addVerticesFromStruct(records.get()), "VertexInitRequiresEmptyGraph", 1);
  EXPECT_EQ(asVector(g.vertexIds()), (std::vector<unsigned>{0}));
  // Once the last vertex is gone, retired IDs may be loaded again.
  g.removeVertex(0u);
  const Array retired = vertexRecords({{u32(1), dbl(6), nullptr}});
  g.addVerticesFromStruct(retired.get());
  EXPECT_EQ(g.vertexValue(1), 6.0);
}

// Edges load into vertices 0, 2 and 5.
std::vector<RefusedRecords> refusedEdgeRecords() {
  // For edges the bound is the largest vertex ID in the graph, 5, and not what memory allows,
  // since an edge can only join vertices that exist.
  const std::string wholeToFive = "number whose whole part is from 0 to 5";
  return {
      {"no struct", [] { return Array(); }, "InitDataEmpty", {"edge"}},
      {"empty struct", [] { return edgeRecords({}); }, "InitDataEmpty", {"edge"}},
      {"cell", [] { return zkhost::cellRow({dbl(1)}); }, "InitDataMustBeStruct", {"edge", "cell"}},
      {"three fields",
       [] {
         return zkhost::structRow({"source", "target", "value"}, {{u32(0), u32(2), dbl(0)}});
       },
       "InitDataWrongSize",
       {"edge", "field", 4, 3}},
      {"no target field",
       [] {
         return zkhost::structRow({"source", "to", "value", "props"},
                                  {{u32(0), u32(2), dbl(0), nullptr}});
       },
       "InitDataMissingField",
       {"edge", "target"}},
      {"target and source out of range",
       [] {
         // Both ends of the second record are bad and the error names 9, which shows that the
         // target is looked up before the source.
         return edgeRecords(
             {{u32(0), u32(2), dbl(0), nullptr}, {u32(10), u32(9), dbl(0), nullptr}});
       },
       "VertexIDOutOfRange",
       {9, 0, 5}},
      {"source out of range",
       [] {
         return edgeRecords({{u32(7), u32(2), dbl(0), nullptr}});
       },
       "VertexIDOutOfRange",
       {7, 0, 5}},
      {"source negative",
       [] {
         return edgeRecords({{ofClass(vxINT32_CLASS, -1), u32(2), dbl(0), nullptr}});
       },
       "VertexIDOutOfRange",
       {-1, 0, 5}},
      {"target retired",
       [] {
         // 3 lies between 0 and 5 but no vertex has it, so the error is BadVertexID and not the
         // range error.
         return edgeRecords({{u32(0), dbl(3), dbl(0), nullptr}});
       },
       "BadVertexID",
       {3}},
      {"source NaN read before the target is looked up",
       [] {
         // Both ends are read as numbers before either is looked up, so the source's NaN is
         // reported although the target 99 is out of range and would be looked up first.
         return edgeRecords({{dbl(kNaN), u32(99), dbl(0), nullptr}});
       },
       "FieldTypeWrong",
       {"edge data", "source", wholeToFive, "double", 1, ""}},
      {"target infinite",
       [] {
         return edgeRecords({{u32(0), dbl(kInf), dbl(0), nullptr}});
       },
       "FieldTypeWrong",
       {"edge data", "target", wholeToFive, "double", 1, ""}},
      {"target fraction of a retired ID",
       [] {
         // 1.5 becomes 1, which falls in the gap between vertices 0 and 2, and the error names the
         // truncated ID.
         return edgeRecords({{u32(0), dbl(1.5), dbl(0), nullptr}});
       },
       "BadVertexID",
       {1}},
      {"source fraction past the largest ID",
       [] {
         // 6.5 becomes 6, one past the largest ID. 5.99 would become 5 and load.
         return edgeRecords({{dbl(6.5), u32(2), dbl(0), nullptr}});
       },
       "VertexIDOutOfRange",
       {6, 0, 5}},
      {"source unset",
       [] {
         return edgeRecords({{nullptr, u32(2), dbl(0), nullptr}});
       },
       "InternalNullPtr",
       {"vxscalar", "a"}},
      {"value text",
       [] {
         // The first record is good, so a loader that added edges while still reading would leave
         // 0->2 behind when the second one is refused.
         return edgeRecords(
             {{u32(0), u32(2), dbl(0), nullptr}, {u32(2), u32(5), zkhost::string("x"), nullptr}});
       },
       "NumericMustBeNumeric",
       {"char"}},
  };
}

TYPED_TEST(RecordsTest, RefusedEdgeRecordsLeaveTheGraphWithoutEdges) {
  for (const RefusedRecords& c : refusedEdgeRecords()) {
    SCOPED_TRACE(c.name);
    const Array records = c.records();
    // Each case gets a new graph, since edges load only into a graph without any and one case's
    // leftovers would change the next case's error.
    gphGraph<TypeParam> g;
    const Array vertices = vertexRecords(
        {{u32(0), dbl(0), nullptr}, {u32(2), dbl(0), nullptr}, {u32(5), dbl(0), nullptr}});
    g.addVerticesFromStruct(vertices.get());
    EXPECT_TRUE(
        zktest::raisesGraphErrorWith([&] { g.addEdgesFromStruct(records.get()); }, c.id, c.args));
    EXPECT_EQ(g.edgeCount(), 0u);
    // The vertices were loaded by an earlier call and have to survive the failed edge load.
    EXPECT_EQ(g.vertexCount(), 3u);
  }
}

TYPED_TEST(RecordsTest, EdgesLoadOnlyIntoAGraphWithVerticesAndNoEdges) {
  auto& g = this->g();
  const Array records = edgeRecords({{u32(0), u32(1), dbl(0), nullptr}});
  EXPECT_GRAPH_ERROR(g.addEdgesFromStruct(records.get()), "EdgeInitRequiresVertices");
  this->build(2, {{1, 0}});
  // Vertices 0 and 1 exist by now, so the refusal comes from the edge already present. The
  // argument 1 is the number of edges.
  EXPECT_GRAPH_ERROR(g.addEdgesFromStruct(records.get()), "EdgeInitRequiresUnconnectedGraph", 1);
  EXPECT_EQ(this->edgesOf(g), (std::vector<std::tuple<unsigned, unsigned, double>>{{1, 0, 0.0}}));
}

TYPED_TEST(RecordsTest, LoadersRefuseAGraphBeingWalked) {
  auto& g = this->g();
  const Array vertices = vertexRecords({{u32(0), dbl(0), nullptr}});
  const Array edges = edgeRecords({{u32(0), u32(0), dbl(0), nullptr}});
  // The graph counts as being walked while this object lives, so both loads have to stand within
  // its scope.
  GraphWalk walk(graphPropertyOf(this->storage()));
  EXPECT_GRAPH_ERROR(g.addVerticesFromStruct(vertices.get()), "InternalNullPtr",
                     "addVerticesFromStruct while the graph is searched or visited",
                     "permission to change the graph");
  // The graph has no vertices either, which alone would raise EdgeInitRequiresVertices. Getting
  // the other error shows that the walk is checked first.
  EXPECT_GRAPH_ERROR(g.addEdgesFromStruct(edges.get()), "InternalNullPtr",
                     "addEdgesFromStruct while the graph is searched or visited",
                     "permission to change the graph");
  EXPECT_EQ(g.vertexCount(), 0u);
}

}  // namespace
