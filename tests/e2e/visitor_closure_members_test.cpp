// The DFSVisitor and TransitiveClosure classes as the host sees them after start-up: the
// constructor object first, then the properties and method signatures in registration order.
#include <vector>

#include "graph_session.hpp"
#include "member_rows.hpp"

namespace {

using zktest::MethodRow;
using zktest::PropertyRow;

// Both tests read only the class descriptions that the session holds after loading; no visitor or
// closure is created. The expected tables follow registration order, so moving a row fails just as
// changing one does.
class VisitorClosureMembersTest : public zktest::GraphSessionTest {};

TEST_F(VisitorClosureMembersTest, DFSVisitorMembers) {
  DYNClass* cls = session().findClass("DFSVisitor");
  // Has to be an ASSERT: the next lines dereference cls.
  ASSERT_NE(cls, nullptr);
  EXPECT_STREQ(cls->getClassInfo()->getName(), "DFSVisitor");
  zktest::expectConstructorFirst(cls, "DFSVisitor");
  const char* description = "Names of the events for which data is collected.";
  zktest::expectPropertyRows(cls, std::vector<PropertyRow>{
                                      {"ActiveEvents", "cell", 0, 2, 0x2820, description},
                                      {"EventNames", "cell", 0, 2, 0x2820, description},
                                  });
  // The graph parameter is registered under its full package name, not as plain "Graph".
  const char* graph = "zelkor.internal.container.graph.Graph";
  // visit is registered twice, with two outputs before one, and both rows have to be present in
  // that order.
  zktest::expectMethodRows(cls, "zelkor.internal.container.graph.DFSVisitor scalar",
                           std::vector<MethodRow>{
                               {"visit", {graph, "uint32"}, {"any", "any"}},
                               {"visit", {graph, "uint32"}, {"any"}},
                               {"getValues", {"char"}, {"double"}},
                               {"getState", {"char"}, {"any"}},
                               {"getVertices", {}, {"Vertex"}},
                           });
}

TEST_F(VisitorClosureMembersTest, TransitiveClosureMembers) {
  DYNClass* cls = session().findClass("TransitiveClosure");
  ASSERT_NE(cls, nullptr);
  EXPECT_STREQ(cls->getClassInfo()->getName(), "TransitiveClosure");
  zktest::expectConstructorFirst(cls, "TransitiveClosure");
  // The two uint32 lists have a different attribute value from the three rows above them, so a new
  // row should not simply copy its neighbour's.
  zktest::expectPropertyRows(
      cls,
      std::vector<PropertyRow>{
          {"VertexCount", "uint64 scalar", 0, 2, 0x2820,
           "Number of vertices in the transitive closure"},
          {"EdgeCount", "uint64 scalar", 0, 2, 0x2820, "Number of edges in the transitive closure"},
          {"VertexIdType", "asciiString", 0, 2, 0x2820, "Data type of Vertex IDs"},
          {"VertexIDs", "uint32", 0, 2, 0x2020, "List of vertex identifiers"},
          {"EdgeVectors", "uint32", 0, 2, 0x2020, "List of edges by (source, target) vertex pairs"},
      });
  // The uint32 declared for OutEdgeVectors does not mean that callers must pass that class: the ID
  // truncation tests call it with a double.
  zktest::expectMethodRows(cls, "zelkor.internal.container.graph.TransitiveClosure scalar",
                           std::vector<MethodRow>{
                               {"OutEdgeCount", {"any"}, {"any"}},
                               {"OutEdgeVectors", {"uint32"}, {"any"}},
                               {"EdgeRange", {"any", "any"}, {"uint32"}},
                           });
}

}  // namespace
