// gphDFSListener<G>: the listener of a depth-first visit over a graph of storage type G; it owns
// the visit's callback visitor. The factories below are the entries of the traversal
// registries for the depth-first visitor, one per graph type.
#pragma once

#include <string>

#include "graph/graph_types.hpp"
#include "traversal/dfs_callback_visitor.hpp"
#include "traversal/traversal_registry.hpp"

template <class G>
class gphDFSListener : public gphListenerBase {
 public:
  explicit gphDFSListener(const DFSCallbackVisitor<G>& visitor) : visitor_(visitor) {}
  // "DirectedDFSListener" or "UndirectedDFSListener".
  std::string typeName() const override;
  const DFSCallbackVisitor<G>& callbackVisitor() const noexcept { return visitor_; }

 private:
  DFSCallbackVisitor<G> visitor_;
};

// A new listener whose callback visitor holds the graph, the visitor's callback slots, the
// visit order and recordOrder; null for a graph of another storage type.
template <class G>
gphListenerBase* makeDFSListener(gphGraphBase* graph, gphVisitorBase* visitor,
                                 VertexIdList* visitOrder, unsigned recordOrder);
// A traversal function that runs the listener's search; a listener of another type raises
// InternalBadListenerType.
template <class G>
TraversalFunction makeDFSTraversalFunction(gphListenerBase* listener);

#define ZK_DFS_LISTENER_EXTERN(G)                                                     \
  extern template class gphDFSListener<G>;                                            \
  extern template gphListenerBase* makeDFSListener<G>(gphGraphBase*, gphVisitorBase*, \
                                                      VertexIdList*, unsigned);       \
  extern template TraversalFunction makeDFSTraversalFunction<G>(gphListenerBase*);    \
  extern template void runDepthFirstTraversal<G>(const DFSCallbackVisitor<G>&, G&, unsigned);
ZK_DFS_LISTENER_EXTERN(DirectedGraph)
ZK_DFS_LISTENER_EXTERN(UndirectedGraph)
#undef ZK_DFS_LISTENER_EXTERN
