// A host that runs out of memory: a representative script is run once per failure point, with
// the Nth array creation, object creation or interpreter call of the stand-in host made to
// fail. Each failure must reach the script as an error, leave no host array or object behind
// once the script's objects are gone, and leave the graph the script was working on whole.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "closure_files.hpp"
#include "fault_sweep.hpp"
#include "graph_consistency.hpp"
#include "graph_session.hpp"
#include "interp/interp_host.hpp"

namespace {

using zkfaults::FaultSite;
using zkhost::Array;

// What the script holds when it stops: the graph it works on, checked afterwards.
struct Held {
  Array graph;
};

// Construct from a matrix, add, remove, save and load, search, visit with callbacks, and the
// closures of a graph and of a file; every class of the library takes part.
void representativeScript(zkhost::Session& s, Held& held, const std::string& edgeFile) {
  held.graph = s.construct("Graph", {zkhost::string("directed"), zkhost::logicalScalar(true),
                                     zkhost::doubleMatrix({{0, 1}, {1, 2}, {2, 3}, {3, 4}})});
  Array& g = held.graph;
  Array label = zkhost::structScalar({{"name", zkhost::string("hub")}});
  s.call(g, "addVertex", 1, {zkhost::doubleRow({1.5, 2.5})});
  s.call(g, "addEdge", 1,
         {zkhost::doubleScalar(0), zkhost::doubleScalar(5), zkhost::doubleScalar(2.5), label});
  s.call(g, "addEdge", 1, {label, zkhost::structScalar({{"name", zkhost::string("leaf")}})});
  s.call(g, "removeVertex", 0, {zkhost::doubleScalar(1)});

  Array saved = s.get(g, "SerializedGraph");
  Array copy = s.construct("Graph");
  s.set(copy, "SerializedGraph", saved);

  s.call(g, "findIf", 1, {zkhost::functionHandle("zksweep.evenId")});
  s.call(g, "findIf", 1,
         {zkhost::functionHandle("zksweep.evenId"), zkhost::string("edge"),
          zkhost::cellRow({zkhost::doubleScalar(1)})});

  Array vertex = std::move(s.call(g, "vertex", 1, {zkhost::doubleScalar(0)}).front());
  s.get(vertex, "OutEdges");
  s.set(vertex, "Data", label);

  Array visitor = s.construct(
      "DFSVisitor",
      {zkhost::structScalar({{"event", zkhost::string("DiscoverVertex")},
                             {"state", zkhost::doubleScalar(0)},
                             {"callback", zkhost::functionHandle("zksweep.onDiscover")}})});
  s.call(visitor, "visit", 2, {g, zkhost::doubleScalar(0)});
  s.call(visitor, "getValues", 1, {zkhost::string("DiscoverVertex")});

  Array closure = std::move(s.call(g, "transitiveClosure", 1).front());
  s.call(closure, "EdgeRange", 1, {zkhost::doubleScalar(0), zkhost::doubleScalar(2)});
  Array fromFile =
      s.construct("TransitiveClosure", {zkhost::string(edgeFile), zkhost::doubleScalar(4)});
  s.call(fromFile, "OutEdgeVectors", 1, {zkhost::uint32Row({0, 1})});
}

class FaultSweepTest : public zktest::GraphSessionTest {
 protected:
  void SetUp() override {
    zktest::GraphSessionTest::SetUp();
    edgeFile_ = dir_.file("three.edges", zktest::closureFileBytes({{0, 1}, {1, 2}, {2, 0}}, 4));
  }

  // The script's registered functions: an even-ID predicate and a callback that keeps a count.
  // Like a script, they raise when the host cannot make their answers.
  interp::FunctionRegistration predicate_ = interp::registerFunction(
      "zksweep.evenId", [](int, vxArray** plhs, int, vxArray* const* prhs) {
        plhs[0] = zkhost::logicalScalar(
                      static_cast<std::uint64_t>(zkhost::toDoubles(prhs[0]).front()) % 2 == 0)
                      .release();
      });
  interp::FunctionRegistration callback_ = interp::registerFunction(
      "zksweep.onDiscover", [](int nlhs, vxArray** plhs, int nrhs, vxArray* const* prhs) {
        plhs[0] = zkhost::doubleScalar(1).release();
        if (nlhs > 1 && nrhs > 2) {
          plhs[1] = zkhost::doubleScalar(zkhost::toDouble(prhs[2]) + 1).release();
        }
      });
  zktest::ScratchDir dir_;
  std::string edgeFile_;
};

TEST_F(FaultSweepTest, EveryFailurePointReachesTheScriptAndLeavesNothingBehind) {
  {
    Held held;
    representativeScript(session(), held, edgeFile_);  // the script runs whole without faults
  }
  std::size_t pointsSwept = 0;
  std::string perSite;
  for (FaultSite site : zktest::kEveryFaultSite) {
    std::optional<Held> held;
    const std::size_t points = zktest::sweepFaults(
        site,
        [&] {
          held.emplace();
          representativeScript(session(), *held, edgeFile_);
        },
        [&](const zktest::FaultRun& run) {
          if (run.failures > 0) {
            EXPECT_TRUE(run.error) << "the failure did not reach the script";
          }
          if (held && held->graph) {
            for (const std::string& wrong : zktest::graphInconsistencies(session(), held->graph)) {
              ADD_FAILURE() << "the graph is not whole: " << wrong;
            }
          }
          held.reset();
        });
    ASSERT_GT(points, 0u) << zktest::faultSiteName(site);
    pointsSwept += points;
    perSite +=
        (perSite.empty() ? "" : ", ") + std::to_string(points) + " " + zktest::faultSiteName(site);
  }
  std::printf("fault points swept: %zu (%s)\n", pointsSwept, perSite.c_str());
}

}  // namespace
