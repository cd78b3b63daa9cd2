// DFSCallbackVisitor<G>: the visitor a depth-first search over a `Graph` runs with when a
// DFSVisitor visits it. Each event of the search updates the record in the event's slot: the
// vertex's or edge's value is recorded, or the record's callback is called in the host with a
// new Vertex or Edge object and a Graph object over the traversed graph, and its answers are
// kept. The visitor also records the visit order.
//
// The search copies its visitor; the records live in the DFSVisitor's slot vector and the
// order in a list, both held by pointer, so every copy writes to the same ones. An event uses
// whatever record its slot holds when it fires.
#pragma once

#include <boost/graph/depth_first_search.hpp>
#include <boost/graph/graph_traits.hpp>

#include "graph/graph.hpp"
#include "traversal/dfs_events.hpp"
#include "traversal/visitor_base.hpp"

template <class G>
class DFSCallbackVisitor : public boost::default_dfs_visitor {
 public:
  using Vertex = VertexDescriptor;
  using Edge = typename boost::graph_traits<G>::edge_descriptor;

  // None of these is owned; slots and visitOrder may be null.
  DFSCallbackVisitor(gphGraph<G>* graph, CallbackSlots* slots, VertexIdList* visitOrder,
                     unsigned recordOrder) noexcept
      : graph_(graph), slots_(slots), visitOrder_(visitOrder), recordOrder_(recordOrder) {}

  gphGraph<G>& graph() const noexcept { return *graph_; }
  CallbackSlots* callbackSlots() const noexcept { return slots_; }
  VertexIdList* visitOrder() const noexcept { return visitOrder_; }
  unsigned recordOrder() const noexcept { return recordOrder_; }

  // One member per event: initialize_vertex(v, g), ..., examine_edge(e, g), ...
#define ZK_DFS_EVENT_MEMBER(Name, Member, Part) \
  void Member(Part x, const G&) { on##Part<DfsEvent::Name>(x); }
  ZK_DFS_EVENTS(ZK_DFS_EVENT_MEMBER)
#undef ZK_DFS_EVENT_MEMBER

 private:
  zelkor_visitor* recordOf(DfsEvent event) const {
    return slots_ ? (*slots_)[eventIndex(event)].get() : nullptr;
  }

  template <DfsEvent E>
  void onVertex(Vertex v);
  template <DfsEvent E>
  void onEdge(Edge e);

  gphGraph<G>* graph_;
  CallbackSlots* slots_;
  VertexIdList* visitOrder_;
  unsigned recordOrder_;
};

// The record updates of one vertex or edge event (the record's counter goes up by one first).
template <class G>
void invokeVertexCallback(zelkor_visitor& record, VertexDescriptor v, gphGraph<G>& graph);
template <class G>
void invokeEdgeCallback(zelkor_visitor& record,
                        const typename boost::graph_traits<G>::edge_descriptor& e,
                        gphGraph<G>& graph);

// Runs the depth-first search over the visitor's graph (its own storage, not a copy) with the
// visitor, from the vertex of startId first, then from every vertex still undiscovered in
// vertex-list order. A graph without vertices runs nothing; otherwise the start ID is resolved
// first (VertexIDOutOfRange, BadVertexID). While the search runs, the graph refuses every
// change of its vertices and edges.
template <class G>
void runDepthFirstTraversal(const DFSCallbackVisitor<G>& visitor, G& storage, unsigned startId);
