// DFSVisitor.visit through the host on Graph objects that scripts construct: the default
// visitor, values appended across visits, a script callback that keeps state, and a Graph
// object that a callback keeps past the traversed one.
#include <gtest/gtest.h>

#include <vector>

#include "graph_class_fixture.hpp"
#include "interp/interp_host.hpp"

namespace {

using zkhost::Array;
using zktest::GraphClassTest;

class DFSVisitorVisit : public GraphClassTest {};

TEST_F(DFSVisitorVisit, TheDefaultVisitorAppendsAcrossVisits) {
  Array g = graphWithEdges(true, {{0, 1}, {1, 2}});
  Array visitor = session().construct("DFSVisitor");
  // Given only the graph, the visit starts at 0.
  auto first = session().call(visitor, "visit", 1, {g});
  EXPECT_EQ(zkhost::toDoubles(zkhost::fieldOf(first[0], "DiscoverVertex")).size(), 3u);
  auto second = session().call(visitor, "visit", 2, {g, zkhost::doubleScalar(2)});
  EXPECT_EQ(zkhost::toDoubles(zkhost::fieldOf(second[0], "DiscoverVertex")).size(), 6u);
  EXPECT_EQ(zkhost::className(second[1]), zktest::kVertexClass);
  EXPECT_EQ(zkhost::dimensions(second[1]), (std::vector<vxSize>{1, 3}));
  EXPECT_EQ(zkhost::toDoubles(
                session().call(visitor, "getValues", 1, {zkhost::string("DiscoverVertex")})[0])
                .size(),
            6u);
  // getVertices finds its class by the short name "Vertex" and answers the two-output visit's.
  auto vertices = session().call(visitor, "getVertices", 1);
  EXPECT_EQ(zkhost::className(vertices[0]), zktest::kVertexClass);
  EXPECT_EQ(zkhost::dimensions(vertices[0]), (std::vector<vxSize>{1, 3}));
  EXPECT_GRAPH_ERROR(session().call(visitor, "visit", 1, {g, zkhost::doubleRow({0, 1})}),
                     "ArgMustBeScalar", 1, 2);
}

TEST_F(DFSVisitorVisit, AScriptCallbackKeepsStateAndAGraphObject) {
  Array kept;
  auto registration = interp::registerFunction(
      "zktest.dfs.script", [&](int nlhs, vxArray** plhs, int nrhs, vxArray* const* prhs) {
        ASSERT_EQ(nrhs, 3);
        ASSERT_EQ(nlhs, 2);
        if (!kept) kept = Array(vxCreateSharedDataCopy(prhs[1]));
        plhs[0] = vxCreateDoubleScalar(session().get(prhs[1], "VertexCount").get() ? 1.0 : 0.0);
        plhs[1] = vxCreateDoubleScalar(zkhost::toDouble(prhs[2]) + 1);
      });
  Array callbacks =
      zkhost::structScalar({{"event", zkhost::string("FinishVertex")},
                            {"state", zkhost::doubleScalar(10)},
                            {"callback", zkhost::functionHandle("zktest.dfs.script")}});
  Array visitor = session().construct("DFSVisitor", {callbacks});
  {
    Array g = graphWithEdges(false, {{0, 1}, {1, 2}, {2, 0}});
    session().call(visitor, "visit", 1, {g, zkhost::uint32Scalar(1)});
  }  // the traversed Graph object is gone
  EXPECT_EQ(
      zkhost::toDouble(session().call(visitor, "getState", 1, {zkhost::string("FinishVertex")})[0]),
      13.0);
  ASSERT_TRUE(kept);
  EXPECT_EQ(zkhost::toDouble(session().get(kept, "VertexCount")), 3.0);
  EXPECT_EQ(zkhost::toDouble(session().get(kept, "EdgeCount")), 3.0);
  kept.reset();
}

// Callback records may be objects of a value class, read as the struct fields they stand for;
// an unset property is an absent field value.
TEST_F(DFSVisitorVisit, CallbackRecordsMayBeValueObjects) {
  auto registration = interp::registerFunction(
      "zktest.dfs.counting", [&](int nlhs, vxArray** plhs, int nrhs, vxArray* const* prhs) {
        ASSERT_EQ(nrhs, 3);
        ASSERT_EQ(nlhs, 2);
        plhs[0] = vxCreateDoubleScalar(1);
        plhs[1] = vxCreateDoubleScalar(zkhost::toDouble(prhs[2]) + 1);
      });
  DYNClass* record =
      zkhost::valueClass("zelkor.test.values.VisitCallback", {"event", "state", "callback"});
  Array callbacks =
      zkhost::valueObjectRow(record, {{zkhost::string("TreeEdge"), zkhost::doubleScalar(0),
                                       zkhost::functionHandle("zktest.dfs.counting")},
                                      {zkhost::string("FinishVertex"), nullptr, nullptr}});
  Array visitor = session().construct("DFSVisitor", {callbacks});
  Array active = session().get(visitor, "ActiveEvents");
  EXPECT_EQ(zkhost::dimensions(active), (std::vector<vxSize>{1, 3}));
  Array g = graphWithEdges(true, {{0, 1}, {1, 2}});
  auto answers = session().call(visitor, "visit", 1, {g});
  EXPECT_EQ(zkhost::toDoubles(zkhost::fieldOf(answers[0], "TreeEdge")),
            (std::vector<double>{1, 1}));
  EXPECT_EQ(zkhost::toDoubles(zkhost::fieldOf(answers[0], "FinishVertex")).size(), 3u);
  EXPECT_EQ(
      zkhost::toDouble(session().call(visitor, "getState", 1, {zkhost::string("TreeEdge")})[0]),
      2.0);
}

}  // namespace
