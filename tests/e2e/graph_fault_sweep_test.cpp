// Scripts of Graph calls run once for each host call that can fail (array creation, object
// creation, interpreter call), with that one call failing as a host out of memory fails it:
// whatever the failure, the script leaves no host array and no host object behind. The scripts
// make no host values of their own: every input is made before the sweep.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "fault_sweep.hpp"
#include "graph_class_fixture.hpp"

namespace {

using zkfaults::FaultSite;
using zkhost::Array;
using zkhost::doubleRow;
using zkhost::doubleScalar;
using zkhost::string;
using zktest::GraphClassTest;

class GraphFaultSweepTest : public GraphClassTest {};

TEST_F(GraphFaultSweepTest, NoFailureLeavesAnythingBehind) {
  const Array option = string("directed");
  const Array yes = zkhost::logicalScalar(true);
  const Array matrix = zkhost::doubleMatrix({{0, 1}, {1, 2}, {2, 0}});
  const Array datum = zkhost::structScalar({{"x", doubleScalar(1)}});
  const Array pair = zkhost::structRow({"x"}, {{doubleScalar(2)}, {doubleScalar(3)}});
  const Array values = doubleRow({1.5, 2.5});
  const Array ids = doubleRow({0, 1, 2});
  const Array edgeRows = zkhost::doubleMatrix({{0, 1}, {1, 2}});
  const Array starts = doubleRow({0, 1});
  const Array one = doubleScalar(1);
  const Array three = doubleScalar(3);
  const Array half = doubleScalar(0.5);

  const std::function<void()> scripts[] = {
      [&] {
        Array g = session().construct("Graph", {option, yes, matrix, datum});
      },
      [&] {
        Array g = session().construct("Graph", {option, yes, datum, three});
        session().set(g, "Data", pair);
        Array held = session().get(g, "Data");
        Array kind = session().get(g, "VertexIdType");
      },
      [&] {
        Array g = session().construct("Graph", {option, yes, matrix});
        session().call(g, "addVertex", 1, {values, pair});
        session().call(g, "addEdge", 1, {ids, one, half, datum});
        Array vertices = std::move(session().call(g, "vertex", 1, {ids})[0]);
        session().call(g, "addEdge", 1, {vertices, vertices});
        session().call(g, "edge", 1, {edgeRows});
        session().call(g, "isVertex", 1, {ids});
        session().call(g, "isEdge", 1, {edgeRows});
        session().call(g, "depthFirstTraverse", 1, {starts});
        session().call(g, "removeVertex", 0, {vertices});
      },
  };
  for (FaultSite site : {FaultSite::ArrayCreation, FaultSite::ObjectCreation}) {
    for (std::size_t s = 0; s < std::size(scripts); ++s) {
      SCOPED_TRACE("script " + std::to_string(s + 1));
      EXPECT_GT(zktest::sweepFaults(site, scripts[s]), 0u);
    }
  }
}

// Struct end points call the host twice per element (str2func, then the predicate for each
// vertex the search offers); any of those calls may fail.
TEST_F(GraphFaultSweepTest, StructEndsLeaveNothingBehindWhateverHostCallFails) {
  const Array option = string("directed");
  const Array yes = zkhost::logicalScalar(true);
  const Array count = zkhost::numericScalar(vxUINT8_CLASS, 2);
  const Array datum = zkhost::structScalar({{"x", doubleScalar(1)}});
  const Array pair = zkhost::structRow({"x"}, {{doubleScalar(1)}, {doubleScalar(2)}});
  const auto script = [&] {
    Array g = session().construct("Graph", {option, yes});
    session().call(g, "addVertex", 1, {count, datum});
    session().call(g, "addEdge", 1, {pair, datum});
  };
  for (FaultSite site : zktest::kEveryFaultSite) EXPECT_GT(zktest::sweepFaults(site, script), 0u);
}

}  // namespace
