// The members of the Graph class as the host sees them once it has defined the class: the
// constructor object, then every property and method signature in registration order, with
// their type texts, access and flag words and signatures.
#include <string>
#include <vector>

#include "graph_class_fixture.hpp"
#include "member_rows.hpp"
#include "vx/vx_host.hpp"

namespace {

using zktest::GraphClassTest;

using Texts = zktest::TypeTexts;

constexpr const char* kSelf = "zelkor.internal.container.graph.Graph scalar";
constexpr const char* kVertex = "zelkor.internal.container.graph.Vertex";
constexpr const char* kEdge = "zelkor.internal.container.graph.Edge";
constexpr const char* kClosure = "zelkor.internal.container.graph.TransitiveClosure";

class GraphMemberTableTest : public GraphClassTest {
 protected:
  static DYNClass* graphClass() { return session().findClass("Graph"); }
};

TEST_F(GraphMemberTableTest, TheClassInfoAnswersItsNameAndItsPredicates) {
  DYNClassInfo* info = graphClass()->getClassInfo();
  EXPECT_STREQ(info->getName(), "Graph");
  EXPECT_TRUE(info->isCompatibleWith(nullptr, nullptr));
  EXPECT_TRUE(info->hasNativeData());
  EXPECT_EQ(zdynClassShortName(graphClass()), "Graph");
}

TEST_F(GraphMemberTableTest, TheConstructorComesFirstAndTakesAnyInputs) {
  zktest::expectConstructorFirst(graphClass(), "Graph");
}

TEST_F(GraphMemberTableTest, TenPropertiesInOrder) {
  zktest::expectPropertyRows(
      graphClass(),
      {
          {"SerializedGraph", "struct", 2, 2, 0x4040, "Properties"},
          {"Data", "any", 0, 0, 0x2820, "Properties"},
          {"VertexCount", "uint64 scalar", 0, 2, 0x2820, "Number of vertices in the graph"},
          {"EdgeCount", "uint64 scalar", 0, 2, 0x2820, "Number of edges in the graph"},
          {"VertexIdType", "asciiString", 0, 2, 0x2820, "Data type of Vertex IDs"},
          {"IsDirected", "logical scalar", 0, 2, 0x2820, "Are the edges in the graph directed?"},
          {"MaxID", "uint32 scalar", 0, 2, 0x2020, "Largest vertex identifier"},
          {"MinID", "uint32 scalar", 0, 2, 0x2020, "Smallest vertex identifier"},
          {"VertexIDs", "uint32", 0, 2, 0x2020, "List of vertex identifiers"},
          {"EdgeVectors", "uint32", 0, 2, 0x2020, "List of edges by (source, target) vertex pairs"},
      });
}

TEST_F(GraphMemberTableTest, FiftyThreeMethodSignaturesInOrder) {
  const Texts u32{"uint32"};
  const Texts any{"any"};
  const Texts pairOut{"uint32", "uint32"};
  const Texts logical{"logical"};
  const std::vector<zktest::MethodRow> expected = {
      {"addEdge", {kVertex, kVertex}, u32},
      {"addEdge", {kVertex, kVertex, "any"}, u32},
      {"addEdge", {kVertex, kVertex, "any", "any"}, u32},
      {"addEdge", {"struct", "struct"}, u32},
      {"addEdge", {"struct", "struct", "any"}, u32},
      {"addEdge", {"struct", "struct", "any", "any"}, u32},
      {"addEdge", {kVertex, "struct"}, u32},
      {"addEdge", {kVertex, "struct", "any"}, u32},
      {"addEdge", {kVertex, "struct", "any", "any"}, u32},
      {"addEdge", {"struct", kVertex}, u32},
      {"addEdge", {"struct", kVertex, "any"}, u32},
      {"addEdge", {"struct", kVertex, "any", "any"}, u32},
      {"addEdge", {"uint32", "uint32"}, u32},
      {"addEdge", {"uint32", "uint32", "any"}, u32},
      {"addEdge", {"uint32", "uint32", "any", "any"}, u32},
      {"addEdge", {"double", "double"}, u32},
      {"addEdge", {"double", "double", "any"}, u32},
      {"addEdge", {"double", "double", "any", "any"}, u32},
      {"removeVertex", {"any"}, {}},
      {"addVertex", {}, u32},
      {"addVertex", {"any"}, u32},
      {"addVertex", {"any", "any"}, u32},
      {"isVertex", {"double"}, logical},
      {"isVertex", {"int32"}, logical},
      {"isVertex", {"int64"}, logical},
      {"isVertex", {"uint32"}, logical},
      {"isVertex", {"uint64"}, logical},
      {"isEdge", {"double"}, logical},
      {"isEdge", {"int32"}, logical},
      {"isEdge", {"int64"}, logical},
      {"isEdge", {"uint32"}, logical},
      {"isEdge", {"uint64"}, logical},
      {"shortestPaths", {"char"}, {"double"}},
      {"topologicalSort", {}, u32},
      {"depthFirstTraverse", {"uint32"}, u32},
      {"transitiveClosure", {}, {kClosure}},
      {"vertex", {"any"}, {kVertex}},
      {"edge", {"any"}, {kEdge}},
      {"partProperty", {"char", "uint32"}, any},
      {"partProperty", {"char", "char"}, any},
      {"findIf", {"function_handle"}, any},
      {"findIf", {"function_handle", "cell"}, any},
      {"findIf", {"function_handle", "any"}, any},
      {"findIf", {"function_handle", "any", "cell"}, any},
      {"findIf", {"function_handle", "char"}, any},
      {"findIf", {"function_handle", "char", "cell"}, any},
      {"findIf", {"function_handle", "any", "char"}, any},
      {"findIf", {"function_handle", "any", "char", "cell"}, any},
      {"findIf", {"function_handle", "any", "char"}, any},
      {"findIf", {"function_handle"}, pairOut},
      {"findIf", {"function_handle", "cell"}, pairOut},
      {"findIf", {"function_handle", "any"}, pairOut},
      {"findIf", {"function_handle", "any", "cell"}, pairOut},
  };
  zktest::expectMethodRows(graphClass(), kSelf, expected);
}

// The getters that hand out a fresh value have a release that frees it once the host has taken
// it; those that answer what the graph keeps have none.
TEST_F(GraphMemberTableTest, FreshValuesAreReleasedAndKeptOnesAreNot) {
  zkhost::Array g = newGraph(true);
  DYNInterfacePtr object = omGetArrayElement(g.get(), 0);
  for (const char* name : {"SerializedGraph", "VertexIDs", "EdgeVectors"}) {
    SCOPED_TRACE(name);
    const std::size_t before = vxLiveArrayCount();
    vxArray* fresh = vxCreateDoubleMatrix(1, 1, vxREAL);
    zdynFindProperty(graphClass(), name)
        ->releasePropertyValue(object.get(), DYNValue::fromArray(fresh));
    EXPECT_EQ(vxLiveArrayCount(), before);
  }
  zkhost::Array kept = zkhost::doubleRow({1, 2});
  session().set(g, "Data", kept);
  const DYNValue slot = zdynFindProperty(graphClass(), "Data")->getPropertyValue(object.get());
  zdynFindProperty(graphClass(), "Data")->releasePropertyValue(object.get(), slot);
  EXPECT_EQ(values(get(g, "Data")), (std::vector<double>{1, 2}));
}

// removeVertex is the one method without answer: called for no output it answers none.
TEST_F(GraphMemberTableTest, OnlyRemoveVertexLeavesTheOutputCountAtZero) {
  zkhost::Array g = graphWithVertices(true, 3);
  session().call(g, "removeVertex", 0, {zkhost::doubleScalar(1)});
  EXPECT_EQ(session().lastOutputCount(), 0);
  session().call(g, "addVertex", 0);
  EXPECT_EQ(session().lastOutputCount(), 1);
}

}  // namespace
