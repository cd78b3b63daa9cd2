// Vertex and Edge objects whose vertex or edge is gone, whose Graph object is gone, or that hold
// no part at all: every member checks first, and the graph's storage lives as long as any object
// of it.
#include <string>
#include <vector>

#include "part_objects.hpp"

namespace {

using zkhost::Array;
using zktest::MemberUse;

class VertexEdgeLifetimeTest : public zktest::PartObjectsTest {};

TEST_F(VertexEdgeLifetimeTest, EveryVertexMemberRefusesARemovedVertex) {
  for (bool directed : {true, false}) {
    const Array g = graphWithEdges(directed, {{0, 1}, {1, 2}});
    const Array v = vertexOf(g, 1);
    removeVertex(g, 1);
    for (const MemberUse& m : zktest::everyVertexMember()) {
      SCOPED_TRACE(std::string(m.what) + (directed ? ", directed" : ", undirected"));
      EXPECT_GRAPH_ERROR(m.use(v), "BadVertexID", 1);
    }
  }
}

// An edge object is refused once either end has gone, the source being tested first; an edge
// taken from a vertex's list is refused the same way.
TEST_F(VertexEdgeLifetimeTest, EveryEdgeMemberRefusesAnEdgeWithoutItsEnds) {
  struct Case {
    const char* what;
    unsigned removed;
    const char* id;
  };
  const Case cases[] = {{"target removed", 1, "BadEdgeTarget"},
                        {"source removed", 0, "BadEdgeSource"}};
  for (bool directed : {true, false}) {
    for (const Case& c : cases) {
      const Array g = graphWithEdges(directed, {{0, 1}, {2, 2}});
      const Array e = edgeOf(g, 0, 1);
      const Array listed = element(get(vertexOf(g, 0), "OutEdges"), 0);
      removeVertex(g, c.removed);
      for (const MemberUse& m : zktest::everyEdgeMember()) {
        SCOPED_TRACE(std::string(c.what) + ", " + m.what + (directed ? ", directed" : ""));
        EXPECT_GRAPH_ERROR(m.use(e), c.id);
        EXPECT_GRAPH_ERROR(m.use(listed), c.id);
      }
    }
  }
}

// The objects keep the storage alive: after the Graph object is gone they still read and write
// the same vertices and edges, and the storage goes with the last of them.
TEST_F(VertexEdgeLifetimeTest, ObjectsOutliveTheirGraphObject) {
  const Array datum = zkhost::structScalar({{"w", zkhost::doubleScalar(3)}});
  Array g = graphWithEdges(true, {{0, 1}, {0, 2}});
  Array v = vertexOf(g, 0);
  Array e = edgeOf(g, 0, 2);
  set(e, "Data", datum);
  g.reset();

  set(v, "Value", zkhost::doubleScalar(2));
  EXPECT_EQ(number(v, "Value"), 2);
  EXPECT_EQ(number(v, "OutEdgeCount"), 2);
  EXPECT_EQ(endsOf(get(v, "OutEdges")), (zktest::EndPairs{{0, 1}, {0, 2}}));
  EXPECT_TRUE(vxArraysEqual(get(e, "Data").get(), datum.get()));
  set(e, "Value", zkhost::doubleScalar(6));
  Array listed = element(edgesOf(v), 1);
  EXPECT_EQ(number(listed, "Value"), 6);
  v.reset();
  e.reset();
  EXPECT_EQ(number(listed, "TargetID"), 2);
  // The leak check of the fixture sees the storage and its user data go with `listed`.
}

// A host object of either class without a part is refused by every member.
TEST_F(VertexEdgeLifetimeTest, ObjectsWithoutAPart) {
  const Array vertex = objectWithoutPart("Vertex");
  for (const MemberUse& m : zktest::everyVertexMember()) {
    SCOPED_TRACE(std::string("Vertex ") + m.what);
    EXPECT_GRAPH_ERROR(m.use(vertex), "NoVertexData");
  }
  const Array edge = objectWithoutPart("Edge");
  for (const MemberUse& m : zktest::everyEdgeMember()) {
    SCOPED_TRACE(std::string("Edge ") + m.what);
    EXPECT_GRAPH_ERROR(m.use(edge), "InternalNullPtr", "edge part dereference", "part");
  }
}

}  // namespace
