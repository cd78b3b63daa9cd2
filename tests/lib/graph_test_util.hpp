// Fixtures and small builders shared by the graph model tests.
//
// GraphTest<G> is a typed fixture over the two graph kinds: it owns one graph of kind G and,
// through zktest::HostTest, fails a test that leaves host arrays or objects behind. The graph
// is destroyed before the count is taken, so user data the graph holds is not a leak.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bridge/array_classes.hpp"
#include "expect_graph_error.hpp"
#include "graph/graph.hpp"
#include "graph/graph_edge.hpp"
#include "graph/graph_vertex.hpp"
#include "graph/vertex_id_table.hpp"
#include "host_test.hpp"
#include "vx/vx_host.hpp"
#include "zkhost/values.hpp"

namespace zktest {

using GraphKinds = ::testing::Types<DirectedGraph, UndirectedGraph>;

struct GraphKindNames {
  template <class G>
  static std::string GetName(int) {
    return isDirectedKind<G> ? "Directed" : "Undirected";
  }
};

using VertexPartPtr = std::unique_ptr<gphVertexBase>;
using EdgePartPtr = std::unique_ptr<gphEdgeBase>;

template <class G>
class GraphTest : public HostTest {
 protected:
  using Graph = gphGraph<G>;
  static constexpr bool directed = isDirectedKind<G>;

  void TearDown() override {
    graph.reset();
    HostTest::TearDown();
  }

  Graph& g() { return *graph; }
  G& storage() { return graph->adjacencyList(); }

  void addVertices(unsigned n) {
    for (unsigned k = 0; k < n; ++k) graph->addVertex(0.0);
  }
  // Edges by ID pairs, in order, each with value 0.0.
  void addEdges(const VertexIdPairs& edges) {
    for (const VertexIdPair& e : edges) graph->addEdge(e.first, e.second);
  }
  // n vertices and the given edges.
  void build(unsigned n, const VertexIdPairs& edges) {
    addVertices(n);
    addEdges(edges);
  }

  VertexDescriptor vertexOf(unsigned id) { return graph->lookupVertex(id); }
  VertexPartPtr vertexPart(unsigned id) { return VertexPartPtr(graph->vertex(id)); }
  EdgePartPtr edgePart(unsigned s, unsigned t) { return EdgePartPtr(graph->edge(s, t)); }

  std::unique_ptr<Graph> graph = std::make_unique<Graph>();
};

template <class List>
std::vector<unsigned> asVector(const List& ids) {
  return std::vector<unsigned>(ids.begin(), ids.end());
}

// The values of the edges a vertex part lists, in list order; the parts are deleted.
inline std::vector<double> valuesOf(std::vector<gphEdgeBase*> parts) {
  std::vector<double> values;
  for (gphEdgeBase* part : parts) {
    values.push_back(part->value());
    delete part;
  }
  return values;
}

// (source ID, target ID) of each part; the parts are deleted.
inline VertexIdPairs endsOf(std::vector<gphEdgeBase*> parts) {
  VertexIdPairs ends;
  for (gphEdgeBase* part : parts) {
    ends.emplace_back(part->sourceId(), part->targetId());
    delete part;
  }
  return ends;
}

template <class Part>
std::vector<std::unique_ptr<Part>> owned(std::vector<Part*>* parts) {
  std::vector<std::unique_ptr<Part>> answer;
  for (Part* part : *parts) answer.emplace_back(part);
  delete parts;
  return answer;
}

// A numeric matrix of class double, single, int8 to uint64 from its rows.
inline zkhost::Array idMatrix(vxClassID classId, const std::vector<std::vector<double>>& rows) {
  const vxSize m = rows.size();
  const vxSize n = m == 0 ? 0 : rows[0].size();
  zkhost::Array a(vxCreateNumericMatrix(m, n, classId, vxREAL));
  auto* bytes = static_cast<unsigned char*>(vxGetData(a.get()));
  for (vxSize i = 0; i < m; ++i) {
    for (vxSize j = 0; j < n; ++j) {
      const double x = rows[i][j];
      const vxSize k = i + j * m;
      const bool stored = vxDispatchNumericType<bool>(
          classId,
          [&](auto tag) {
            using T = typename decltype(tag)::type;
            const T v = static_cast<T>(x);
            std::memcpy(bytes + k * sizeof v, &v, sizeof v);
            return true;
          },
          [] { return false; });
      if (!stored) {
        ADD_FAILURE() << "idMatrix: not a numeric class";
        return a;
      }
    }
  }
  return a;
}

// The descriptor as the BadVertexDescriptor argument carries it.
inline std::uint64_t descriptorArg(VertexDescriptor v) {
  return reinterpret_cast<std::uintptr_t>(v);
}

}  // namespace zktest
