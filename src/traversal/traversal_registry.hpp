// The traversal registries: a visit is put together at run time from the visitor's type and the
// graph's type. A traversal listener (the object that carries the search's visitor) comes from
// a factory of the listener registry, a traversal function (the callable that runs the search)
// from a factory of the traversal-function registry; both are keyed by (visitor type name,
// graph type name) and made on first use for the life of the process.
#pragma once

#include <map>
#include <string>
#include <utility>

#include <boost/function.hpp>

#include "graph/graph_base.hpp"
#include "graph/graph_types.hpp"

class gphVisitorBase;

// The object a traversal function runs its search with; it lives for one visit.
class gphListenerBase {
 public:
  gphListenerBase() = default;
  virtual ~gphListenerBase();
  virtual std::string typeName() const = 0;

  gphListenerBase(const gphListenerBase&) = delete;
  gphListenerBase& operator=(const gphListenerBase&) = delete;
};

// (visitor type name, graph type name), compared byte by byte, the visitor's first.
using TraversalRegistryKey = std::pair<std::string, std::string>;

// A new listener (the caller owns it) or null; the visit order may be null.
using ListenerFactory = gphListenerBase* (*)(gphGraphBase* graph, gphVisitorBase* visitor,
                                             VertexIdList* visitOrder, unsigned recordOrder);
// A traversal function over a listener that it refers to without owning it.
using TraversalFunctionFactory = boost::function<TraversalFunction(gphListenerBase* listener)>;

using ListenerRegistry = std::map<TraversalRegistryKey, ListenerFactory>;
using TraversalFunctionRegistry = std::map<TraversalRegistryKey, TraversalFunctionFactory>;

// The registries, made and filled on first use and never freed.
ListenerRegistry& listenerRegistry();
TraversalFunctionRegistry& traversalFunctionRegistry();

// The entries of the depth-first visitor, one per graph type; each replaces what its key held.
void registerListenerFactories(ListenerRegistry& registry);
void registerTraversalFunctions(TraversalFunctionRegistry& registry);

// A new listener for the pair, owned by the caller. No factory raises InternalNoFactoryFcn(
// "traversal listener constructor", graph type, visitor type); a factory that makes nothing
// InternalEmptyProduct2("traversal listener", graph type, visitor type).
gphListenerBase* makeTraversalListener(gphGraphBase& graph, gphVisitorBase& visitor,
                                       VertexIdList* visitOrder, unsigned recordOrder);
// The traversal function for the pair over the listener. The same errors with "traversal
// function constructor" and "traversal function".
TraversalFunction makeTraversalFunction(gphGraphBase& graph, gphVisitorBase& visitor,
                                        gphListenerBase* listener);
