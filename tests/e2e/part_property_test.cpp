// Graph.partProperty through the session: the ways a script names the parts (a part type, a
// column of IDs, a matrix or row of ID pairs), what it gets back, and the refusals of each
// input, with their exact arguments.
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "part_objects.hpp"

namespace {

using zkhost::Array;
using zkhost::ArrayRef;

// Runs Graph.partProperty on small graphs and compares the list it returns, or the error ID with
// its arguments. Most tests are tables: a case supplies the property name, the parts or both, and
// the loop builds the inputs, makes the call and checks the outcome. Values and data are written
// through Vertex and Edge objects first and then read back through the graph, so the tests also
// depend on those setters reaching the graph. Tests that store data for a single case build a new
// graph inside the loop, while the refusals share one graph prepared before it.
class PartPropertyTest : public zktest::PartObjectsTest {
 protected:
  // A directed graph: vertices 0, 1, 2 with values 1.5, 2.5 and 4; edges 0->1 (value 7) and
  // 1->2 (value 8).
  static Array valuedGraph() {
    Array g = graphWithEdges(true, {{0, 1}, {1, 2}});
    // Indexed by vertex ID. These values and the two edge values are all different, so a list with
    // the wrong part or the wrong order cannot match by chance.
    const double values[] = {1.5, 2.5, 4};
    // The Vertex object is a temporary; the value outlives it because the setter writes to the
    // graph's own vertex.
    for (unsigned id = 0; id < 3; ++id) {
      set(vertexOf(g, id), "Value", zkhost::doubleScalar(values[id]));
    }
    set(edgeOf(g, 0, 1), "Value", zkhost::doubleScalar(7));
    set(edgeOf(g, 1, 2), "Value", zkhost::doubleScalar(8));
    return g;
  }
  static Array partProperty(ArrayRef graph, const zkhost::Args& args) {
    return call1(graph, "partProperty", args);
  }
};

// The shape of the second input decides what is listed: a text names a part type, a single column
// holds vertex IDs, and a row or a two-column matrix holds pairs of edge ends.
TEST_F(PartPropertyTest, ValueLists) {
  struct Case {
    const char* what;
    // Functions rather than arrays, so the inputs are made only when their case runs.
    std::function<Array()> name, parts;
    // An unset optional expects no array at all, which an empty vector could not tell apart from a
    // returned list of zero elements.
    std::optional<std::vector<double>> values;  // none: no array
  };
  // Captures only the pointer, which stays valid because the callers pass string literals.
  auto text = [](const char* t) { return [t] { return zkhost::string(t); }; };
  const Case cases[] = {
      {"all vertices, any case", text("vALUE"), text("VERTEX"), std::vector<double>{1.5, 2.5, 4}},
      {"all edges", text("value"), text("Edge"), std::vector<double>{7, 8}},
      {"a column of IDs", text("value"),
       [] {
         // The list follows the order asked, not the order of IDs: vertex 2 gives 4 first, then
         // vertex 0 gives 1.5.
         return zkhost::uint32Matrix({{2}, {0}});
       },
       std::vector<double>{4, 1.5}},
      {"one ID as a double", text("value"), [] { return zkhost::doubleScalar(1); },
       std::vector<double>{2.5}},
      {"a uint64 column", text("value"),
       [] {
         return zkhost::numericMatrix(vxUINT64_CLASS, {{1}, {2}});
       },
       std::vector<double>{2.5, 4}},
      {"an N-by-2 matrix of pairs", text("value"),
       [] {
         // One row is one edge: (0, 1) gives 7 and (1, 2) gives 8.
         return zkhost::doubleMatrix({{0, 1}, {1, 2}});
       },
       std::vector<double>{7, 8}},
      {"a row counts as pairs", text("value"),
       [] {
         // Four numbers in a row are two pairs, not four vertices: (1, 2) gives 8, then (0, 1)
         // gives 7.
         return zkhost::uint32Row({1, 2, 0, 1});
       },
       std::vector<double>{8, 7}},
      {"a pair without an edge", text("value"),
       [] {
         // Vertices 0 and 2 exist but no edge joins them; a value list answers 0 there instead of
         // refusing the pair.
         return zkhost::uint32Matrix({{0, 2}});
       },
       std::vector<double>{0}},
      {"no IDs", text("value"),
       [] {
         return zkhost::zeros(vxUINT32_CLASS, {0, 1});
       },
       std::nullopt},
      {"no pairs, unknown name", text("size"),
       [] {
         // The name "size" is refused when there are parts to read, as the Refusals test shows,
         // but with no pairs the call ends without an array before the name matters.
         return zkhost::zeros(vxDOUBLE_CLASS, {0, 2});
       },
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Array g = valuedGraph();
    const Array list = partProperty(g, {c.name(), c.parts()});
    if (!c.values) {
      EXPECT_FALSE(list);
      continue;
    }
    ASSERT_TRUE(list);
    EXPECT_EQ(zkhost::className(list), "double");
    // The result is a row even when the IDs came as a column.
    EXPECT_EQ(zkhost::dimensions(list), (std::vector<vxSize>{1, c.values->size()}));
    EXPECT_EQ(zkhost::toDoubles(list), *c.values);
  }
}

// A graph without edges has an empty edge range: no array, whatever the name.
TEST_F(PartPropertyTest, NoEdges) {
  // Removing the only vertex takes its self-edge along, and the vertex added afterwards has no
  // edges. The graph then has a vertex but an empty edge range.
  const Array g = graphWithEdges(false, {{0, 0}});
  removeVertex(g, 0);
  session().call(g, "addVertex", 1);
  for (const char* name : {"value", "data", "size"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(partProperty(g, {zkhost::string(name), zkhost::string("edge")}));
  }
}

// A data list is a struct row with the fields of the first part's datum, a struct or an object
// with properties; element k holds part k's datum.
TEST_F(PartPropertyTest, DataLists) {
  // The property names must equal the struct fields below, because the mixed case reads an object
  // into a list whose fields came from a struct.
  DYNClass* point = zkhost::valueClass("zelkor.test.values.PartPoint", {"a", "b"});
  // Field "b" is "s" in a struct and "o" in an object, so the result shows which kind of datum
  // filled an element.
  auto asStruct = [](double a) {
    return zkhost::structScalar({{"a", zkhost::doubleScalar(a)}, {"b", zkhost::string("s")}});
  };
  auto asObject = [point](double a) {
    return zkhost::valueObject(point, {zkhost::doubleScalar(a), zkhost::string("o")});
  };
  struct Case {
    const char* what;
    Array first, second;  // the data of vertices 0 and 1
    Array parts;
    std::vector<double> a;  // field "a" of each element
    std::vector<std::string> b;
  };
  // In the case by IDs vertex 1 comes first, so "a" reads 2, 1. In the last case the struct fixes
  // the fields and the object's properties of the same names fill element 1.
  const Case cases[] = {
      {"structs", asStruct(1), asStruct(2), zkhost::string("Vertex"), {1, 2}, {"s", "s"}},
      {"structs by IDs",
       asStruct(1),
       asStruct(2),
       zkhost::uint32Matrix({{1}, {0}}),
       {2, 1},
       {"s", "s"}},
      {"objects", asObject(1), asObject(2), zkhost::string("vertex"), {1, 2}, {"o", "o"}},
      {"a struct, then an object",
       asStruct(1),
       asObject(2),
       zkhost::string("vertex"),
       {1, 2},
       {"s", "o"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Array g = graphWithEdges(false, {{0, 1}});
    set(vertexOf(g, 0), "Data", c.first);
    set(vertexOf(g, 1), "Data", c.second);
    const Array list = partProperty(g, {zkhost::string("DATA"), c.parts});
    ASSERT_TRUE(list);
    EXPECT_EQ(zkhost::className(list), "struct");
    EXPECT_EQ(zkhost::dimensions(list), (std::vector<vxSize>{1, c.a.size()}));
    // Struct elements count from 0 here, in step with the expected vectors.
    for (vxIndex k = 0; k < c.a.size(); ++k) {
      EXPECT_EQ(zkhost::toDouble(zkhost::fieldOf(list, "a", k)), c.a[k]);
      EXPECT_EQ(zkhost::toString(zkhost::fieldOf(list, "b", k)), c.b[k]);
    }
  }
}

// Every datum fills one element of the list: a struct array of another size, later or first, by
// a vertex or an edge list, is refused with the part named, never by the host's assignment, and
// leaves nothing behind.
TEST_F(PartPropertyTest, DataOfAnotherSizeNamesThePart) {
  auto one = [] { return zkhost::structScalar({{"a", zkhost::doubleScalar(1)}}); };
  // A row of two structs, the second with its field left unset. Its fields match those of the
  // single struct, so only the size can cause the refusal.
  auto two = [] { return zkhost::structRow({"a"}, {{zkhost::doubleScalar(1)}, {nullptr}}); };
  struct Case {
    const char* what;
    Array first, second;  // the data of vertex 0 and 1, and of the edges 0->1 and 1->2
    std::function<Array()> parts;
    std::vector<zktest::ErrorArg> expected;
  };
  // The expected arguments are the part at fault, the word "element", and the size 1, 2 of its
  // datum. A vertex is named by its ID and an edge by its two ends.
  const Case cases[] = {
      {"all vertices, the later one 1-by-2",
       one(),
       two(),
       [] { return zkhost::string("vertex"); },
       {"vertex 1", "element", 1, 2}},
      {"a vertex list, the later one 1-by-2",
       one(),
       two(),
       [] {
         return zkhost::uint32Matrix({{0}, {1}});
       },
       {"vertex 1", "element", 1, 2}},
      {"a vertex list, the first one 1-by-2",
       two(),
       one(),
       [] {
         return zkhost::uint32Matrix({{0}, {1}});
       },
       {"vertex 0", "element", 1, 2}},
      {"all edges, the later one 1-by-2",
       one(),
       two(),
       [] { return zkhost::string("edge"); },
       {"edge (1, 2)", "element", 1, 2}},
      {"an edge list, the later one 1-by-2",
       one(),
       two(),
       [] {
         return zkhost::uint32Matrix({{0, 1}, {1, 2}});
       },
       {"edge (1, 2)", "element", 1, 2}},
      {"an edge list, the first one 1-by-2",
       two(),
       one(),
       [] {
         return zkhost::uint32Matrix({{0, 1}, {1, 2}});
       },
       {"edge (0, 1)", "element", 1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Vertex 2 repeats the first datum, so in the all-vertices case vertex 1 is the only one of
    // the wrong size and must be the one named. The edges get the same two data, which lets one
    // table serve both kinds of part.
    const Array g = graphWithEdges(true, {{0, 1}, {1, 2}});
    set(vertexOf(g, 0), "Data", c.first);
    set(vertexOf(g, 1), "Data", c.second);
    set(vertexOf(g, 2), "Data", c.first);
    set(edgeOf(g, 0, 1), "Data", c.first);
    set(edgeOf(g, 1, 2), "Data", c.second);
    const Array parts = c.parts();
    EXPECT_TRUE(zktest::raisesGraphErrorWith(
        [&] {
          partProperty(g, {zkhost::string("data"), parts});
        },
        "InitDataWrongSize", c.expected));
  }
}

TEST_F(PartPropertyTest, Refusals) {
  using zkhost::string;
  using zktest::argList;
  struct Case {
    const char* what;
    std::function<std::vector<Array>()> inputs;  // made anew for each case
    const char* id;
    std::vector<zktest::ErrorArg> expected;
  };
  // IDs pass two checks. The first needs a value that fits 32 bits, so -1 is reported against 0 to
  // 4294967295; the second compares with the graph, so 7 is reported against 0 to 2. NaN and
  // infinity have no whole number to report, and the error gives their class instead.
  const Case cases[] = {
      {"unknown property",
       [] { return argList(string("size"), string("vertex")); },
       "InvalidPropertyName",
       {"size"}},
      {"unknown part type",
       [] { return argList(string("value"), string("vertices")); },
       "InvalidPartType",
       {"vertices"}},
      {"three-dimensional IDs",
       [] {
         // The arguments fit three dimensions, two rows, and the remaining 2 * 2 elements counted
         // as four columns.
         return argList(string("value"), zkhost::zeros(vxDOUBLE_CLASS, {2, 2, 2}));
       },
       "PartIdMustBeMatrix",
       {3, 2, 4}},
      {"a cell of IDs",
       [] { return argList(string("value"), zkhost::cellRow({zkhost::doubleScalar(0)})); },
       "PartIdMustBeNumericOrChar",
       {"cell"}},
      {"a logical",
       [] { return argList(string("value"), zkhost::logicalScalar(true)); },
       "PartIdMustBeNumericOrChar",
       {"logical"}},
      {"name not text",
       [] { return argList(zkhost::doubleScalar(1), string("vertex")); },
       "PartPropertyMustBeChar",
       {"double"}},
      {"name not a vector",
       [] {
         // Two dimensions, then the size 2-by-2. The name is text, so it passes the class check
         // and fails only on its shape.
         return argList(zkhost::zeros(vxCHAR_CLASS, {2, 2}), string("vertex"));
       },
       "PartPropertyMustBeVector",
       {2, 2, 2}},
      {"part type not a vector",
       [] {
         return argList(string("value"), zkhost::zeros(vxCHAR_CLASS, {2, 3}));
       },
       "PartTypeMustBeVector",
       {2, 2, 3}},
      {"ID outside the graph",
       [] { return argList(string("value"), zkhost::uint32Scalar(7)); },
       "VertexIDOutOfRange",
       {7, 0, 2}},
      {"negative ID",
       [] { return argList(string("value"), zkhost::doubleScalar(-1)); },
       "VertexIDOutOfRange",
       {-1, 0, 4294967295}},
      // IDs are read as every Graph method reads them: by value, truncated toward zero.
      {"fractional ID past the graph",
       [] { return argList(string("value"), zkhost::doubleScalar(7.9)); },
       "VertexIDOutOfRange",
       {7, 0, 2}},
      {"NaN end of a pair",
       [] {
         return argList(string("value"),
                        zkhost::doubleRow({0, std::numeric_limits<double>::quiet_NaN()}));
       },
       "BadVertexIDType",
       {"double"}},
      {"negative int8 ID",
       [] { return argList(string("value"), zkhost::numericScalar(vxINT8_CLASS, -3)); },
       "VertexIDOutOfRange",
       {-3, 0, 4294967295u}},
      {"single pairs with an infinity",
       [] {
         return argList(
             string("value"),
             zkhost::numericRow(vxSINGLE_CLASS, {0, std::numeric_limits<double>::infinity()}));
       },
       "BadVertexIDType",
       {"single"}},
      {"ID beyond 32 bits",
       [] { return argList(string("value"), zkhost::doubleScalar(4294967296.0)); },
       "VertexIDOutOfRange",
       {4294967296LL, 0, 4294967295}},
      // Vertex 0 holds a struct, vertex 1 a number, vertex 2 nothing.
      {"first datum not a struct",
       [] {
         // Vertex 1 is asked first, so its number has to supply the fields and cannot. In the next
         // case vertex 0 supplies them, and the same number is refused as a later datum, with its
         // vertex named.
         return argList(string("data"), zkhost::uint32Matrix({{1}, {0}}));
       },
       "InternalNoFields",
       {"double"}},
      {"later datum not a struct",
       [] { return argList(string("data"), string("vertex")); },
       "InitDataMustBeStruct",
       {"vertex 1", "double"}},
      {"later part without data",
       [] {
         // Skips vertex 1, whose number would be refused before vertex 2 is reached.
         return argList(string("data"), zkhost::uint32Matrix({{0}, {2}}));
       },
       "InitDataEmpty",
       {"vertex 2"}},
      {"no second input",
       [] { return argList(string("value")); },
       "InternalNullPtr",
       {"Graph.partProperty", "input 2"}},
      {"no input",
       [] { return std::vector<Array>(); },
       "InternalNullPtr",
       {"Graph.partProperty", "input 1"}},
      {"no array in the second slot",
       [] { return argList(string("value"), Array()); },
       "InternalNullPtr",
       {"Graph.partProperty", "input 2"}},
  };
  // One graph serves all the cases because the calls only read from it. The data must be set
  // before the loop, as the last data cases depend on what each vertex holds.
  const Array g = valuedGraph();
  set(vertexOf(g, 0), "Data", zkhost::structScalar({{"a", nullptr}}));
  set(vertexOf(g, 1), "Data", zkhost::doubleScalar(5));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Holds from zero to two arrays and keeps them alive during the call. A missing second input
    // and an empty second slot must give the same error, naming input 2.
    const std::vector<Array> inputs = c.inputs();
    EXPECT_TRUE(zktest::raisesGraphErrorWith([&] { partProperty(g, zktest::argsOf(inputs)); }, c.id,
                                             c.expected));
  }
}

}  // namespace
