// A tour of the graph container.
//
// First the host's view: the runtime loads the plug-in as the host does, initialises it and
// lists what it registered. Then the graph model that the host classes are built on: a
// directed graph made from an edge matrix, vertex IDs that survive removals, part objects that
// outlive their graph, user data, depth-first traversal, topological order, and an error as
// the host shows it to a person.
#include <cstdio>
#include <list>
#include <memory>
#include <string>

#include "cx/except.hpp"
#include "errors/graph_errors.hpp"
#include "graph/graph.hpp"
#include "graph/graph_edge.hpp"
#include "graph/graph_vertex.hpp"
#include "zkhost/zkhost.hpp"

namespace {

std::string join(const std::list<unsigned>& ids) {
  std::string out;
  for (unsigned id : ids) out += (out.empty() ? "" : " ") + std::to_string(id);
  return "[" + out + "]";
}

void showPlugin() {
  zkhost::Session session(ZK_PLUGIN_PATH);
  const auto* version =
      static_cast<const char* const*>(session.symbol("libzkzdyn_boost_graph_version"));
  const auto* date =
      static_cast<const char* const*>(session.symbol("libzkzdyn_boost_graph_build_date"));
  std::printf("plug-in %s, built %s\n", version ? *version : "?", date ? *date : "?");
  std::printf("classes registered in %s: %zu\n", zkhost::Session::kGraphPackage,
              session.classes().size());
}

void showGraph() {
  // Edges 0->1, 0->2, 1->3, 2->3, 3->4 as an N-by-2 uint32 matrix, as a script passes them.
  zkhost::Array edges = zkhost::uint32Matrix({{0, 1}, {0, 2}, {1, 3}, {2, 3}, {3, 4}});
  zkhost::Array edgeValues = zkhost::doubleRow({1.5, 2.5, 3.5, 4.5, 5.5});

  auto graph = std::make_unique<gphDirectedGraph>();
  graph->addEdgeVector(edges.get(), nullptr, edgeValues.get(), nullptr, nullptr);
  std::printf("\n%s with %u vertices and %u edges; vertex IDs %s\n", graph->typeName().c_str(),
              graph->vertexCount(), graph->edgeCount(), join(graph->vertexIds()).c_str());
  std::printf("value of edge 2->3: %.1f\n", graph->edgeValue(2, 3));
  std::printf("depth first from 0: %s\n", join(graph->depthFirstTraverse(0u)).c_str());
  std::printf("topological order (each target before its source): %s\n",
              join(graph->topologicalSort()).c_str());

  // User data is any host value; the graph keeps its own copy in the host's internal form.
  zkhost::Array label = zkhost::structScalar({{"name", zkhost::string("hub").get()}});
  unsigned hub = graph->addVertex(7.0, label.get());
  graph->addEdge(hub, 0u, 0.5);
  std::printf(
      "added vertex %u with user data and an edge to 0; %u reaches 4: %s, 4 reaches %u: %s\n", hub,
      hub, graph->isReachable(hub, 4) ? "yes" : "no", hub,
      graph->isReachable(4, hub) ? "yes" : "no");

  // IDs are never reused: removing vertex 2 leaves a gap, the next vertex gets a new ID.
  std::unique_ptr<gphVertexBase> three(graph->vertex(3));
  graph->removeVertex(2u);
  unsigned next = graph->addVertex(0.0);
  std::printf("after removing 2: IDs %s, new vertex got ID %u\n", join(graph->vertexIds()).c_str(),
              next);

  // A part keeps the storage alive after its graph object is gone.
  graph.reset();
  std::printf("vertex 3 after its graph object is gone: valid %s, %u in-edges\n",
              three->isValid() ? "yes" : "no", three->inEdgeCount());
}

void showError() {
  gphUndirectedGraph graph;
  graph.addVertices(3, nullptr, nullptr, nullptr);
  try {
    graph.vertexValue(9);
  } catch (const cx::except::IMsgIDException& e) {
    std::printf("\nerror %s: %s\n", e.errorIdText().c_str(), e.what());
  }
}

}  // namespace

int main() {
  std::puts("graph-container tour");
  showPlugin();
  showGraph();
  showError();
  return 0;
}
