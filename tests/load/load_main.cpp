// zk_load: a script-sized workload, run on demand (not by the suite), in a Release build and
// under the sanitizers:
//   1. a Graph constructed from a 1,000,000-vertex / 4,000,000-edge double matrix;
//   2. 100,000 removals and additions of vertices and edges, mixed;
//   3. the graph saved (SerializedGraph) and loaded into a new Graph;
//   4. the transitive closure of a 3,000-vertex / 12,000-edge graph;
//   5. 10,000 visits with a callback over 1,000-vertex graphs.
// It reports the time of each phase and the peak memory, beside a plain Boost program holding
// the same graph (same storage type and records, the same removals and additions), run in a
// child process so that each side's peak is its own, and checks at the end that no host array
// or object is left.
//
//   zk_load [--scale F]   F < 1 shrinks every size (for a quick run under the sanitizers)
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <boost/graph/adjacency_list.hpp>
#include <boost/shared_ptr.hpp>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "interp/interp_host.hpp"
#include "vx/vx_host.hpp"
#include "zdyn/zdyn_host.hpp"
#include "zkhost/zkhost.hpp"

namespace {

using zkhost::Array;

struct Sizes {
  unsigned vertices = 1'000'000;
  std::size_t edges = 4'000'000;
  std::size_t changes = 100'000;
  unsigned closureVertices = 3'000;
  std::size_t closureEdges = 12'000;
  std::size_t visits = 10'000;
  unsigned visitVertices = 1'000;
};

Sizes scaled(double f) {
  Sizes s;
  auto sc = [f](auto v) { return static_cast<decltype(v)>(v * f < 1 ? 1 : v * f); };
  s.vertices = sc(s.vertices);
  s.edges = sc(s.edges);
  s.changes = sc(s.changes);
  s.closureVertices = sc(s.closureVertices);
  s.closureEdges = sc(s.closureEdges);
  s.visits = sc(s.visits);
  s.visitVertices = sc(s.visitVertices);
  return s;
}

double seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

double peakMiB() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;
}

// The (source, target) pairs of a random graph in which every ID below n appears.
std::vector<std::pair<unsigned, unsigned>> randomPairs(unsigned n, std::size_t m,
                                                       std::uint64_t seed) {
  std::mt19937_64 rng(seed);
  std::vector<std::pair<unsigned, unsigned>> pairs(m);
  for (std::size_t k = 0; k < m; ++k) {
    const unsigned a = k < n ? static_cast<unsigned>(k) : static_cast<unsigned>(rng() % n);
    pairs[k] = {a, static_cast<unsigned>(rng() % n)};
  }
  return pairs;
}

// An N-by-2 double matrix of the pairs, as a script builds it.
Array doubleEdgeMatrix(const std::vector<std::pair<unsigned, unsigned>>& pairs) {
  Array m(vxCreateDoubleMatrix(pairs.size(), 2, vxREAL));
  double* d = static_cast<double*>(vxGetData(m.get()));
  for (std::size_t k = 0; k < pairs.size(); ++k) {
    d[k] = pairs[k].first;
    d[k + pairs.size()] = pairs[k].second;
  }
  return m;
}

// The changes of phase 2: (remove vertex, or add a vertex with an edge to an existing one).
struct Change {
  bool remove;
  std::size_t pick;  // index into the live IDs
};
std::vector<Change> changes(std::size_t count, std::uint64_t seed) {
  std::mt19937_64 rng(seed);
  std::vector<Change> c(count);
  for (Change& x : c) x = {rng() % 2 == 0, static_cast<std::size_t>(rng())};
  return c;
}

// The mixed changes both sides make, in the same order: removing a live vertex, or adding a
// vertex joined by an edge to a live one. `remove(id)` removes vertex id; `addJoinedTo(id)`
// adds a vertex with an edge to vertex id and answers the new vertex's ID. IDs 0 to
// vertexCount - 1 are live at the start.
template <class Remove, class AddJoinedTo>
void applyChanges(unsigned vertexCount, std::size_t count, Remove remove, AddJoinedTo addJoinedTo) {
  std::vector<unsigned> live(vertexCount);
  for (unsigned k = 0; k < vertexCount; ++k) live[k] = k;
  for (const Change& c : changes(count, 2)) {
    const std::size_t i = c.pick % live.size();
    if (c.remove && live.size() > 1) {
      remove(live[i]);
      live[i] = live.back();
      live.pop_back();
    } else {
      live.push_back(addJoinedTo(live[i]));
    }
  }
}

// --- The plain side -----------------------------------------------------------------------

struct PlainVertex {
  boost::shared_ptr<vxArray> data;
  double value = 0;
  unsigned id = 0;
};
struct PlainEdge {
  boost::shared_ptr<vxArray> data;
  double value = 0;
};
using PlainGraph = boost::adjacency_list<boost::listS, boost::listS, boost::bidirectionalS,
                                         PlainVertex, PlainEdge, boost::no_property, boost::listS>;

void plainSide(const Sizes& s) {
  const auto pairs = randomPairs(s.vertices, s.edges, 1);
  auto t = std::chrono::steady_clock::now();
  PlainGraph g;
  std::vector<PlainGraph::vertex_descriptor> table;
  table.reserve(s.vertices);
  for (unsigned k = 0; k < s.vertices; ++k) {
    auto v = boost::add_vertex(g);
    g[v].id = k;
    table.push_back(v);
  }
  for (const auto& p : pairs) boost::add_edge(table[p.first], table[p.second], g);
  const double build = seconds(t);
  t = std::chrono::steady_clock::now();
  applyChanges(
      s.vertices, s.changes,
      [&](unsigned id) {
        boost::clear_vertex(table[id], g);
        boost::remove_vertex(table[id], g);
        table[id] = nullptr;
      },
      [&](unsigned id) {
        auto v = boost::add_vertex(g);
        g[v].id = static_cast<unsigned>(table.size());
        table.push_back(v);
        boost::add_edge(v, table[id], g);
        return g[v].id;
      });
  const double mixed = seconds(t);
  std::printf(
      "plain Boost: build %.2f s, %zu changes %.2f s, %zu vertices %zu edges, peak %.0f MiB\n",
      build, s.changes, mixed, boost::num_vertices(g), boost::num_edges(g), peakMiB());
}

// --- Our side -----------------------------------------------------------------------------

void ourSide(const Sizes& s) {
  zkhost::Session session(ZK_PLUGIN_PATH);
  const std::size_t arraysAtStart = vxLiveArrayCount();
  const std::size_t objectsAtStart = zdynLiveObjectCount();
  {
    const auto pairs = randomPairs(s.vertices, s.edges, 1);
    Array matrix = doubleEdgeMatrix(pairs);
    auto t = std::chrono::steady_clock::now();
    Array g = session.construct("Graph",
                                {zkhost::string("directed"), zkhost::logicalScalar(true), matrix});
    const double build = seconds(t);
    matrix.reset();

    t = std::chrono::steady_clock::now();
    applyChanges(
        s.vertices, s.changes,
        [&](unsigned id) { session.call(g, "removeVertex", 0, {zkhost::uint32Scalar(id)}); },
        [&](unsigned id) {
          Array added = std::move(session.call(g, "addVertex", 1).front());
          session.call(g, "addEdge", 1, {added, zkhost::uint32Scalar(id)});
          return static_cast<unsigned>(zkhost::toDouble(added));
        });
    const double mixed = seconds(t);

    t = std::chrono::steady_clock::now();
    Array saved = session.get(g, "SerializedGraph");
    const double save = seconds(t);
    t = std::chrono::steady_clock::now();
    Array copy = session.construct("Graph");
    session.set(copy, "SerializedGraph", saved);
    const double load = seconds(t);
    const double n = zkhost::toDouble(session.get(g, "VertexCount"));
    const double e = zkhost::toDouble(session.get(g, "EdgeCount"));
    if (zkhost::toDouble(session.get(copy, "VertexCount")) != n ||
        zkhost::toDouble(session.get(copy, "EdgeCount")) != e) {
      std::fprintf(stderr, "the loaded graph differs from the saved one\n");
      std::exit(1);
    }
    std::printf(
        "ours:        build %.2f s, %zu changes %.2f s, %.0f vertices %.0f edges, save %.2f s, "
        "load %.2f s\n",
        build, s.changes, mixed, n, e, save, load);
    saved.reset();
    copy.reset();
    g.reset();
    std::printf("             peak %.0f MiB (graph, its saved form and the loaded copy at once)\n",
                peakMiB());

    t = std::chrono::steady_clock::now();
    Array cg = session.construct(
        "Graph", {zkhost::string("directed"), zkhost::logicalScalar(true),
                  doubleEdgeMatrix(randomPairs(s.closureVertices, s.closureEdges, 3))});
    Array closure = std::move(session.call(cg, "transitiveClosure", 1).front());
    std::printf("closure of %u / %zu: %.0f edges, %.2f s\n", s.closureVertices, s.closureEdges,
                zkhost::toDouble(session.get(closure, "EdgeCount")), seconds(t));
    closure.reset();
    cg.reset();

    std::size_t callbacks = 0;
    interp::FunctionRegistration counting = interp::registerFunction(
        "zkload.onDiscover", [&](int, vxArray** plhs, int, vxArray* const* prhs) {
          ++callbacks;
          // Reads the vertex's ID through its object, as a script would.
          Array id = session.get(prhs[0], "ID");
          plhs[0] = vxCreateDoubleScalar(zkhost::toDouble(id));
        });
    Array vg = session.construct(
        "Graph", {zkhost::string("directed"), zkhost::logicalScalar(true),
                  doubleEdgeMatrix(randomPairs(s.visitVertices, 3 * s.visitVertices, 4))});
    Array records =
        zkhost::structScalar({{"event", zkhost::string("DiscoverVertex")},
                              {"state", nullptr},
                              {"callback", zkhost::functionHandle("zkload.onDiscover")}});
    t = std::chrono::steady_clock::now();
    for (std::size_t k = 0; k < s.visits; ++k) {
      // A new visitor per visit: the records of one visitor grow with every visit.
      Array visitor = session.construct("DFSVisitor", {records});
      session.call(visitor, "visit", 1,
                   {vg, zkhost::uint32Scalar(static_cast<unsigned>(k % s.visitVertices))});
    }
    std::printf("%zu visits over %u vertices: %zu callbacks, %.2f s\n", s.visits, s.visitVertices,
                callbacks, seconds(t));
  }
  std::printf("ours:        peak %.0f MiB over the whole run\n", peakMiB());
  if (vxLiveArrayCount() != arraysAtStart || zdynLiveObjectCount() != objectsAtStart) {
    std::fprintf(stderr, "leaked: %zu host arrays, %zu host objects\n",
                 vxLiveArrayCount() - arraysAtStart, zdynLiveObjectCount() - objectsAtStart);
    std::exit(1);
  }
  std::printf("no host array or object left\n");
}

int inChild(void (*side)(const Sizes&), const Sizes& s) {
  std::fflush(stdout);
  const pid_t pid = ::fork();
  if (pid == 0) {
    side(s);
    std::fflush(stdout);
    std::_Exit(0);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

int main(int argc, char** argv) {
  double scale = 1.0;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--scale") == 0 && i + 1 < argc) {
      scale = std::strtod(argv[++i], nullptr);
    } else {
      std::fprintf(stderr, "usage: zk_load [--scale F]\n");
      return 2;
    }
  }
  const Sizes s = scaled(scale);
  const int plain = inChild(&plainSide, s);
  const int ours = inChild(&ourSide, s);
  return plain == 0 && ours == 0 ? 0 : 1;
}
