// The DFSVisitor class as a script meets it through the host: construction from callback
// structs, its two event-name properties (fresh cell arrays that the host releases), and the
// members that need a visit or a graph.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graph_session.hpp"
#include "zkhost/values.hpp"

namespace {

using zkhost::Array;

// Builds visitors through the host session and reads them back by property and method calls,
// without completing a visit. Results arrive as host arrays, which `texts` turns into plain
// strings so that one comparison covers order and content. Refused calls are matched on the error
// name and the values given with it. Each test constructs its own visitors, so none depends on
// another.
class DFSVisitorClass : public zktest::GraphSessionTest {
 protected:
  // Keeps the cells' linear order, so comparing the result also checks the order of the names; an
  // empty cell array gives an empty vector.
  std::vector<std::string> texts(const Array& cells) {
    std::vector<std::string> out;
    for (vxIndex k = 0; k < vxGetNumberOfElements(cells.get()); ++k) {
      out.push_back(zkhost::toString(zkhost::cellAt(cells, k)));
    }
    return out;
  }
};

TEST_F(DFSVisitorClass, PropertiesNameTheEvents) {
  Array visitor = session().construct("DFSVisitor");
  // Read twice: each read is a fresh cell array that the host hands back to its release.
  for (int read = 0; read < 2; ++read) {
    Array active = session().get(visitor, "ActiveEvents");
    EXPECT_EQ(texts(active), (std::vector<std::string>{"DiscoverVertex"}));
    Array names = session().get(visitor, "EventNames");
    EXPECT_EQ(zkhost::dimensions(names), (std::vector<vxSize>{1, 8}));
    EXPECT_EQ(texts(names), (std::vector<std::string>{
                                "InitializeVertex", "StartVertex", "DiscoverVertex", "ExamineEdge",
                                "TreeEdge", "BackEdge", "ForwardCrossEdge", "FinishVertex"}));
  }
}

TEST_F(DFSVisitorClass, ConstructionFromCallbackStructs) {
  Array f = zkhost::functionHandle("feval");
  // FinishVertex comes before TreeEdge here, the reverse of their order in EventNames, and its
  // null pointer means a record without a state.
  Array callbacks = zkhost::structRow({"event", "state", "callback"},
                                      {{zkhost::string("FinishVertex"), nullptr, f},
                                       {zkhost::string("TreeEdge"), zkhost::doubleScalar(1), f}});
  Array visitor = session().construct("DFSVisitor", {callbacks});
  // Active events follow the order of EventNames, not that of the records, and DiscoverVertex is
  // among them although no record names it.
  EXPECT_EQ(texts(session().get(visitor, "ActiveEvents")),
            (std::vector<std::string>{"DiscoverVertex", "TreeEdge", "FinishVertex"}));
  // The kept state answers before any visit; a record without one answers the empty array.
  EXPECT_EQ(
      zkhost::toDouble(session().call(visitor, "getState", 1, {zkhost::string("TreeEdge")})[0]),
      1.0);
  EXPECT_TRUE(
      vxIsEmpty(session().call(visitor, "getState", 1, {zkhost::string("FinishVertex")})[0].get()));

  EXPECT_GRAPH_ERROR(session().construct("DFSVisitor", {callbacks, callbacks}),
                     "WrongNumberConstructorArgs", "DFSVisitor", "0 or 1", 2);
  EXPECT_GRAPH_ERROR(session().construct("DFSVisitor", {zkhost::doubleScalar(1)}),
                     "VisitorRequiresCallbackStruct", "DFSVisitor");
  // Event names are case-sensitive: only the first letter differs from the accepted FinishVertex.
  Array lower = zkhost::structScalar(
      {{"event", zkhost::string("finishVertex")}, {"state", nullptr}, {"callback", nullptr}});
  EXPECT_GRAPH_ERROR(session().construct("DFSVisitor", {lower}), "InvalidVisitEvent",
                     "finishVertex", "depth first");
  // A state that is present but null is accepted, as in the FinishVertex record above; a struct
  // that lacks the field altogether is refused.
  Array noState = zkhost::structScalar({{"event", zkhost::string("TreeEdge")}, {"callback", f}});
  EXPECT_GRAPH_ERROR(session().construct("DFSVisitor", {noState}), "NoSuchStructField", "state");
}

TEST_F(DFSVisitorClass, MembersThatNeedAVisitOrAGraph) {
  Array visitor = session().construct("DFSVisitor");
  EXPECT_GRAPH_ERROR(session().call(visitor, "getValues", 1, {zkhost::string("DiscoverVertex")}),
                     "ValuesRequireVisit", "DFSVisitor");
  EXPECT_GRAPH_ERROR(session().call(visitor, "getVertices", 1), "VerticesRequireVisit",
                     "DFSVisitor");
  // BackEdge is a valid event, but no record was given for it, so there is no state to answer.
  EXPECT_GRAPH_ERROR(session().call(visitor, "getState", 1, {zkhost::string("BackEdge")}),
                     "NoCallbackData", "depth first", "BackEdge");
  EXPECT_GRAPH_ERROR(session().call(visitor, "visit", 1), "VisitorRequiresGraph", "DFSVisitor");
  // An argument that is not a graph gets the same error as a missing one.
  EXPECT_GRAPH_ERROR(session().call(visitor, "visit", 1, {visitor}), "VisitorRequiresGraph",
                     "DFSVisitor");
}

}  // namespace
