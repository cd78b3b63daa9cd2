// Constructing a Graph object as a script does, Graph("directed", true, M) with M the random
// 4,000,000-by-2 edge matrix as doubles, through the host session and the loaded plug-in; beside
// it a plain Boost program that builds the same graph from the same double matrix: add_vertex
// x 1,000,000 (each vertex given its ID) and add_edge x 4,000,000 into the storage type of the
// graph model with exactly its property records (user data, value and ID for a vertex; user
// data and value for an edge; user data and the vertex-ID table for the graph), nothing more.
//
// Our side is timed from the host's construct call to its return: the new object, the
// argument scan, reading and checking the matrix and the build. Destroying the graphs is
// outside both stopwatches. Besides the fastest iteration and the mean (SideBySide), the
// medians of both sides are reported.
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
#include "side_by_side.hpp"
#include "zkhost/zkhost.hpp"

namespace zkbench {
namespace {

constexpr double kConstructionTarget = 1.2;

// The property records of the graph model, field for field, and nothing else.
struct PlainVertexRecord {
  boost::shared_ptr<vxArray> data;
  double value = 0.0;
  unsigned id = 0;
};
struct PlainEdgeRecord {
  boost::shared_ptr<vxArray> data;
  double value = 0.0;
};
struct PlainGraphRecord {
  boost::shared_ptr<vxArray> data;
  boost::shared_ptr<std::vector<void*>> vertexTable;
};
template <class Directed>
using PlainGraph =
    boost::adjacency_list<boost::listS, boost::listS, Directed, PlainVertexRecord, PlainEdgeRecord,
                          boost::property<boost::graph_zelkor_data_t, PlainGraphRecord>,
                          boost::listS>;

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
  using Vertex = typename boost::graph_traits<G>::vertex_descriptor;
  const std::size_t pairs = vxGetNumberOfElements(&matrix) / 2;
  const auto* sources = static_cast<const double*>(vxGetData(&matrix));
  const double* targets = sources + pairs;
  std::vector<Vertex> byId;
  byId.reserve(kVertexCount);
  for (unsigned id = 0; id < kVertexCount; ++id) {
    const Vertex v = boost::add_vertex(g);
    g[v].id = id;
    byId.push_back(v);
  }
  for (std::size_t k = 0; k < pairs; ++k) {
    boost::add_edge(byId[static_cast<std::size_t>(sources[k])],
                    byId[static_cast<std::size_t>(targets[k])], g);
  }
}

double medianOf(std::vector<double> seconds) {
  if (seconds.empty()) return 0.0;
  std::sort(seconds.begin(), seconds.end());
  const std::size_t mid = seconds.size() / 2;
  return seconds.size() % 2 == 1 ? seconds[mid] : 0.5 * (seconds[mid - 1] + seconds[mid]);
}

template <class Directed>
void BM_ConstructGraphFromDoubleMatrix(benchmark::State& state) {
  constexpr bool directed = std::is_same_v<Directed, boost::bidirectionalS>;
  const vxArray& matrix = randomDoubleEdgeMatrix();
  zkhost::Session& session = graphSession();
  const zkhost::Array option = zkhost::string("directed");
  const zkhost::Array kind = zkhost::logicalScalar(directed);
  SideBySide run(state, kConstructionTarget);
  std::vector<double> oursSeconds;
  std::vector<double> plainSeconds;
  bool agreed = true;

  auto buildOurs = [&](Stopwatch& clock) {
    zkhost::Array graph;  // destroyed after the stopwatch has stopped
    clock.measure([&] { graph = session.construct("Graph", {option, kind, &matrix}); });
    oursSeconds.push_back(clock.seconds());
    agreed = agreed && zkhost::toDouble(session.get(graph, "VertexCount")) == kVertexCount &&
             zkhost::toDouble(session.get(graph, "EdgeCount")) == kEdgeCount;
  };
  auto buildPlain = [&](Stopwatch& clock) {
    PlainGraph<Directed> graph;
    clock.measure([&] { addPlainGraph(graph, matrix); });
    plainSeconds.push_back(clock.seconds());
    agreed = agreed && boost::num_vertices(graph) == kVertexCount &&
             boost::num_edges(graph) == kEdgeCount;
  };
  run.warmUp(buildOurs, buildPlain);
  oursSeconds.clear();
  plainSeconds.clear();
  for (auto _ : state) run.iteration(buildOurs, buildPlain);
  if (!agreed) state.SkipWithError("the two builds differ in their vertex or edge count");
  run.report();
  const double oursMedian = medianOf(oursSeconds);
  const double plainMedian = medianOf(plainSeconds);
  state.counters["ours_median_ms"] = 1e3 * oursMedian;
  state.counters["plain_median_ms"] = 1e3 * plainMedian;
  if (plainMedian > 0.0) state.counters["median_ratio"] = oursMedian / plainMedian;
}

BENCHMARK_TEMPLATE(BM_ConstructGraphFromDoubleMatrix, boost::bidirectionalS)
    ->Name("Construct/Directed")
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_ConstructGraphFromDoubleMatrix, boost::undirectedS)
    ->Name("Construct/Undirected")
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zkbench
