// DFSVisitor.visit beside plain Boost, in one run:
//
//  - Visit/Default: a visit of the random 1,000,000-vertex / 4,000,000-edge graph with a new
//    default visitor (DiscoverVertex values recorded, no callback), through the visit handler
//    with one output, beside depth_first_search on the same storage with a vector colour map
//    indexed by vertex ID and a visitor that appends each discovered vertex's value to a vector.
//  - Visit/Callback: a visit of a 100,000-vertex / 400,000-edge graph with a host callback on
//    DiscoverVertex, beside depth_first_search whose discover_vertex calls the same host
//    function through "feval" with inputs made once. Both sides pay the host's call; the
//    difference per callback is the library's own share (the Vertex and Graph objects made for
//    each call, the answer assigned into the results).
//
// The library's classes are registered in this process as the host would, so that the handler
// gets a real Graph host object (whose handle borrows the fixture's graph) and callbacks get
// real Vertex and Graph objects. Both sides run once before timing and must agree.
#include <memory>
#include <string>
#include <vector>

#include <boost/graph/depth_first_search.hpp>
#include <boost/property_map/property_map.hpp>

#include <benchmark/benchmark.h>

#include "classes/dfs_visitor_handlers.hpp"
#include "edge_matrices.hpp"
#include "fixture_slot.hpp"
#include "graph/graph.hpp"
#include "graph/graph_handle.hpp"
#include "graph/vertex_id_table.hpp"
#include "interp/interp_host.hpp"
#include "interp/z_interpreter.hpp"
#include "side_by_side.hpp"
#include "traversal/callback_objects.hpp"
#include "vx/vx_host.hpp"
#include "zdyn/zdyn_host.hpp"

extern "C" void ZLInitialize_libzkzdyn_boost_graph();

namespace zkbench {
namespace {

constexpr double kVisitTarget = 1.5;
constexpr const char* kNoopCallback = "zkbench.dfs.answerOne";

void defineLibraryClasses() {
  static const bool defined = [] {
    ZLInitialize_libzkzdyn_boost_graph();
    DYNPackage* package = DYNPackage::getPackage(DYNNameID("zelkor.internal.container.graph"));
    for (DYNClass* cls : zdynPackageClasses(package)) zdynDefineClass(cls);
    return true;
  }();
  static_cast<void>(defined);
}

using ColourVector = std::vector<boost::default_color_type>;
using Values = std::vector<double>;

template <class G>
auto colourMapById(ColourVector& colours, const G& g) {
  return boost::make_iterator_property_map(colours.begin(), boost::get(&VertexPropData::id, g));
}

// Appends the value of each discovered vertex; held by pointer, as searches copy visitors.
class AppendDiscoveredValue : public boost::default_dfs_visitor {
 public:
  explicit AppendDiscoveredValue(Values& values) : values_(&values) {}
  template <class G>
  void discover_vertex(VertexDescriptor v, const G& g) const {
    values_->push_back(g[v].value);
  }

 private:
  Values* values_;
};

// Calls the host function through feval at each discovered vertex, with inputs made once.
class CallAtDiscovery : public boost::default_dfs_visitor {
 public:
  explicit CallAtDiscovery(vxArray** inputs) : inputs_(inputs) {}
  template <class G>
  void discover_vertex(VertexDescriptor, const G&) const {
    vxArray* answer = nullptr;
    inCallFcn(1, &answer, 3, inputs_, "feval");
    vxDestroyArray(answer);
  }

 private:
  vxArray** inputs_;
};

template <class G, class Visitor>
void plainSearch(const G& g, VertexDescriptor start, const Visitor& visitor) {
  ColourVector colours(vertexTableOf(g).size(), boost::white_color);
  boost::depth_first_search(g, visitor, colourMapById(colours, g), start);
}

// A graph, a Graph host object over it (borrowed by its handle) and whether the sides agreed.
template <class G>
struct VisitFixture {
  gphGraph<G> graph;
  matrix::unique_ptr graphObject;
  bool agreed = false;
};

template <class G>
matrix::unique_ptr borrowingGraphObject(gphGraph<G>& graph) {
  auto handle = std::make_unique<gphGraphHandle>();
  handle->reset(&graph, true);
  return createHostObjectByClassName(kGraphClassName, std::move(handle));
}

// visit(graph, 0) with one output; answers the struct.
matrix::unique_ptr visitOnce(gphDFSVisitorOfIds& visitor, const vxArray* graphObject) {
  matrix::unique_ptr start(vxCreateNumericMatrix(1, 1, vxUINT32_CLASS, vxREAL));
  const DYNValue in[] = {DYNValue::fromArray(graphObject), DYNValue::fromArray(start.get())};
  DYNValue out[1];
  DFSVisitor_visit(&visitor, 1, out, 2, in);
  return matrix::unique_ptr(out[0].array());
}

Values valuesOf(const vxArray* results) {
  const vxArray* field = results->get_struct_field_by_number(0, 0);
  const auto* data = static_cast<const double*>(vxGetData(field));
  return Values(data, data + vxGetNumberOfElements(field));
}

template <class G>
VisitFixture<G>& defaultVisitFixture() {
  const std::string key = std::string("visit ") + gphGraph<G>::graphKindName();
  return fixtureFor<VisitFixture<G>>(key, [] {
    defineLibraryClasses();
    auto fixture = std::make_unique<VisitFixture<G>>();
    fixture->graph.addEdgeVector(&randomEdgeMatrix(), nullptr, nullptr, nullptr, nullptr);
    fixture->graphObject = borrowingGraphObject(fixture->graph);
    gphDFSVisitorOfIds visitor;
    const Values ours = valuesOf(visitOnce(visitor, fixture->graphObject.get()).get());
    Values plain;
    plainSearch(fixture->graph.adjacencyList(), fixture->graph.lookupVertex(0),
                AppendDiscoveredValue(plain));
    fixture->agreed = ours == plain && plain.size() == kVertexCount;
    return fixture;
  });
}

template <class G>
void BM_VisitDefault(benchmark::State& state) {
  VisitFixture<G>& fixture = defaultVisitFixture<G>();
  if (!fixture.agreed) {
    state.SkipWithError("visit and depth_first_search record different values");
    return;
  }
  const G& g = fixture.graph.adjacencyList();
  const VertexDescriptor start = fixture.graph.lookupVertex(0);
  SideBySide run(state, kVisitTarget);
  for (auto _ : state) {
    run.iteration(
        [&](Stopwatch& clock) {
          gphDFSVisitorOfIds visitor;
          matrix::unique_ptr results;
          clock.measure([&] { results = visitOnce(visitor, fixture.graphObject.get()); });
          benchmark::DoNotOptimize(results.get());
        },
        [&](Stopwatch& clock) {
          Values values;
          clock.measure([&] { plainSearch(g, start, AppendDiscoveredValue(values)); });
          benchmark::DoNotOptimize(values.data());
        });
  }
  run.report();
}

// --- Callbacks -----------------------------------------------------------------------------------

constexpr unsigned kCallbackVertices = 100'000;

struct CallbackFixture {
  VisitFixture<DirectedGraph> visit;
  interp::FunctionRegistration noop;
  matrix::unique_ptr callbackStruct;
};

CallbackFixture& callbackFixture() {
  return fixtureFor<CallbackFixture>("visit callback", [] {
    defineLibraryClasses();
    auto fixture = std::make_unique<CallbackFixture>();
    // Answers a 1-by-1 double, as a script callback that returns one number does.
    fixture->noop = interp::registerFunction(
        kNoopCallback,
        [](int, vxArray** plhs, int, vxArray* const*) { plhs[0] = vxCreateDoubleScalar(1.0); });
    const matrix::unique_ptr edges =
        makeEdgeMatrix({EdgeShape::Random, 20261233, kCallbackVertices, 4 * kCallbackVertices});
    fixture->visit.graph.addEdgeVector(edges.get(), nullptr, nullptr, nullptr, nullptr);
    fixture->visit.graphObject = borrowingGraphObject(fixture->visit.graph);
    const char* fields[] = {"event", "state", "callback"};
    fixture->callbackStruct.reset(vxCreateStructMatrix(1, 1, 3, fields));
    vxSetField(fixture->callbackStruct.get(), 0, "event", vxCreateString("DiscoverVertex"));
    vxSetField(fixture->callbackStruct.get(), 0, "callback", vxCreateFunctionHandle(kNoopCallback));
    gphDFSVisitorOfIds visitor;
    const DYNValue in[] = {DYNValue::fromArray(fixture->callbackStruct.get())};
    DFSVisitor_construct(&visitor, 1, in);
    const Values ours = valuesOf(visitOnce(visitor, fixture->visit.graphObject.get()).get());
    fixture->visit.agreed = ours == Values(kCallbackVertices, 1.0);
    return fixture;
  });
}

void BM_VisitCallback(benchmark::State& state) {
  CallbackFixture& fixture = callbackFixture();
  if (!fixture.visit.agreed) {
    state.SkipWithError("the callback did not answer once per vertex");
    return;
  }
  const DirectedGraph& g = fixture.visit.graph.adjacencyList();
  const VertexDescriptor start = fixture.visit.graph.lookupVertex(0);
  // The plain side's inputs: the callback and two 1-by-1 arrays standing for the objects.
  matrix::unique_ptr function(vxCreateFunctionHandle(kNoopCallback));
  matrix::unique_ptr vertexStandIn(vxCreateDoubleScalar(0));
  matrix::unique_ptr graphStandIn(vxCreateDoubleScalar(0));
  vxArray* plainInputs[] = {function.get(), vertexStandIn.get(), graphStandIn.get()};
  const DYNValue in[] = {DYNValue::fromArray(fixture.callbackStruct.get())};
  SideBySide run(state);
  double oursSeconds = 0;
  double plainSeconds = 0;
  for (auto _ : state) {
    run.iteration(
        [&](Stopwatch& clock) {
          gphDFSVisitorOfIds visitor;
          DFSVisitor_construct(&visitor, 1, in);
          matrix::unique_ptr results;
          clock.measure([&] { results = visitOnce(visitor, fixture.visit.graphObject.get()); });
          oursSeconds += clock.seconds();
        },
        [&](Stopwatch& clock) {
          clock.measure([&] { plainSearch(g, start, CallAtDiscovery(plainInputs)); });
          plainSeconds += clock.seconds();
        });
  }
  run.report();
  const double calls = static_cast<double>(state.iterations()) * kCallbackVertices;
  state.counters["us_per_callback"] = 1e6 * oursSeconds / calls;
  state.counters["plain_us_per_call"] = 1e6 * plainSeconds / calls;
  state.counters["library_us_per_callback"] = 1e6 * (oursSeconds - plainSeconds) / calls;
  state.counters["library_share"] = (oursSeconds - plainSeconds) / oursSeconds;
}

BENCHMARK_TEMPLATE(BM_VisitDefault, DirectedGraph)
    ->Name("Visit/Default/Directed")
    ->UseManualTime()
    ->Iterations(6)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_VisitDefault, UndirectedGraph)
    ->Name("Visit/Default/Undirected")
    ->UseManualTime()
    ->Iterations(6)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VisitCallback)
    ->Name("Visit/Callback/DiscoverVertex")
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zkbench
