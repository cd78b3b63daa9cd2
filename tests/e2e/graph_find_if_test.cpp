// Graph.findIf as a script calls it: every registered form, the answer's shape by what was
// found, the errors of its inputs, and predicates that fail or try to change the graph.
#include <cstdint>
#include <exception>
#include <new>
#include <string>
#include <vector>

#include "cx/except.hpp"
#include "fault_sweep.hpp"
#include "graph_class_fixture.hpp"
#include "host_error_of.hpp"
#include "scripted_predicate.hpp"

namespace zktest {
namespace {

using zkhost::Array;
using zkhost::doubleScalar;
using zkhost::string;
using zktest::hostErrorOf;

class GraphFindIfTest : public GraphClassTest {
 protected:
  // 0->1, 1->2, 2->3, 3->1 on vertices 0..3; vertex 2 carries the datum {x: 2}.
  void SetUp() override {
    GraphClassTest::SetUp();
    g = graphWithEdges(true, {{0, 1}, {1, 2}, {2, 3}, {3, 1}});
    Array v = call1(g, "vertex", {doubleScalar(2)});
    session().set(v, "Data", zkhost::structScalar({{"x", doubleScalar(2)}}));
  }
  void TearDown() override {
    g = Array();
    GraphClassTest::TearDown();
  }

  Array findIf(const ScriptedPredicate& p, const std::vector<Array>& options = {}) {
    zkhost::Args args = {p.handle()};
    for (const Array& o : options) args.push_back(o);
    return call1(g, "findIf", args);
  }

  Array g;
};

TEST_F(GraphFindIfTest, EveryFormTakesItsOptionsInAnyOrder) {
  ScriptedPredicate p(acceptParts({{0}, {3}, {1, 2}, {3, 1}}));
  Array cell = zkhost::cellRow({string("k")});
  const struct {
    const char* name;
    std::vector<Array> options;
    std::vector<vxSize> dims;
    std::vector<double> ids;  // of a uint32 answer, column order; none for a cell
    int inputs;               // what the predicate got: 3, or 4 with search data
  } cases[] = {
      {"predicate alone", {}, {4, 1}, {}, 3},
      {"search data", argList(cell.sharedCopy()), {4, 1}, {}, 4},
      {"count", argList(doubleScalar(1)), {1, 1}, {0}, 3},
      {"count, search data", argList(doubleScalar(3), cell.sharedCopy()), {3, 1}, {}, 4},
      {"part type", argList(string("vertex")), {2, 1}, {0, 3}, 3},
      {"part type, search data",
       argList(string("edge"), cell.sharedCopy()),
       {2, 2},
       {1, 3, 2, 1},
       4},
      {"count, part type", argList(doubleScalar(1), string("Edge")), {1, 2}, {1, 2}, 3},
      {"count, part type, search data",
       argList(doubleScalar(-1), string("VERTEX"), cell.sharedCopy()),
       {2, 1},
       {0, 3},
       4},
      {"search data, part type, count",
       argList(cell.sharedCopy(), string("vertex"), doubleScalar(1)),
       {1, 1},
       {0},
       4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    p.offers.clear();
    Array answer = findIf(p, c.options);
    EXPECT_EQ(zkhost::dimensions(answer), c.dims);
    if (zkhost::className(answer) == "cell") {
      EXPECT_TRUE(c.ids.empty());
    } else {
      EXPECT_EQ(idsOf(answer), c.ids);
    }
    ASSERT_FALSE(p.offers.empty());
    EXPECT_EQ(p.offers.front().inputCount, c.inputs);
  }
}

TEST_F(GraphFindIfTest, VerticesAndEdgesFoundTogetherAnswerPartObjects) {
  // Count 2 with one matching vertex and three matching edges: the vertex and the first edge.
  ScriptedPredicate p(acceptParts({{2}, {0, 1}, {2, 3}, {3, 1}}));
  Array answer = findIf(p, argList(doubleScalar(2)));
  ASSERT_EQ(zkhost::className(answer), "cell");
  ASSERT_EQ(zkhost::dimensions(answer), (std::vector<vxSize>{2, 1}));
  EXPECT_EQ(zkhost::className(zkhost::cellAt(answer, 0)), kVertexClass);
  EXPECT_EQ(zkhost::className(zkhost::cellAt(answer, 1)), kEdgeClass);
  EXPECT_EQ(p.offers.size(), 5u) << "the walk ends at the second match";
  EXPECT_EQ(number(zkhost::cellAt(answer, 0), "ID"), 2);
  EXPECT_EQ(number(zkhost::cellAt(answer, 1), "SourceID"), 0);
  EXPECT_EQ(number(zkhost::cellAt(answer, 1), "TargetID"), 1);
}

TEST_F(GraphFindIfTest, NothingFoundIsAnEmptyUint32Array) {
  ScriptedPredicate none(answerAlways(false));
  for (const char* part : {"vertex", "edge"}) {
    SCOPED_TRACE(part);
    Array answer = findIf(none, argList(string(part)));
    EXPECT_EQ(zkhost::className(answer), "uint32");
    EXPECT_EQ(zkhost::dimensions(answer), (std::vector<vxSize>{0, 0}));
  }
  Array answer = findIf(none);
  EXPECT_EQ(zkhost::dimensions(answer), (std::vector<vxSize>{0, 0}));
  EXPECT_EQ(none.offers.size(), 4u + 4u + 8u);
}

TEST_F(GraphFindIfTest, EachPartIsOfferedItsIdValueAndData) {
  ScriptedPredicate none(answerAlways(false));
  findIf(none);
  ASSERT_EQ(none.offers.size(), 8u);
  EXPECT_EQ(none.offers[4].id, (std::vector<std::uint64_t>{0, 1}));
  EXPECT_EQ(none.offers[4].idDims, (std::vector<vxSize>{1, 2}));
  EXPECT_EQ(none.offers[0].idClass, "uint64");
  EXPECT_EQ(none.offers[0].dataDims, (std::vector<vxSize>{1, 0}));
  EXPECT_EQ(none.offers[0].dataClass, "double");
  EXPECT_EQ(none.offers[2].dataClass, "struct");
}

TEST_F(GraphFindIfTest, InputErrorsReachTheScriptWithTheirArguments) {
  ScriptedPredicate p(answerAlways(true));
  const struct {
    const char* name;
    std::vector<Array> options;
    const char* id;
    std::vector<ErrorArg> args;
  } cases[] = {
      {"a count of 0", argList(doubleScalar(0)), "FindIfCountOutOfBounds", {1, 8, 0}},
      {"a count that is no scalar",
       argList(zkhost::doubleRow({1, 2})),
       "FindIfCountMustBeScalar",
       {1, 2}},
      {"two counts", argList(doubleScalar(1), doubleScalar(2)), "FindIfCountAlreadySet", {2}},
      {"two part types", argList(string("vertex"), string("edge")), "FindIfPartAlreadySet", {2}},
      {"an unknown part type", argList(string("vertices")), "InvalidPartType", {"vertices"}},
      {"two search data",
       argList(zkhost::cellRow({}), string("edge"), zkhost::cellRow({})),
       "FindIfSearchDataAlreadySet",
       {3}},
      {"a logical", argList(zkhost::logicalScalar(true)), "InvalidArgType", {1, "logical"}},
      {"a struct",
       argList(string("edge"), zkhost::structScalar({})),
       "InvalidArgType",
       {2, "struct"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(zktest::raisesGraphErrorWith([&] { findIf(p, c.options); }, c.id, c.args));
  }
  EXPECT_TRUE(p.offers.empty());
}

TEST_F(GraphFindIfTest, ACallWithoutAPredicateIsRefused) {
  EXPECT_GRAPH_ERROR(call1(g, "findIf"), "InternalNullPredicate");
}

TEST_F(GraphFindIfTest, TwoRequestedOutputsGetOnlyTheFirst) {
  ScriptedPredicate p(acceptParts({{1, 2}}));
  std::vector<Array> out = session().call(g, "findIf", 2, {p.handle()});
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(idsOf(out[0]), (std::vector<double>{1, 2}));
  EXPECT_FALSE(out[1]);
}

TEST_F(GraphFindIfTest, AFailingPredicateEndsTheSearchWithItsError) {
  for (std::size_t failAt : {1u, 4u, 6u}) {
    SCOPED_TRACE("fails at call " + std::to_string(failAt));
    ScriptedPredicate p([&, calls = std::size_t{0}](const OfferedPart&) mutable -> vxArray* {
      if (++calls == failAt) throw cx::except::HostError("ZELKOR:test:failed", "predicate failed");
      return truth(true);
    });
    EXPECT_EQ(hostErrorOf([&] { findIf(p); }), "ZELKOR:test:failed");
    EXPECT_EQ(p.offers.size(), failAt);
  }
  ScriptedPredicate several([](const OfferedPart&) {
    return zkhost::logicalRow({1, 0}).release();
  });
  EXPECT_GRAPH_ERROR(findIf(several), "LogicalMustBeScalar", 2);
  ScriptedPredicate text([](const OfferedPart&) { return string("yes").release(); });
  EXPECT_EQ(hostErrorOf([&] { findIf(text); }), "ZELKOR:host:notConvertibleToLogical");
  ScriptedPredicate silent([](const OfferedPart&) -> vxArray* { return nullptr; });
  EXPECT_EQ(hostErrorOf([&] { findIf(silent); }), "ZELKOR:host:noAnswer");
  EXPECT_EQ(number(g, "VertexCount"), 4);
  EXPECT_EQ(number(g, "EdgeCount"), 4);
}

TEST_F(GraphFindIfTest, APredicateCannotChangeTheGraphItSearches) {
  const struct {
    const char* name;
    const char* method;
    std::vector<Array> args;
    const char* refused;  // the operation the walk guard names
  } changes[] = {
      {"addVertex", "addVertex", {}, "addVertices"},
      {"addEdge", "addEdge", argList(doubleScalar(0), doubleScalar(3)), "addEdgesFromLists"},
      {"removeVertex", "removeVertex", argList(doubleScalar(1)), "removeVertex"},
  };
  for (const auto& c : changes) {
    SCOPED_TRACE(c.name);
    ScriptedPredicate p([&](const OfferedPart& part) {
      if (part.isEdge()) call1(g, c.method, argsOf(c.args));
      return truth(false);
    });
    EXPECT_GRAPH_ERROR(findIf(p), "InternalNullPtr",
                       std::string(c.refused) + " while the graph is searched or visited",
                       "permission to change the graph");
    EXPECT_EQ(p.offers.size(), 5u);
    EXPECT_EQ(number(g, "VertexCount"), 4);
    EXPECT_EQ(number(g, "EdgeCount"), 4);
  }
  // The graph is usable and changeable once the search is over.
  call1(g, "addEdge", {doubleScalar(0), doubleScalar(3)});
  call1(g, "removeVertex", {doubleScalar(1)});
  ScriptedPredicate all(answerAlways(true));
  EXPECT_EQ(idsOf(findIf(all, argList(string("edge")))), (std::vector<double>{2, 0, 3, 3}));
}

TEST_F(GraphFindIfTest, APredicateMayReadAndSearchTheGraph) {
  ScriptedPredicate inner(answerAlways(true));
  std::vector<double> counts;
  ScriptedPredicate outer([&](const OfferedPart& part) {
    counts.push_back(number(g, "EdgeCount"));
    Array found = call1(g, "findIf", {inner.handle(), string("edge")});
    counts.push_back(static_cast<double>(zkhost::dimensions(found)[0]));
    return truth(part.isEdge());
  });
  EXPECT_EQ(zkhost::dimensions(findIf(outer)), (std::vector<vxSize>{4, 2}));
  EXPECT_EQ(counts, std::vector<double>(16, 4));
  call1(g, "addVertex");
  EXPECT_EQ(number(g, "VertexCount"), 5);
}

TEST_F(GraphFindIfTest, AFailureAtAnyHostCallLeavesNothingBehind) {
  // The search with the most to make: part objects in a cell, search data, a count. Every array
  // creation, object creation and interpreter call it makes fails in turn.
  using zkfaults::FaultSite;
  ScriptedPredicate p(acceptParts({{0}, {2}, {1, 2}, {3, 1}}));
  Array search = zkhost::cellRow({string("k")});
  Array three = doubleScalar(3);
  auto search3 = [&] { return call1(g, "findIf", {p.handle(), three, search}); };
  for (FaultSite site : zktest::kEveryFaultSite) {
    const std::size_t points = zktest::sweepFaults(site, search3, [](const zktest::FaultRun& run) {
      if (!run.error) return;
      try {
        std::rethrow_exception(run.error);
      } catch (const std::bad_alloc&) {
      } catch (const cx::except::HostError& e) {
        // The test's predicate answers nothing when its own answer cannot be made.
        EXPECT_TRUE(e.identifier() == "ZELKOR:host:outOfMemory" ||
                    e.identifier() == "ZELKOR:host:noAnswer")
            << e.identifier();
      } catch (...) {
        ADD_FAILURE() << "a failure other than the host's own";
      }
    });
    EXPECT_GT(points, 0u) << zktest::faultSiteName(site);
  }
  // Still searchable and changeable.
  EXPECT_EQ(zkhost::dimensions(search3()), (std::vector<vxSize>{3, 1}));
  call1(g, "addVertex");
  EXPECT_EQ(number(g, "VertexCount"), 5);
}

TEST_F(GraphFindIfTest, StructEndsOfAddEdgeFindVerticesByTheirData) {
  Array datum = zkhost::structScalar({{"x", doubleScalar(2)}});
  EXPECT_EQ(idsOf(call1(g, "addEdge", {datum, doubleScalar(0)})), (std::vector<double>{2, 0}));
  EXPECT_EQ(number(g, "VertexCount"), 4);
}

}  // namespace
}  // namespace zktest
