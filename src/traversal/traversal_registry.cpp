/*
 * Turns a graph and a visitor into the two run-time parts of a visit: a listener and the function
 * that searches with it. Both makers look up the pair of type names in a registry that fills
 * itself on first use, call the factory found and refuse an empty product. The listener has to be
 * made first and kept until the function is done, since the function refers to it without owning
 * it.
 */
#include "traversal/traversal_registry.hpp"

#include "errors/graph_errors.hpp"
#include "traversal/visitor_base.hpp"

using namespace ZELKOR::graphs;

gphListenerBase::~gphListenerBase() = default;

// The process's registries. Calls come in one at a time on the host's thread, so the first use
// needs no lock.
ListenerRegistry& listenerRegistry() {
  static ListenerRegistry* registry = nullptr;
  if (registry == nullptr) {
    registry = new ListenerRegistry();
    registerListenerFactories(*registry);
  }
  return *registry;
}

TraversalFunctionRegistry& traversalFunctionRegistry() {
  static TraversalFunctionRegistry* registry = nullptr;
  if (registry == nullptr) {
    registry = new TraversalFunctionRegistry();
    registerTraversalFunctions(*registry);
  }
  return *registry;
}

// The messages name the graph type before the visitor type; the keys the other way round.
gphListenerBase* makeTraversalListener(gphGraphBase& graph, gphVisitorBase& visitor,
                                       VertexIdList* visitOrder, unsigned recordOrder) {
  const ListenerRegistry& registry = listenerRegistry();
  const std::string graphType = graph.typeName();
  const std::string visitorType = visitor.typeName();
  const auto entry = registry.find({visitorType, graphType});
  // An entry holding a null pointer is treated like a missing one, since calling it would be
  // undefined.
  if (entry == registry.end() || entry->second == nullptr) {
    raiseInternalNoFactoryFcn(
        InternalNoFactoryFcn("traversal listener constructor", graphType, visitorType));
  }
  gphListenerBase* listener = entry->second(&graph, &visitor, visitOrder, recordOrder);
  if (listener == nullptr) {
    raiseInternalEmptyProduct2(InternalEmptyProduct2("traversal listener", graphType, visitorType));
  }
  return listener;
}

TraversalFunction makeTraversalFunction(gphGraphBase& graph, gphVisitorBase& visitor,
                                        gphListenerBase* listener) {
  const TraversalFunctionRegistry& registry = traversalFunctionRegistry();
  const std::string graphType = graph.typeName();
  const std::string visitorType = visitor.typeName();
  const auto entry = registry.find({visitorType, graphType});
  // A missing key becomes an empty function, so the single test below covers both a missing entry
  // and an empty one.
  const TraversalFunctionFactory factory =
      entry == registry.end() ? TraversalFunctionFactory() : entry->second;
  if (factory.empty()) {
    raiseInternalNoFactoryFcn(
        InternalNoFactoryFcn("traversal function constructor", graphType, visitorType));
  }
  TraversalFunction traversal = factory(listener);
  // Calling an empty function would throw boost::bad_function_call; testing here names the pair
  // before any search starts.
  if (traversal.empty()) {
    raiseInternalEmptyProduct2(InternalEmptyProduct2("traversal function", graphType, visitorType));
  }
  return traversal;
}
