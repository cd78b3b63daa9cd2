// The depth-first visit of both graph types: the callback visitor's events, the record updates,
// the search itself, the listeners and the traversal functions, and the registry entries that
// offer them.
#include <memory>
#include <string>
#include <vector>

#include <boost/property_map/property_map.hpp>

#include "errors/graph_errors.hpp"
#include "graph/graph_edge.hpp"
#include "graph/graph_handle.hpp"
#include "graph/graph_vertex.hpp"
#include "graph/graph_walk.hpp"
#include "graph/part_factories.hpp"
#include "graph/vertex_id_table.hpp"
#include "traversal/callback_objects.hpp"
#include "traversal/dfs_listener.hpp"

// --- Events ------------------------------------------------------------------------------------

template <class G>
template <DfsEvent E>
void DFSCallbackVisitor<G>::onVertex(Vertex v) {
  if (zelkor_visitor* record = recordOf(E)) invokeVertexCallback(*record, v, *graph_);
  // The order follows the record update, so a failing callback leaves its vertex unlisted.
  constexpr bool discovery = E == DfsEvent::DiscoverVertex;
  if constexpr (discovery || E == DfsEvent::FinishVertex) {
    if (visitOrder_ != nullptr && recordOrder_ == (discovery ? 0u : 1u)) {
      visitOrder_->push_back(graph_->adjacencyList()[v].id);
    }
  }
}

template <class G>
template <DfsEvent E>
void DFSCallbackVisitor<G>::onEdge(Edge e) {
  if (zelkor_visitor* record = recordOf(E)) invokeEdgeCallback(*record, e, *graph_);
}

// --- Record updates ----------------------------------------------------------------------------

namespace {

// A Graph object for a callback. Its handle owns a graph object of its own over a share of the
// traversed storage, so a callback may keep it and use it after the traversed Graph object is
// gone: the storage lives while any graph object or part refers to it.
template <class G>
OwnedArray graphObjectFor(const gphGraph<G>& graph) {
  auto handle = std::make_unique<gphGraphHandle>();
  handle->reset(new gphGraph<G>(graph.storage()), false);
  return createHostObjectByClassName(kGraphClassName, std::move(handle));
}

// Calls the record's callback with (part object, graph object[, kept state]) and keeps its
// answers. With a kept state the callback must answer a new state as its second output, else
// MissingCallbackState(event name) is raised with the state and the results unchanged.
void callRecordCallback(zelkor_visitor& record, OwnedArray partObject, OwnedArray graphObject) {
  const bool keepsState = record.hasState();
  vxArray* inputs[] = {record.callback.get(), partObject.get(), graphObject.get(),
                       record.state.get()};
  vxArray* outputs[] = {nullptr, nullptr};
  const int inputCount = keepsState ? 4 : 3;
  const int outputCount = keepsState ? 2 : 1;
  callFeval(outputCount, outputs, inputCount, inputs);
  OwnedArray answer(outputs[0]);
  OwnedArray newState(outputs[1]);
  // The objects are the host's now; a callback that kept one keeps it alive.
  partObject.reset();
  graphObject.reset();
  if (keepsState) {
    if (!newState) {
      ZELKOR::graphs::raiseMissingCallbackState(
          ZELKOR::graphs::MissingCallbackState(record.eventName));
    }
    record.replaceState(std::move(newState));
  }
  record.recordAnswer(std::move(answer));
}

}  // namespace

template <class G>
void invokeVertexCallback(zelkor_visitor& record, VertexDescriptor v, gphGraph<G>& graph) {
  record.countEvent();
  if (!record.hasCallback()) {
    record.recordValue(graph.adjacencyList()[v].value);
    return;
  }
  OwnedArray vertexObject = createHostObjectByClassName(
      kVertexClassName, std::unique_ptr<gphVertexBase>(new gphVertex<G>(graph.storage(), v)));
  callRecordCallback(record, std::move(vertexObject), graphObjectFor(graph));
}

// With a callback, the Edge object stands for the edge that the edge's ends name: the oldest of
// parallel edges.
template <class G>
void invokeEdgeCallback(zelkor_visitor& record,
                        const typename boost::graph_traits<G>::edge_descriptor& e,
                        gphGraph<G>& graph) {
  record.countEvent();
  const G& g = graph.adjacencyList();
  if (!record.hasCallback()) {
    record.recordValue(g[e].value);
    return;
  }
  OwnedArray edgeObject = createHostObjectByClassName(
      kEdgeClassName, std::unique_ptr<gphEdgeBase>(
                          makeEdgePart(graph.storage(), boost::source(e, g), boost::target(e, g))));
  callRecordCallback(record, std::move(edgeObject), graphObjectFor(graph));
}

// --- The search --------------------------------------------------------------------------------

template <class G>
void runDepthFirstTraversal(const DFSCallbackVisitor<G>& visitor, G& storage, unsigned startId) {
  if (boost::num_vertices(storage) == 0) return;
  const VertexDescriptor start = visitor.graph().lookupVertex(startId);
  // Callbacks run while the search holds iterators into the vertex and edge lists.
  const GraphWalk walk(graphPropertyOf(storage));
  // Indexed by vertex ID, one colour per table entry: IDs have gaps after removals.
  std::vector<boost::default_color_type> colours(vertexTableOf(storage).size(), boost::white_color);
  boost::depth_first_search(
      storage, visitor,
      boost::make_iterator_property_map(colours.begin(), boost::get(&VertexPropData::id, storage)),
      start);
}

// --- Listeners and traversal functions ---------------------------------------------------------

template <class G>
std::string gphDFSListener<G>::typeName() const {
  return std::string(gphGraph<G>::graphKindName()) + "DFSListener";
}

namespace {

// The stored function of a depth-first traversal; the listener is not owned.
template <class G>
class DFSTraverse {
 public:
  explicit DFSTraverse(gphDFSListener<G>* listener) noexcept : listener_(listener) {}
  void operator()(gphGraphBase* graph, unsigned startId) const {
    auto* typed = dynamic_cast<gphGraph<G>*>(graph);
    if (typed == nullptr) {
      ZELKOR::graphs::raiseInternalBadListenerType(ZELKOR::graphs::InternalBadListenerType());
    }
    const DFSCallbackVisitor<G>& visitor = listener_->callbackVisitor();
    // The search runs over the graph it is applied to.
    runDepthFirstTraversal(DFSCallbackVisitor<G>(typed, visitor.callbackSlots(),
                                                 visitor.visitOrder(), visitor.recordOrder()),
                           typed->adjacencyList(), startId);
  }

 private:
  gphDFSListener<G>* listener_;
};

}  // namespace

template <class G>
gphListenerBase* makeDFSListener(gphGraphBase* graph, gphVisitorBase* visitor,
                                 VertexIdList* visitOrder, unsigned recordOrder) {
  auto* typed = dynamic_cast<gphGraph<G>*>(graph);
  if (typed == nullptr || visitor == nullptr) return nullptr;
  return new gphDFSListener<G>(
      DFSCallbackVisitor<G>(typed, visitor->callbackSlots(), visitOrder, recordOrder));
}

template <class G>
TraversalFunction makeDFSTraversalFunction(gphListenerBase* listener) {
  auto* typed = dynamic_cast<gphDFSListener<G>*>(listener);
  if (typed == nullptr) {
    ZELKOR::graphs::raiseInternalBadListenerType(ZELKOR::graphs::InternalBadListenerType());
  }
  return TraversalFunction(DFSTraverse<G>(typed));
}

// --- Registry entries --------------------------------------------------------------------------

namespace {

template <class G>
TraversalRegistryKey dfsKey() {
  return {dfsVisitorClassName, std::string(gphGraph<G>::graphKindName()) + "Graph"};
}

}  // namespace

void registerListenerFactories(ListenerRegistry& registry) {
  registry[dfsKey<DirectedGraph>()] = &makeDFSListener<DirectedGraph>;
  registry[dfsKey<UndirectedGraph>()] = &makeDFSListener<UndirectedGraph>;
}

void registerTraversalFunctions(TraversalFunctionRegistry& registry) {
  registry[dfsKey<DirectedGraph>()] = &makeDFSTraversalFunction<DirectedGraph>;
  registry[dfsKey<UndirectedGraph>()] = &makeDFSTraversalFunction<UndirectedGraph>;
}

#define ZK_DFS_LISTENER_INSTANCE(G)                                                           \
  template class gphDFSListener<G>;                                                           \
  template gphListenerBase* makeDFSListener<G>(gphGraphBase*, gphVisitorBase*, VertexIdList*, \
                                               unsigned);                                     \
  template TraversalFunction makeDFSTraversalFunction<G>(gphListenerBase*);                   \
  template void runDepthFirstTraversal<G>(const DFSCallbackVisitor<G>&, G&, unsigned);
ZK_DFS_LISTENER_INSTANCE(DirectedGraph)
ZK_DFS_LISTENER_INSTANCE(UndirectedGraph)
#undef ZK_DFS_LISTENER_INSTANCE
