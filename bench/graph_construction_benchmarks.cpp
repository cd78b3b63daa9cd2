// Constructing a Graph object as a script does, Graph("directed", true, M) with M the random
// 4,000,000-by-2 edge matrix as doubles, through the host session and the loaded plug-in; beside
// it a plain Boost program that builds the same graph from the same double matrix: add_vertex
// x 1,000,000 (each vertex given its ID) and add_edge x 4,000,000 into the storage type of the
// graph model with exactly its property records (user data, value and ID for a vertex; user
// data and value for an edge; user data and the vertex-ID table for the graph), nothing more.
//
// Our side is timed from the host's construct call to its return: the new object, the
// argument scan, reading and checking the matrix and the build. Destroying the graphs is
// outside both stopwatches. The plain records and build are those of plain_graph.hpp. Each
// kind runs in a process of its own, as every benchmark through a Session does.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <boost/graph/adjacency_list.hpp>
#include <boost/shared_ptr.hpp>

#include "edge_matrices.hpp"
#include "graph/graph_types.hpp"
#include "own_process.hpp"
#include "plain_graph.hpp"
#include "side_by_side.hpp"
#include "zkhost/zkhost.hpp"

namespace zkbench {
namespace {

constexpr double kConstructionTarget = 1.2;

// The random matrix as an N-by-2 double host array, made once for the run.
const vxArray& randomDoubleEdgeMatrix() {
  static const matrix::unique_ptr doubles = [] {
    const vxArray& ids = randomEdgeMatrix();
    const vxSize count = vxGetNumberOfElements(&ids);
    matrix::unique_ptr m(vxCreateDoubleMatrix(count / 2, 2, vxREAL));
    const auto* from = static_cast<const std::uint32_t*>(vxGetData(&ids));
    std::copy(from, from + count, static_cast<double*>(vxGetData(m.get())));
    return m;
  }();
  return *doubles;
}

zkhost::Session& graphSession() {
  static zkhost::Session session(ZK_PLUGIN_PATH);
  return session;
}

// The plain build from the double matrix: the vertices 0 to the largest ID, then the edges.
template <class G>
void addPlainGraph(G& g, const vxArray& matrix) {
  const std::size_t pairs = vxGetNumberOfElements(&matrix) / 2;
  const auto* sources = static_cast<const double*>(vxGetData(&matrix));
  buildPlain(g, sources, sources + pairs, pairs, kVertexCount);
}

template <class Directed>
void BM_ConstructGraphFromDoubleMatrix(benchmark::State& state) {
  constexpr bool directed = std::is_same_v<Directed, boost::bidirectionalS>;
  const vxArray& matrix = randomDoubleEdgeMatrix();
  zkhost::Session& session = graphSession();
  const zkhost::Array option = zkhost::string("directed");
  const zkhost::Array kind = zkhost::logicalScalar(directed);
  SideBySide run(state, kConstructionTarget);
  bool agreed = true;

  auto buildOurs = [&](Stopwatch& clock) {
    zkhost::Array graph;  // destroyed after the stopwatch has stopped
    clock.measure([&] { graph = session.construct("Graph", {option, kind, &matrix}); });
    agreed = agreed && zkhost::toDouble(session.get(graph, "VertexCount")) == kVertexCount &&
             zkhost::toDouble(session.get(graph, "EdgeCount")) == kEdgeCount;
  };
  auto buildPlainSide = [&](Stopwatch& clock) {
    PlainStorage<Directed> graph;
    preparePlain(graph);
    clock.measure([&] { addPlainGraph(graph, matrix); });
    agreed = agreed && boost::num_vertices(graph) == kVertexCount &&
             boost::num_edges(graph) == kEdgeCount;
  };
  run.warmUp(buildOurs, buildPlainSide);
  for (auto _ : state) run.iteration(buildOurs, buildPlainSide);
  if (!agreed) state.SkipWithError("the two builds differ in their vertex or edge count");
  run.report();
}

// Through a Session, so each in a process of its own (own_process.hpp).
void constructionOptions(benchmark::internal::Benchmark* b) {
  b->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
}
[[maybe_unused]] const bool registeredDirected = registerInOwnProcess(
    "Construct/Directed", BM_ConstructGraphFromDoubleMatrix<boost::bidirectionalS>,
    constructionOptions);
[[maybe_unused]] const bool registeredUndirected = registerInOwnProcess(
    "Construct/Undirected", BM_ConstructGraphFromDoubleMatrix<boost::undirectedS>,
    constructionOptions);

}  // namespace
}  // namespace zkbench
