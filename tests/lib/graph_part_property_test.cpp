// Part property lists on the graph model: the value row and the data struct of each kind of part
// range (all vertices, all edges, vertex IDs, ID pairs), empty ranges, and the errors, with the
// part that a data list cannot take named in the error.
#include <functional>
#include <string>
#include <vector>

#include "bridge/array_copies.hpp"
#include "bridge/struct_fields.hpp"
#include "graph_test_util.hpp"
#include "zkhost/values.hpp"

namespace {

using zkhost::Array;

// Asks partProperty for value rows and data lists over ranges of parts and compares them element
// by element, or checks the error and its arguments. byType, byIds and byPairs each wrap one form
// of the call in a Call, so a table row can state range and property before a loop applies it to
// the fixture's graph. buildValued and buildWithData lay out the same three vertices and two
// edges, once with numbers and once with user data, and both count on a graph whose next vertex ID
// is 0.
template <class G>
class PartPropertyTest : public zktest::GraphTest<G> {
 protected:
  using Graph = gphGraph<G>;
  using Call = std::function<OwnedArray(const Graph&)>;

  // Vertices 0, 1, 2 with values 1.5, 2.5, 4 and edges 0->1 (7) and 1->2 (8).
  void buildValued() {
    // The base class depends on G, so its members are found only through this.
    auto& g = this->g();
    for (double value : {1.5, 2.5, 4.0}) g.addVertex(value);
    g.addEdge(0, 1, 7.0);
    g.addEdge(1, 2, 8.0);
  }

  // Vertex k holds data[k] (none for a null entry); edge 0->1 data[0], edge 1->2 data[1].
  void buildWithData(const std::vector<const vxArray*>& data) {
    // Needs three entries or more: edge 1->2 ends at vertex 2, and the edges read data[0] and
    // data[1] unchecked.
    auto& g = this->g();
    for (const vxArray* datum : data) {
      // A null entry takes the call without a datum, so the part is made with no data at all.
      datum ? g.addVertex(0.0, datum) : g.addVertex(0.0);
    }
    auto edgeWith = [&](unsigned s, unsigned t, const vxArray* datum) {
      datum ? g.addEdge(s, t, 0.0, datum) : g.addEdge(s, t, 0.0);
    };
    edgeWith(0, 1, data[0]);
    edgeWith(1, 2, data[1]);
  }

  // The std::string selects the overload for a part type. Copying the two pointers is enough for
  // the string literals passed here, which outlive the Call.
  static Call byType(const char* name, const char* type) {
    return [=](const Graph& g) { return g.partProperty(name, std::string(type)); };
  }
  // The closure holds its own copy of the list, so the pointer it passes is still valid after
  // byIds has returned. An empty list gives a non-null pointer and means no parts, whereas null
  // means all vertices.
  static Call byIds(const char* name, VertexIdList ids) {
    return [=](const Graph& g) { return g.partProperty(name, &ids); };
  }
  // Keeps its own copy of the pairs, for the same reason as byIds; here a null pointer would mean
  // all edges.
  static Call byPairs(const char* name, VertexIdPairs pairs) {
    return [=](const Graph& g) { return g.partProperty(name, &pairs); };
  }
};
TYPED_TEST_SUITE(PartPropertyTest, zktest::GraphKinds, zktest::GraphKindNames);

// Every form answers a 1-by-N double row in the order of its parts.
TYPED_TEST(PartPropertyTest, ValueListsOfEachForm) {
  using Self = PartPropertyTest<TypeParam>;
  this->buildValued();
  struct Case {
    const char* what;
    typename Self::Call call;
    std::vector<double> values;
  };
  // Lists are followed literally: {2, 0} gives {4, 1.5}, and {1, 1} gives 2.5 twice. A pair of
  // existing vertices without an edge, such as 0 and 2, yields the value 0 and no error.
  const Case cases[] = {
      {"all vertices, names in any case", Self::byType("vAlUe", "VERTEX"), {1.5, 2.5, 4}},
      {"all edges", Self::byType("value", "Edge"), {7, 8}},
      {"IDs in their order", Self::byIds("value", {2, 0}), {4, 1.5}},
      {"an ID twice", Self::byIds("VALUE", {1, 1}), {2.5, 2.5}},
      {"pairs in their order", Self::byPairs("value", {{1, 2}, {0, 1}}), {8, 7}},
      {"a pair without an edge", Self::byPairs("value", {{0, 2}}), {0}},
      {"no ID list: all vertices",
       [](const auto& g) {
         // The cast picks the overload; a bare nullptr would fit the ID list and the pair list
         // alike.
         return g.partProperty("value", static_cast<const VertexIdList*>(nullptr));
       },
       {1.5, 2.5, 4}},
      {"no pairs: all edges",
       [](const auto& g) {
         return g.partProperty("value", static_cast<const VertexIdPairs*>(nullptr));
       },
       {7, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const OwnedArray list = c.call(this->g());
    // The owner may be empty, as it is for a range without parts, and the checks below need an
    // array.
    ASSERT_TRUE(list);
    EXPECT_EQ(vxGetClassID(list.get()), vxDOUBLE_CLASS);
    EXPECT_EQ(zkhost::dimensions(list.get()), (std::vector<vxSize>{1, c.values.size()}));
    EXPECT_EQ(zkhost::toDoubles(list.get()), c.values);
  }
}

// No parts give no array, and the property name is not looked at then.
TYPED_TEST(PartPropertyTest, EmptyRangesAnswerNothing) {
  using Self = PartPropertyTest<TypeParam>;
  this->addVertices(2);
  // The name size is refused with InvalidPropertyName when there are parts, so an empty result
  // here shows that the range is examined first.
  for (const auto& call : {Self::byType("value", "edge"), Self::byType("size", "edge"),
                           Self::byIds("size", {}), Self::byPairs("size", {})}) {
    EXPECT_FALSE(call(this->g()));
  }
  // Removing both vertices empties the vertex range as well, although their IDs were once given
  // out.
  this->g().removeVertex(0u);
  this->g().removeVertex(1u);
  EXPECT_FALSE(Self::byType("size", "vertex")(this->g()));
}

TYPED_TEST(PartPropertyTest, Errors) {
  using Self = PartPropertyTest<TypeParam>;
  this->buildValued();
  this->g().addVertex(0.0);  // ID 3
  // Leaves a gap: the next vertex gets ID 4, not 3. ID 3 then lies within the range 0 to 4 but
  // names no vertex, which is a different error from an ID beyond 4.
  this->g().removeVertex(3u);
  this->g().addVertex(0.0);  // ID 4
  struct Case {
    const char* what;
    typename Self::Call call;
    const char* id;
    std::vector<zktest::ErrorArg> args;
  };
  // Where two things are wrong, the expected arguments fix which is reported. For size with parts
  // it is the part type; for the pair {9, 8}, both outside the graph, it is the target 8.
  const Case cases[] = {
      {"unknown property", Self::byType("size", "vertex"), "InvalidPropertyName", {"size"}},
      {"unknown part type", Self::byType("value", "vertices"), "InvalidPartType", {"vertices"}},
      {"unknown part type before the name",
       Self::byType("size", "parts"),
       "InvalidPartType",
       {"parts"}},
      {"ID outside the graph", Self::byIds("value", {0, 7}), "VertexIDOutOfRange", {7, 0, 4}},
      {"removed ID", Self::byIds("data", {3}), "BadVertexID", {3}},
      {"pair target looked up first",
       Self::byPairs("value", {{9, 8}}),
       "VertexIDOutOfRange",
       {8, 0, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(zktest::raisesGraphErrorWith([&] { c.call(this->g()); }, c.id, c.args));
  }
}

// Element k of a data list is the user data of part k, as the graph stores it.
TYPED_TEST(PartPropertyTest, DataListsOfEachForm) {
  using Self = PartPropertyTest<TypeParam>;
  const Array d0 =
      zkhost::structScalar({{"a", zkhost::doubleScalar(0)}, {"b", zkhost::string("x")}});
  // Has the same fields in the opposite order, which a data list accepts.
  const Array d1 =
      zkhost::structScalar({{"b", zkhost::string("y")}, {"a", zkhost::doubleScalar(1)}});
  const Array d2 = zkhost::structScalar({{"a", zkhost::doubleScalar(2)}, {"b", nullptr}});
  this->buildWithData({d0.get(), d1.get(), d2.get()});
  // The list has the first datum's fields in that datum's order.
  struct Case {
    const char* what;
    typename Self::Call call;
    std::vector<const vxArray*> data;
    std::vector<std::string> fields;
  };
  // The first part in the range sets the field order. The pairs begin with edge 1->2, which holds
  // d1, so that list has b before a.
  const Case cases[] = {
      {"all vertices", Self::byType("DATA", "vertex"), {d0.get(), d1.get(), d2.get()}, {"a", "b"}},
      {"IDs", Self::byIds("data", {2, 1}), {d2.get(), d1.get()}, {"a", "b"}},
      {"all edges", Self::byType("Data", "edge"), {d0.get(), d1.get()}, {"a", "b"}},
      {"pairs", Self::byPairs("data", {{1, 2}, {0, 1}}), {d1.get(), d0.get()}, {"b", "a"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const OwnedArray list = c.call(this->g());
    ASSERT_TRUE(list);
    ASSERT_EQ(vxGetClassID(list.get()), vxSTRUCT_CLASS);
    EXPECT_EQ(zkhost::dimensions(list.get()), (std::vector<vxSize>{1, c.data.size()}));
    EXPECT_EQ(structFieldNames(list.get()), c.fields);
    HostArrayVector index(1);
    for (std::size_t k = 0; k < c.data.size(); ++k) {
      // Host subscripts begin at 1, so element k of the expected data is read with k + 1.
      index.setIndex(0, k + 1);
      const Array element(vxSubscriptedReference(list.get(), 1, index.data()));
      // The comparison has to disregard field order: among all vertices, element 1 has the list's
      // order a, b while d1 has b, a.
      EXPECT_TRUE(vxArraysEqual(element.get(), c.data[k])) << "element " << k;
    }
  }
}

// A data list takes its fields from the first part's datum and needs every later datum to have
// exactly those fields, and every datum, the first too, to be a single element; a part that does
// not is named in the error.
TYPED_TEST(PartPropertyTest, DataThatDoesNotFitTheList) {
  using Self = PartPropertyTest<TypeParam>;
  const Array ab = zkhost::structScalar({{"a", zkhost::doubleScalar(0)}, {"b", nullptr}});
  // Has as many fields as ab, so the error must be about the missing b and not about the field
  // count.
  const Array ac = zkhost::structScalar({{"a", zkhost::doubleScalar(0)}, {"c", nullptr}});
  // Contains both fields of ab and one more, so only the count can be wrong: 2 expected, 3 found.
  const Array abc =
      zkhost::structScalar({{"a", nullptr}, {"b", nullptr}, {"c", zkhost::doubleScalar(1)}});
  const Array number = zkhost::doubleScalar(5);
  const Array twoAb = zkhost::structRow({"a", "b"}, {{nullptr, nullptr}, {nullptr, nullptr}});
  // Has the right fields but no element, the lower counterpart of the 1-by-2 struct above.
  const Array noAb = zkhost::structRow({"a", "b"}, {});
  struct Case {
    const char* what;
    std::vector<const vxArray*> data;  // of vertices 0, 1, 2; edges 0->1 and 1->2 take 0 and 1
    typename Self::Call call;
    const char* id;
    std::vector<zktest::ErrorArg> args;
  };
  // Size errors give the part, what was counted, the expected number and the number found. Parts
  // are named by ID and not by position: for IDs {1, 2} the second is vertex 2. In the last case
  // edge 1->2 comes first and sets the fields a and b from data[1], so edge 0->1 with ac lacks b.
  const Case cases[] = {
      {"first datum no struct",
       {number.get(), ab.get(), ab.get()},
       Self::byType("data", "vertex"),
       "InternalNoFields",
       {"double"}},
      {"first part without data",
       {nullptr, ab.get(), ab.get()},
       Self::byType("data", "vertex"),
       "InitDataEmpty",
       {"vertex 0"}},
      {"later part without data",
       {ab.get(), ab.get(), nullptr},
       Self::byIds("data", {0, 2}),
       "InitDataEmpty",
       {"vertex 2"}},
      {"later datum no struct",
       {ab.get(), number.get(), ab.get()},
       Self::byType("data", "vertex"),
       "InitDataMustBeStruct",
       {"vertex 1", "double"}},
      {"later datum lacks a field",
       {ab.get(), ac.get(), ab.get()},
       Self::byType("data", "vertex"),
       "InitDataMissingField",
       {"vertex 1", "b"}},
      {"later datum has more fields",
       {ab.get(), abc.get(), ab.get()},
       Self::byType("data", "vertex"),
       "InitDataWrongSize",
       {"vertex 1", "field", 2, 3}},
      {"later datum a 1-by-2 struct",
       {ab.get(), twoAb.get(), ab.get()},
       Self::byType("data", "vertex"),
       "InitDataWrongSize",
       {"vertex 1", "element", 1, 2}},
      {"later datum by ID a 1-by-2 struct",
       {ab.get(), ab.get(), twoAb.get()},
       Self::byIds("data", {1, 2}),
       "InitDataWrongSize",
       {"vertex 2", "element", 1, 2}},
      {"first datum a 1-by-2 struct",
       {twoAb.get(), ab.get(), ab.get()},
       Self::byType("data", "vertex"),
       "InitDataWrongSize",
       {"vertex 0", "element", 1, 2}},
      {"later datum a struct without elements",
       {ab.get(), noAb.get(), ab.get()},
       Self::byIds("data", {0, 1}),
       "InitDataWrongSize",
       {"vertex 1", "element", 1, 0}},
      {"later edge datum a 1-by-2 struct",
       {ab.get(), twoAb.get(), ab.get()},
       Self::byType("data", "edge"),
       "InitDataWrongSize",
       {"edge (1, 2)", "element", 1, 2}},
      {"first edge datum by its pair a 1-by-2 struct",
       {twoAb.get(), ab.get(), ab.get()},
       Self::byPairs("data", {{0, 1}, {1, 2}}),
       "InitDataWrongSize",
       {"edge (0, 1)", "element", 1, 2}},
      {"edge without data",
       {ab.get(), nullptr, ab.get()},
       Self::byType("data", "edge"),
       "InitDataEmpty",
       {"edge (1, 2)"}},
      {"edge named by its pair",
       {ac.get(), ab.get(), ab.get()},
       Self::byPairs("data", {{1, 2}, {0, 1}}),
       "InitDataMissingField",
       {"edge (0, 1)", "b"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs a new graph, because vertex IDs would otherwise continue from the last case
    // and the edges, added by the fixed IDs 0 to 2, would join the old vertices.
    this->graph = std::make_unique<typename Self::Graph>();
    this->buildWithData(c.data);
    EXPECT_TRUE(zktest::raisesGraphErrorWith([&] { c.call(this->g()); }, c.id, c.args));
  }
}

}  // namespace
