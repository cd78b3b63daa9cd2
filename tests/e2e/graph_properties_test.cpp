// The Graph properties other than saving and loading, and the handle check that every member
// runs on an object whose handle holds no graph.
#include <string>
#include <vector>

#include "graph_class_fixture.hpp"

namespace {

using zkhost::Array;
using zkhost::doubleScalar;
using zktest::GraphClassTest;

class GraphPropertiesTest : public GraphClassTest {
 protected:
  // A Graph object whose handle never got a graph (no construction ran), as the host holds it
  // between newInstance and the constructor.
  static Array objectWithoutGraph() {
    DYNClass* cls = session().findClass("Graph");
    void* native = cls->getClassInfo()->newInstance(nullptr);
    DYNInterfacePtr object = omWrapData(native, cls);
    Array array(omCreateZDYNMatrix(1, 1, cls->getNameID()));
    omSetArrayElement(array.get(), 0, object);
    return array;
  }
};

TEST_F(GraphPropertiesTest, CountsKindAndIdTypeFollowTheGraph) {
  for (bool directed : {true, false}) {
    SCOPED_TRACE(directed ? "directed" : "undirected");
    Array g = graphWithEdges(directed, {{0, 1}, {1, 2}, {2, 0}, {0, 1}});
    EXPECT_EQ(zkhost::toBool(get(g, "IsDirected")), directed);
    EXPECT_EQ(number(g, "VertexCount"), 3);
    EXPECT_EQ(number(g, "EdgeCount"), 4);
    EXPECT_EQ(zkhost::className(get(g, "VertexCount")), "uint64");
    EXPECT_EQ(zkhost::toString(get(g, "VertexIdType")), "uint32");
    session().call(g, "removeVertex", 0, {doubleScalar(0)});
    EXPECT_EQ(number(g, "VertexCount"), 2);
    EXPECT_EQ(number(g, "EdgeCount"), 1);
  }
}

TEST_F(GraphPropertiesTest, MinAndMaxIdFollowRemovalsAndRefuseAGraphWithoutVertices) {
  Array g = graphWithVertices(true, 4);
  EXPECT_EQ(number(g, "MinID"), 0);
  EXPECT_EQ(number(g, "MaxID"), 3);
  EXPECT_EQ(zkhost::className(get(g, "MaxID")), "uint32");
  session().call(g, "removeVertex", 0, {zkhost::doubleRow({0, 3})});
  EXPECT_EQ(number(g, "MinID"), 1);
  EXPECT_EQ(number(g, "MaxID"), 2);
  session().call(g, "removeVertex", 0, {zkhost::doubleRow({1, 2})});
  EXPECT_GRAPH_ERROR(get(g, "MaxID"), "EmptyGraph");
  EXPECT_GRAPH_ERROR(get(g, "MinID"), "EmptyGraph");
  Array empty = newGraph(false);
  EXPECT_GRAPH_ERROR(get(empty, "MinID"), "EmptyGraph");
}

TEST_F(GraphPropertiesTest, DataIsSetReplacedAndClearedWithoutLeaks) {
  Array g = newGraph(true);
  Array first = zkhost::structScalar({{"a", doubleScalar(1)}});
  Array second = zkhost::cellRow({zkhost::string("b"), doubleScalar(2)});
  session().set(g, "Data", first);
  EXPECT_TRUE(vxArraysEqual(get(g, "Data").get(), first.get()));
  session().set(g, "Data", second);
  Array held = get(g, "Data");
  EXPECT_TRUE(vxArraysEqual(held.get(), second.get()));
  EXPECT_FALSE(vxIsInternalForm(held.get()));  // the host hands out its external copy
  session().set(g, "Data", nullptr);
  EXPECT_TRUE(vxIsEmpty(get(g, "Data").get()));
}

TEST_F(GraphPropertiesTest, TheDataOutlivesTheValueItWasSetFrom) {
  Array g = newGraph(false);
  {
    Array value = zkhost::doubleRow({4, 5});
    session().set(g, "Data", value);
  }
  EXPECT_EQ(values(get(g, "Data")), (std::vector<double>{4, 5}));
}

TEST_F(GraphPropertiesTest, EveryMemberRefusesAHandleWithoutAGraph) {
  Array g = objectWithoutGraph();
  const char* const properties[] = {"Data",       "VertexCount", "EdgeCount", "VertexIdType",
                                    "IsDirected", "MaxID",       "MinID"};
  for (const char* property : properties) {
    SCOPED_TRACE(property);
    EXPECT_GRAPH_ERROR(get(g, property), "InternalNullPtr", "graph handle dereference", "impl");
  }
  EXPECT_GRAPH_ERROR(session().set(g, "Data", doubleScalar(1)), "InternalNullPtr",
                     "graph handle dereference", "impl");
  struct Call {
    const char* method;
    std::vector<Array> args;
  };
  const Call calls[] = {
      {"addEdge", zktest::argList(doubleScalar(0), doubleScalar(1))},
      {"addVertex", zktest::argList()},
      {"removeVertex", zktest::argList(doubleScalar(0))},
      {"isVertex", zktest::argList(doubleScalar(0))},
      {"isEdge", zktest::argList(zkhost::doubleRow({0, 1}))},
      {"vertex", zktest::argList(doubleScalar(0))},
      {"edge", zktest::argList(zkhost::doubleRow({0, 1}))},
      {"topologicalSort", zktest::argList()},
      {"depthFirstTraverse", zktest::argList(doubleScalar(0))},
  };
  for (const Call& c : calls) {
    SCOPED_TRACE(c.method);
    EXPECT_GRAPH_ERROR(session().call(g, c.method, 1, zktest::argsOf(c.args)), "InternalNullPtr",
                       "graph handle dereference", "impl");
  }
  // shortestPaths reads nothing, so it has nothing to refuse.
  EXPECT_FALSE(session().call(g, "shortestPaths", 1, {zkhost::string("x")})[0]);
}

}  // namespace
