// Vertex and Edge members and partProperty when the host runs out of memory part-way: each array
// and object the host makes for them fails in turn, and whatever the member had made by then
// (edge parts, Edge objects, lists) is gone afterwards; the graph keeps what it held.
#include <functional>
#include <string>
#include <vector>

#include "fault_sweep.hpp"
#include "part_objects.hpp"

namespace {

using zkfaults::FaultSite;
using zkhost::Array;

class VertexEdgeFaultsTest : public zktest::PartObjectsTest {
 protected:
  void TearDown() override {
    zkfaults::disarmAll();
    PartObjectsTest::TearDown();
  }
};

TEST_F(VertexEdgeFaultsTest, EveryFailurePointLeavesNothingBehind) {
  const Array g = graphWithEdges(true, {{0, 1}, {0, 2}, {2, 0}});
  const Array datum = zkhost::structScalar({{"w", zkhost::doubleScalar(1)}});
  for (unsigned id : {0u, 1u, 2u}) set(vertexOf(g, id), "Data", datum);
  const Array v = vertexOf(g, 0);
  const Array e = edgeOf(g, 0, 2);
  struct Use {
    const char* what;
    std::function<void()> run;
  };
  const Use uses[] = {
      {"OutEdges", [&] { get(v, "OutEdges"); }},
      {"InEdges", [&] { get(v, "InEdges"); }},
      {"edges", [&] { edgesOf(v); }},
      {"Edge.Data set", [&] { set(e, "Data", datum); }},
      {"partProperty value",
       [&] {
         call1(g, "partProperty", {zkhost::string("value"), zkhost::string("edge")});
       }},
      {"partProperty data",
       [&] {
         call1(g, "partProperty", {zkhost::string("data"), zkhost::string("vertex")});
       }},
  };
  for (FaultSite site : {FaultSite::ArrayCreation, FaultSite::ObjectCreation}) {
    for (const Use& use : uses) {
      SCOPED_TRACE(use.what);
      // The host's allocation error, or an empty answer: both are fine.
      zktest::sweepFaults(site, use.run);
    }
  }
  // The graph still answers as before.
  EXPECT_EQ(endsOf(edgesOf(v)), (zktest::EndPairs{{0, 1}, {0, 2}, {2, 0}}));
  EXPECT_TRUE(vxArraysEqual(get(e, "Data").get(), datum.get()));
}

}  // namespace
