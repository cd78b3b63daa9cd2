// Reading Vertex and Edge objects through the session: the ends of an edge, and the edge lists
// and counts of a vertex in both kinds, with loops, parallel edges and a vertex without edges.
#include <string>
#include <vector>

#include "part_objects.hpp"

namespace {

using zkhost::Array;
using zktest::EndPairs;

class VertexEdgeReadsTest : public zktest::PartObjectsTest {};

TEST_F(VertexEdgeReadsTest, EdgeEnds) {
  for (bool directed : {true, false}) {
    SCOPED_TRACE(directed ? "directed" : "undirected");
    const Array g = graphWithEdges(directed, {{2, 5}});
    const Array e = edgeOf(g, 2, 5);
    EXPECT_EQ(zkhost::className(e), zktest::kEdgeClass);
    const Array source = get(e, "SourceID");
    EXPECT_EQ(zkhost::className(source), "uint32");
    EXPECT_EQ(zkhost::toDouble(source), 2);
    EXPECT_EQ(number(e, "TargetID"), 5);
    EXPECT_EQ(number(vertexOf(g, 5), "ID"), 5);
    EXPECT_EQ(zkhost::className(get(vertexOf(g, 5), "EdgeCount")), "uint64");
  }
}

// An out-edge has the vertex as its source and an in-edge as its target; a directed vertex's
// edges are its out-edges, then its in-edges; an undirected vertex lists its incidence list in
// both lists, and edges equals OutEdges.
TEST_F(VertexEdgeReadsTest, EdgeListsAndCounts) {
  struct Case {
    const char* what;
    bool directed;
    zkhost::Rows edges;
    unsigned vertex;
    EndPairs out, in, all;
    unsigned edgeCount, inCount, outCount;
  };
  const Case cases[] = {
      {"directed", true, {{0, 1}, {2, 0}}, 0, {{0, 1}}, {{2, 0}}, {{0, 1}, {2, 0}}, 2, 1, 1},
      {"undirected",
       false,
       {{0, 1}, {0, 2}},
       0,
       {{0, 1}, {0, 2}},
       {{1, 0}, {2, 0}},
       {{0, 1}, {0, 2}},
       2,
       2,
       2},
      {"directed loop", true, {{2, 2}}, 2, {{2, 2}}, {{2, 2}}, {{2, 2}, {2, 2}}, 2, 1, 1},
      {"undirected loop",
       false,
       {{2, 2}},
       2,
       {{2, 2}, {2, 2}},
       {{2, 2}, {2, 2}},
       {{2, 2}, {2, 2}},
       2,
       2,
       2},
      {"directed parallel edges",
       true,
       {{0, 1}, {0, 1}},
       1,
       {},
       {{0, 1}, {0, 1}},
       {{0, 1}, {0, 1}},
       2,
       2,
       0},
      {"directed, no edges", true, {{0, 2}}, 1, {}, {}, {}, 0, 0, 0},
      {"undirected, no edges", false, {{0, 2}}, 1, {}, {}, {}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Array g = graphWithEdges(c.directed, c.edges);
    const Array v = vertexOf(g, c.vertex);
    const Array out = get(v, "OutEdges");
    const Array in = get(v, "InEdges");
    const Array all = edgesOf(v);
    for (const Array* list : {&out, &in, &all}) {
      EXPECT_EQ(zkhost::className(*list), zktest::kEdgeClass);
      EXPECT_EQ(zkhost::dimensions(*list)[0], 1u);
    }
    EXPECT_EQ(endsOf(out), c.out);
    EXPECT_EQ(endsOf(in), c.in);
    EXPECT_EQ(endsOf(all), c.all);
    EXPECT_EQ(number(v, "EdgeCount"), c.edgeCount);
    EXPECT_EQ(number(v, "InEdgeCount"), c.inCount);
    EXPECT_EQ(number(v, "OutEdgeCount"), c.outCount);
  }
}

// Each element of an edge list stands for its own edge, parallel ones included; the graph's edge
// lookup by ends lands on the oldest.
TEST_F(VertexEdgeReadsTest, ParallelEdgesInAListAreDistinct) {
  const Array g = graphWithEdges(true, {{0, 1}, {0, 1}});
  {
    const Array out = get(vertexOf(g, 0), "OutEdges");
    set(element(out, 0), "Value", zkhost::doubleScalar(1));
    set(element(out, 1), "Value", zkhost::doubleScalar(2));
  }
  const Array again = get(vertexOf(g, 0), "OutEdges");
  EXPECT_EQ(number(element(again, 0), "Value"), 1);
  EXPECT_EQ(number(element(again, 1), "Value"), 2);
  EXPECT_EQ(number(edgeOf(g, 0, 1), "Value"), 1);
}

// The lists are made anew on every read: new objects over the same edges.
TEST_F(VertexEdgeReadsTest, EveryReadMakesNewObjects) {
  const Array g = graphWithEdges(true, {{0, 1}});
  const Array v = vertexOf(g, 0);
  const Array first = get(v, "OutEdges");
  const Array second = get(v, "OutEdges");
  EXPECT_FALSE(vxArraysEqual(first.get(), second.get())) << "object identity differs";
  set(element(first, 0), "Value", zkhost::doubleScalar(3));
  EXPECT_EQ(number(element(second, 0), "Value"), 3);
}

}  // namespace
