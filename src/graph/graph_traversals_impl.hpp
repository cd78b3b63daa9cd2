// gphGraph<G>: depth-first traversal without callbacks, topological order and reachability.
// Included only by the kind instantiation files.
//
// Each run keeps its colours in a vector indexed by vertex ID and sized by the vertex-ID
// table, so every ID in use has a colour however many gaps removals and loads have left. The
// directed kind follows out-edges; the undirected kind follows every edge at a vertex.
#pragma once

#include <iterator>
#include <list>
#include <vector>

#include <boost/graph/breadth_first_search.hpp>
#include <boost/graph/depth_first_search.hpp>
#include <boost/graph/topological_sort.hpp>
#include <boost/graph/two_bit_color_map.hpp>
#include <boost/pending/queue.hpp>
#include <boost/property_map/property_map.hpp>

#include "graph/graph.hpp"
#include "graph/vertex_id_table.hpp"

namespace gph_detail {

// Appends each vertex's ID as the search discovers it. Searches copy their visitor, so the
// list is held by pointer.
template <class G>
class ReachableOnlyVisitor : public boost::default_dfs_visitor {
 public:
  explicit ReachableOnlyVisitor(VertexIdList& discovered) : discovered_(&discovered) {}
  void discover_vertex(VertexDescriptor v, const G& g) const { discovered_->push_back(g[v].id); }

 private:
  VertexIdList* discovered_;
};

// Ends a breadth-first search as soon as its goal is discovered.
struct GoalReached {};
class GoalVisitor : public boost::default_bfs_visitor {
 public:
  explicit GoalVisitor(VertexDescriptor goal) : goal_(goal) {}
  template <class G>
  void discover_vertex(VertexDescriptor v, const G&) const {
    if (v == goal_) throw GoalReached();
  }

 private:
  VertexDescriptor goal_;
};

template <class G>
auto idIndexMap(const G& g) {
  return boost::get(&VertexPropData::id, g);
}

}  // namespace gph_detail

// The start first, then what a depth-first visit from it discovers; nothing else is visited,
// so no further search tree is grown from the remaining white vertices.
template <class G>
VertexIdList gphGraph<G>::traverseFromVertex(unsigned startId) const {
  const G& g = *graph_;
  const Vertex start = lookupVertex(startId);
  VertexIdList discovered;
  std::vector<boost::default_color_type> colours(vertexTableOf(g).size(), boost::white_color);
  boost::depth_first_visit(
      g, start, gph_detail::ReachableOnlyVisitor<G>(discovered),
      boost::make_iterator_property_map(colours.begin(), gph_detail::idIndexMap(g)));
  return discovered;
}

template <class G>
std::list<VertexIdList> gphGraph<G>::depthFirstTraverse(VertexIdList startIds) const {
  std::list<VertexIdList> results;
  for (unsigned startId : startIds) results.push_back(traverseFromVertex(startId));
  return results;
}

template <class G>
VertexIdList gphGraph<G>::depthFirstTraverse(unsigned startId) const {
  std::list<VertexIdList> results = depthFirstTraverse(VertexIdList{startId});
  return results.size() == 1 ? std::move(results.front()) : VertexIdList();
}

// Boost's not_a_dag ("The graph must be a DAG.") leaves at the first back edge, unconverted.
// The search collects the vertices into a plain vector; their IDs are listed afterwards.
template <class G>
VertexIdList gphGraph<G>::topologicalSort() const {
  const G& g = *graph_;
  VertexIdList order;
  if (boost::num_vertices(g) == 0) return order;
  std::vector<boost::default_color_type> colours(vertexTableOf(g).size(), boost::white_color);
  std::vector<Vertex> finished;
  finished.reserve(boost::num_vertices(g));
  boost::topological_sort(g, std::back_inserter(finished),
                          boost::color_map(boost::make_iterator_property_map(
                              colours.begin(), gph_detail::idIndexMap(g))));
  for (const Vertex v : finished) order.push_back(g[v].id);
  return order;
}

// A vertex does not count as reachable from itself, even on a cycle.
template <class G>
bool gphGraph<G>::isReachable(unsigned fromId, unsigned toId) const {
  const G& g = *graph_;
  const Vertex from = lookupVertex(fromId);
  const Vertex to = lookupVertex(toId);
  if (from == to) return false;
  boost::two_bit_color_map<decltype(gph_detail::idIndexMap(g))> colours(vertexTableOf(g).size(),
                                                                        gph_detail::idIndexMap(g));
  boost::queue<Vertex> pending;
  try {
    boost::breadth_first_visit(g, from, pending, gph_detail::GoalVisitor(to), colours);
  } catch (const gph_detail::GoalReached&) {
    return true;
  }
  return false;
}
