// The DFSVisitor class's handlers called as its adaptors call them: construction from callback
// structs, the two event-name properties, visit's arguments and answers, and getValues,
// getState and getVertices.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "traversal_support.hpp"

namespace {

using namespace zktest;
using zkhost::Array;

// The directed path 0 -> 1 -> 2, whose vertices hold 100, 101 and 102. The expected orders below
// follow from it: a search from 0 discovers 0, 1, 2; from 1 it discovers 1, 2 and restarts at 0;
// from 2 it finds no way on and restarts at 0, giving 2, 0, 1.
const GraphSpec kPath{3, {{0, 1, 0}, {1, 2, 0}}, {}};

class VisitorClass : public HostTest {
 protected:
  // Graph objects are created by class name, so the library's classes have to be defined before a
  // test body runs.
  void SetUp() override {
    defineLibraryClasses();
    HostTest::SetUp();
  }
  // buildGraph gives up ownership of the graph and the object's handle takes it, so the graph
  // lives as long as the returned array.
  Array path() { return graphObject(buildGraph<DirectedGraph>(kPath)); }
  static std::vector<std::string> cellTexts(const Array& cells) {
    std::vector<std::string> texts;
    for (vxIndex k = 0; k < vxGetNumberOfElements(cells.get()); ++k) {
      texts.push_back(zkhost::toString(zkhost::cellAt(cells, k)));
    }
    return texts;
  }
  // Reads the property through its handler and checks its shape against the native list: one row,
  // with a column for each active event.
  static std::vector<std::string> activeEvents(gphDFSVisitorOfIds& v) {
    Array cells(DFSVisitor_ActiveEvents_get(&v));
    EXPECT_EQ(zkhost::dimensions(cells), (std::vector<vxSize>{1, v.activeEventNames().size()}));
    return cellTexts(cells);
  }
};

TEST_F(VisitorClass, ConstructionFromCallbackStructs) {
  Array f = zkhost::functionHandle("f");
  Array g = zkhost::functionHandle("g");
  Array state = zkhost::doubleScalar(3);
  EXPECT_EQ(activeEvents(*newVisitor()), (std::vector<std::string>{"DiscoverVertex"}));
  EXPECT_EQ(activeEvents(*newVisitor({callbackStructs({})})),
            (std::vector<std::string>{"DiscoverVertex"}))
      << "an empty array changes nothing";
  // Slot order, whatever the element order; a later element for an event replaces an earlier.
  auto visitor = newVisitor({callbackStructs(
      {{"FinishVertex", nullptr, f}, {"TreeEdge", state, f}, {"FinishVertex", nullptr, g}})});
  // Three elements name two events. DiscoverVertex stays active from the default record, and the
  // names come out by slot index: 2, 4, 7.
  EXPECT_EQ(activeEvents(*visitor),
            (std::vector<std::string>{"DiscoverVertex", "TreeEdge", "FinishVertex"}));
  // The third element won, so the callback is g. Its null state left the field without a value,
  // which the record takes as having no state.
  const zelkor_visitor& finish = *visitor->record(eventIndex(DfsEvent::FinishVertex));
  EXPECT_TRUE(vxArraysEqual(finish.callback.get(), g.get()));
  EXPECT_FALSE(finish.hasState());
  EXPECT_EQ(finish.eventName, "FinishVertex");
  EXPECT_TRUE(
      vxArraysEqual(visitor->record(eventIndex(DfsEvent::TreeEdge))->state.get(), state.get()));
  // An element for DiscoverVertex replaces the default record.
  auto replaced = newVisitor({callbackStructs({{"DiscoverVertex", nullptr, f}})});
  // The event is active with either record, so only the callback shows that the default one was
  // replaced.
  EXPECT_TRUE(replaced->record(eventIndex(DfsEvent::DiscoverVertex))->hasCallback());

  // This property lists all eight events although this visitor has only three active, and it
  // leaves out the sentinel that ends the table.
  Array names(DFSVisitor_EventNames_get(visitor.get()));
  EXPECT_EQ(zkhost::dimensions(names), (std::vector<vxSize>{1, 8}));
  EXPECT_EQ(cellTexts(names), std::vector<std::string>(dfsEventNames.begin(),
                                                       dfsEventNames.begin() + kDfsEventCount));
}

TEST_F(VisitorClass, ConstructionErrors) {
  // This list lacks state and callback too. The cases built on it still expect errors about the
  // event, which shows that the event is read before the other fields are asked for.
  const char* eventOnly[] = {"event"};
  const char* noState[] = {"event", "callback"};
  const char* noCallback[] = {"event", "state"};
  const char* noEvent[] = {"state", "callback"};
  // A null event leaves the field without a value. Otherwise the event is duplicated, since the
  // caller keeps its own; the numeric case passes a temporary that is gone once its add call ends.
  auto structWith = [](const char** fields, int count, const vxArray* event) {
    Array s(vxCreateStructMatrix(1, 1, count, fields));
    if (event) vxSetField(s.get(), 0, "event", vxDuplicateArray(event));
    return s;
  };
  Array name = zkhost::string("StartVertex");
  // A case owns its argument arrays, because they are built here but used only in the loop at the
  // end of the test.
  struct Case {
    const char* name;
    std::vector<Array> args;
    const char* id;
    std::vector<ErrorArg> expected;
  };
  std::vector<Case> cases;
  auto add = [&](const char* caseName, std::vector<Array> args, const char* id,
                 std::vector<ErrorArg> expected) {
    cases.push_back({caseName, std::move(args), id, std::move(expected)});
  };
  add("two inputs", argList(callbackStructs({}), callbackStructs({})), "WrongNumberConstructorArgs",
      {"DFSVisitor", "0 or 1", 2});
  add("a cell", argList(zkhost::cellRow({})), "VisitorRequiresCallbackStruct", {"DFSVisitor"});
  for (const auto& [caseName, fields, count, missing] :
       std::vector<std::tuple<const char*, const char**, int, const char*>>{
           {"no state field", noState, 2, "state"},
           {"no callback field", noCallback, 2, "callback"},
           {"no event field", noEvent, 2, "event"}}) {
    // missing is a char pointer, so it is compared with a std::string to compare the text and not
    // the addresses. Without an event field there is nothing to set, hence the null.
    const bool hasEvent = missing != std::string("event");
    add(caseName, argList(structWith(fields, count, hasEvent ? name.get() : nullptr)),
        "NoSuchStructField", {missing});
  }
  // Here the field exists but holds no value, which is reported as a null pointer and not as a
  // missing field.
  add("no event value", argList(structWith(eventOnly, 1, nullptr)), "InternalNullPtr",
      {"scalar_string", "str"});
  add("a numeric event", argList(structWith(eventOnly, 1, zkhost::doubleScalar(2).get())),
      "SearchEventMustBeChar", {"double"});
  const Array matrix = zkhost::zeros(vxCHAR_CLASS, {2, 3});
  // The expected arguments are the number of dimensions, 2, followed by the dimensions themselves,
  // 2 and 3.
  add("a char matrix", argList(structWith(eventOnly, 1, matrix.get())), "SearchEventMustBeVector",
      {2, 2, 3});
  for (const char* bad : {"No Such Event", "discoververtex"}) {
    add(bad, argList(callbackStructs({{bad}})), "InvalidVisitEvent", {bad, "depth first"});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new visitor for each case, because a failed construction can leave records behind in the
    // visitor it was given.
    gphDFSVisitorOfIds visitor;
    std::vector<DYNValue> in;
    for (const Array& a : c.args) in.push_back(DYNValue::fromArray(a.get()));
    EXPECT_TRUE(raisesGraphErrorWith(
        [&] { DFSVisitor_construct(&visitor, static_cast<int>(in.size()), in.data()); }, c.id,
        c.expected));
  }
}

// The elements before a failing one have replaced their records already.
TEST_F(VisitorClass, AFailingElementKeepsTheEarlierOnes) {
  gphDFSVisitorOfIds visitor;
  Array structs = callbackStructs({{"TreeEdge"}, {"Nope"}});
  const DYNValue in[] = {DYNValue::fromArray(structs.get())};
  EXPECT_GRAPH_ERROR(DFSVisitor_construct(&visitor, 1, in), "InvalidVisitEvent", "Nope",
                     "depth first");
  EXPECT_NE(visitor.record(eventIndex(DfsEvent::TreeEdge)), nullptr);
}

TEST_F(VisitorClass, VisitArguments) {
  auto visitor = newVisitor();
  Array graph = path();
  EXPECT_GRAPH_ERROR(visit(*visitor, 1, {}), "VisitorRequiresGraph", "DFSVisitor");
  // An object of the right class whose handle holds no graph. It passes the class check and fails
  // only when the handle is dereferenced, so its error below is InternalNullPtr and not
  // VisitorRequiresGraph.
  Array notAGraph = graphObject(nullptr);
  Array number = zkhost::doubleScalar(1);
  Array vertexObjects(makeObjectArray(kVertexClassName).release());
  Array emptyGraphs(makeObjectArray(kGraphClassName).release());
  // A number, an array of another library class, and an array of the Graph class made without
  // elements are all refused with the same error.
  for (const vxArray* bad : {number.get(), vertexObjects.get(), emptyGraphs.get()}) {
    SCOPED_TRACE(vxGetClassName(bad));
    EXPECT_GRAPH_ERROR(visit(*visitor, 1, {bad}), "VisitorRequiresGraph", "DFSVisitor");
  }
  EXPECT_GRAPH_ERROR(visit(*visitor, 1, {notAGraph}), "InternalNullPtr", "graph handle dereference",
                     "impl");
  EXPECT_GRAPH_ERROR(visit(*visitor, 1, {graph, zkhost::uint32Row({1, 2})}), "ArgMustBeScalar", 1,
                     2);
  EXPECT_GRAPH_ERROR(visit(*visitor, 1, {graph, zkhost::string("a")}), "ArgMustBeNumeric", 1,
                     "char");
  // A logical scalar is not taken as 0 or 1: like char, it does not count as numeric here.
  EXPECT_GRAPH_ERROR(visit(*visitor, 1, {graph, zkhost::logicalScalar(true)}), "ArgMustBeNumeric",
                     1, "logical");
  // The one visitor served every refused call above, so a count of 0 shows that the arguments are
  // checked before the search records anything.
  EXPECT_EQ(visitor->record(eventIndex(DfsEvent::DiscoverVertex))->count(), 0) << "no visit ran";
}

// The start is read by value from a scalar of any numeric class, a fraction truncated toward
// zero: the value names the vertex, a negative one is out of range and NaN or one beyond any
// 64-bit integer is no ID; without a start it is 0.
TEST_F(VisitorClass, StartIdsAreReadByValueFromEveryNumericClass) {
  Array graph = path();
  // The classes come from the element type table, so a numeric class added there is tested without
  // a change here. Starting at 2 gives an order that the default start of 0 cannot produce.
  for (const vxElementTypeRow& row : vxElementTypeTable) {
    if (!row.numeric) continue;
    SCOPED_TRACE(row.className);
    auto visitor = newVisitor();
    visit(*visitor, 2, {graph, zkhost::numericScalar(row.classId, 2)});
    EXPECT_EQ(asVector(*visitor->visitOrder()), (std::vector<unsigned>{2, 0, 1}));
  }
  auto visitor = newVisitor();
  visit(*visitor, 2, {graph});
  EXPECT_EQ(asVector(*visitor->visitOrder()), (std::vector<unsigned>{0, 1, 2}));
  // 1.9 becomes 1, giving the order 1, 2, 0. Rounding to 2 would give 2, 0, 1 instead.
  for (vxClassID fractional : {vxDOUBLE_CLASS, vxSINGLE_CLASS}) {
    auto truncating = newVisitor();
    visit(*truncating, 2, {graph, zkhost::numericScalar(fractional, 1.9)});
    EXPECT_EQ(asVector(*truncating->visitOrder()), (std::vector<unsigned>{1, 2, 0}));
  }
  EXPECT_GRAPH_ERROR(visit(*visitor, 1, {graph, zkhost::doubleScalar(-1)}), "VertexIDOutOfRange",
                     -1, 0, 4294967295u);
  // Truncation comes before the range check: -1.5 becomes -1, and -1 is the value reported. The
  // limits are those of a 32-bit unsigned ID, not of this graph.
  EXPECT_GRAPH_ERROR(visit(*visitor, 1, {graph, zkhost::doubleScalar(-1.5)}), "VertexIDOutOfRange",
                     -1, 0, 4294967295u);
  // NaN has no integer value to report as out of range, so the error names the class of the
  // argument instead. The single value 1e30 below is treated the same way.
  EXPECT_GRAPH_ERROR(
      visit(*visitor, 1, {graph, zkhost::doubleScalar(std::numeric_limits<double>::quiet_NaN())}),
      "BadVertexIDType", "double");
  EXPECT_GRAPH_ERROR(visit(*visitor, 1, {graph, zkhost::numericScalar(vxINT8_CLASS, -1)}),
                     "VertexIDOutOfRange", -1, 0, 4294967295u);
  EXPECT_GRAPH_ERROR(visit(*visitor, 1, {graph, zkhost::numericScalar(vxSINGLE_CLASS, 1e30)}),
                     "BadVertexIDType", "single");
  // A whole ID that names no vertex is the search's to refuse.
  EXPECT_GRAPH_ERROR(visit(*visitor, 1, {graph, zkhost::uint32Scalar(7)}), "VertexIDOutOfRange", 7,
                     0, 2);
  // This visitor also took the refused calls. Three discoveries, one for each vertex of the path,
  // mean that even the start of 7, refused by the search itself, recorded none.
  EXPECT_EQ(visitor->record(eventIndex(DfsEvent::DiscoverVertex))->count(), 3)
      << "only the visit without a start ran";
}

TEST_F(VisitorClass, VisitAnswersAndTheResultsReadLater) {
  Array graph = path();
  // No function needs to exist under this name: a path without cycles has no back edge, so the
  // record is active but its callback is never run.
  Array f = zkhost::functionHandle("never.called");
  auto visitor = newVisitor({callbackStructs({{"DiscoverVertex"}, {"BackEdge", nullptr, f}})});
  // Before any visit: getState answers, getValues and getVertices need a visit.
  EXPECT_TRUE(vxIsEmpty(
      callHandler(&DFSVisitor_getState, *visitor, 1, {zkhost::string("DiscoverVertex")})[0].get()));
  EXPECT_GRAPH_ERROR(
      callHandler(&DFSVisitor_getValues, *visitor, 1, {zkhost::string("DiscoverVertex")}),
      "ValuesRequireVisit", "DFSVisitor");
  EXPECT_GRAPH_ERROR(callHandler(&DFSVisitor_getVertices, *visitor, 1, {}), "VerticesRequireVisit",
                     "DFSVisitor");

  // One output: results only, and getValues still needs a two-output visit.
  auto first = visit(*visitor, 1, {graph});
  // A DiscoverVertex record without a callback collects the vertex values, 100 plus the ID, in the
  // order of discovery.
  EXPECT_EQ(zkhost::toDoubles(zkhost::fieldOf(first[0], "DiscoverVertex")),
            (std::vector<double>{100, 101, 102}));
  EXPECT_TRUE(vxIsEmpty(zkhost::fieldOf(first[0], "BackEdge"))) << "never fired";
  EXPECT_GRAPH_ERROR(
      callHandler(&DFSVisitor_getValues, *visitor, 1, {zkhost::string("DiscoverVertex")}),
      "ValuesRequireVisit", "DFSVisitor");

  // Two outputs: the values of both visits, and the vertices in discovery order.
  auto second = visit(*visitor, 2, {graph});
  // Records are not cleared between visits, so the second visit adds its three values after the
  // first three.
  const std::vector<double> six{100, 101, 102, 100, 101, 102};
  EXPECT_EQ(zkhost::toDoubles(zkhost::fieldOf(second[0], "DiscoverVertex")), six);
  EXPECT_EQ(zkhost::toDoubles(zkhost::fieldOf(first[0], "DiscoverVertex")),
            (std::vector<double>{100, 101, 102}))
      << "an answer of an earlier visit keeps its values";
  // The class and the count are asserted, not expected, because the loop below reads elements 0 to
  // 2 as native vertices.
  ASSERT_STREQ(vxGetClassName(second[1].get()), kVertexClassName);
  ASSERT_EQ(vxGetNumberOfElements(second[1].get()), 3u);
  for (vxIndex k = 0; k < 3; ++k) {
    EXPECT_EQ(objectArrayElementAs<gphVertexBase>(second[1].get(), k)->id(), k);
  }
  const auto values =
      callHandler(&DFSVisitor_getValues, *visitor, 1, {zkhost::string("DiscoverVertex")});
  EXPECT_EQ(zkhost::toDoubles(values[0]), six);
  EXPECT_TRUE(vxIsEmpty(
      callHandler(&DFSVisitor_getValues, *visitor, 1, {zkhost::string("BackEdge")})[0].get()));
  EXPECT_TRUE(vxIsEmpty(
      callHandler(&DFSVisitor_getState, *visitor, 1, {zkhost::string("BackEdge")})[0].get()));
  // An event without a record raises an error, whereas BackEdge above, which has a record but no
  // state, answers an empty array.
  EXPECT_GRAPH_ERROR(callHandler(&DFSVisitor_getState, *visitor, 1, {zkhost::string("TreeEdge")}),
                     "NoCallbackData", "depth first", "TreeEdge");
  EXPECT_GRAPH_ERROR(callHandler(&DFSVisitor_getValues, *visitor, 1, {zkhost::doubleScalar(1)}),
                     "SearchEventMustBeChar", "double");

  // A later one-output visit keeps the vertices of the two-output one.
  second[1].reset();
  // The vertex objects answered earlier have just been released, so getVertices below can answer
  // only from what the visitor itself keeps.
  visit(*visitor, 1, {graph, zkhost::uint32Scalar(2)});
  // The visit order belongs to the latest visit and is absent after one with a single output,
  // while the visited vertices remain.
  EXPECT_FALSE(visitor->visitOrder());
  const auto vertices = callHandler(&DFSVisitor_getVertices, *visitor, 1, {});
  ASSERT_EQ(vxGetNumberOfElements(vertices[0].get()), 3u);
  // Vertex 0 still comes first. Had the visit from 2 replaced the stored vertices, vertex 2 would
  // be here.
  EXPECT_EQ(objectArrayElementAs<gphVertexBase>(vertices[0].get(), 0)->id(), 0u);
  EXPECT_NE(objectArrayElementAs<gphVertexBase>(vertices[0].get(), 0),
            (*visitor->visitedVertices())[0].get())
      << "each object owns a clone";
}

}  // namespace
