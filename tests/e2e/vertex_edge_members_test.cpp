// The Vertex and Edge classes as the host sees them after start-up: their members in
// registration order with type texts, access values, flags and descriptions, the edges method's
// signature, and class infos that make no objects for scripts.
#include <string>
#include <vector>

#include "cx/except.hpp"
#include "member_rows.hpp"
#include "part_objects.hpp"
#include "zdyn/zdyn_host.hpp"

namespace {

using zktest::kEdgeClass;
using zktest::kVertexClass;

class VertexEdgeMembersTest : public zktest::GraphSessionTest {
 protected:
  static void expectProperties(const char* className,
                               const std::vector<zktest::PropertyRow>& rows) {
    zktest::expectPropertyRows(session().findClass(className), rows);
  }
};

TEST_F(VertexEdgeMembersTest, EdgeProperties) {
  expectProperties("Edge",
                   {
                       {"Data", "any", 0, 0, 0x2820, "Data"},
                       {"TargetID", "uint32 scalar", 0, 2, 0x2820, "Vertex where the edge ends"},
                       {"SourceID", "uint32 scalar", 0, 2, 0x2820, "Vertex where the edge begins"},
                       {"Value", "double scalar", 0, 2, 0x2820, "Value"},
                   });
  EXPECT_TRUE(zdynClassMethods(session().findClass("Edge")).empty());
}

TEST_F(VertexEdgeMembersTest, VertexPropertiesAndTheEdgesMethod) {
  expectProperties(
      "Vertex",
      {
          {"Data", "any", 0, 0, 0x2820, "Data"},
          {"ID", "uint32 scalar", 0, 2, 0x2820, "ID"},
          {"Value", "double scalar", 0, 0, 0x2820, "Value"},
          {"EdgeCount", "uint64 scalar", 0, 2, 0x2820, "Number of incident edges"},
          {"InEdgeCount", "uint64 scalar", 0, 2, 0x2020, "Number of edges ending at the vertex"},
          {"InEdges", kEdgeClass, 0, 2, 0x2020, "Edges ending at the vertex"},
          {"OutEdgeCount", "uint64 scalar", 0, 2, 0x2020,
           "Number of edges beginning at the vertex"},
          {"OutEdges", kEdgeClass, 0, 2, 0x2020, "Edges beginning at the vertex"},
      });

  const std::vector<DYNMethodInfo*> methods = zdynClassMethods(session().findClass("Vertex"));
  ASSERT_EQ(methods.size(), 1u);
  const DYNMethodInfo& edges = *methods[0];
  EXPECT_STREQ(edges.getName(), "edges");
  EXPECT_EQ(edges.getMemberAccess(), 0);
  EXPECT_STREQ(edges.getDescription(), "");
  const DYNMethodSignature* signature = edges.getMethodSignature();
  ASSERT_NE(signature, nullptr);
  const auto texts = zktest::typeTexts;
  EXPECT_EQ(texts(signature->inputTypes()),
            std::vector<std::string>{std::string(kVertexClass) + " scalar"});
  EXPECT_EQ(texts(signature->outputTypes()), std::vector<std::string>{kEdgeClass});
  EXPECT_FALSE(signature->acceptsMoreInputs());
}

// Scripts cannot make Vertex or Edge objects: the class infos answer no native data and the
// classes have no constructor.
TEST_F(VertexEdgeMembersTest, NoObjectsForScripts) {
  for (const char* name : {"Vertex", "Edge"}) {
    SCOPED_TRACE(name);
    DYNClass* cls = session().findClass(name);
    DYNClassInfo* info = cls->getClassInfo();
    EXPECT_STREQ(info->getName(), name);
    EXPECT_EQ(info->newInstance(nullptr), nullptr);
    EXPECT_TRUE(info->hasNativeData());
    EXPECT_TRUE(info->isCompatibleWith(nullptr, nullptr));
    info->destroyInstance(nullptr, nullptr);  // an object without a part: nothing to delete
    EXPECT_TRUE(zdynFindMethods(cls, name).empty());
    EXPECT_THROW(session().construct(name), cx::except::HostError);
  }
}

}  // namespace
