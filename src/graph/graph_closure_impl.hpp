// gphGraph<G>: the transitive closure of a graph by vertex ID. Included only by the kind
// instantiation files.
//
// The directed kind copies the graph's structure into a plain vector graph first, vertex k being
// the k-th vertex of the vertex list (its dense index) and each vertex keeping its out-edges in
// order, and runs Boost's transitive_closure there: the search then walks the same vertices and
// edges in the same order as over the graph itself, so the answer is the same, but at the speed
// of vector storage, and the copy costs a small part of the closure's own work. Closure vertex
// k must be vertex ID k, so when the IDs are exactly the dense indices (no vertex was ever
// removed) the working closure is already the answer; otherwise its edges are copied, relabelled
// by ID, into a closure graph of largest ID + 1 vertices, each source keeping its edges' order.
// IDs that name no vertex become closure vertices without edges.
//
// Boost adds one loop (u, u) per self-loop of a vertex that lies on no cycle, so a vertex with
// parallel self-loops would list the pair twice; the closure is a set of reachability pairs, so
// such repeats are dropped again, keeping the first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <boost/graph/transitive_closure.hpp>
#include <boost/make_shared.hpp>

#include "closure/closure_graph.hpp"
#include "closure/transitive_closure.hpp"
#include "graph/graph.hpp"

namespace gph_detail {

// What one walk over the vertex list tells about the graph.
struct ClosureSurvey {
  std::size_t vertexCount = 0;
  unsigned largestId = 0;        // 0 without vertices
  bool idsAreDense = true;       // vertex k of the list has ID k, for every k
  VertexIdList repeatedLoopIds;  // vertices with more than one self-loop
};

template <class G>
ClosureSurvey surveyForClosure(const G& g) {
  ClosureSurvey survey;
  for (const VertexDescriptor v : boost::make_iterator_range(boost::vertices(g))) {
    const unsigned id = g[v].id;
    if (id != survey.vertexCount) survey.idsAreDense = false;
    if (id > survey.largestId) survey.largestId = id;
    ++survey.vertexCount;
    unsigned loops = 0;
    for (const auto& e : boost::make_iterator_range(boost::out_edges(v, g))) {
      if (boost::target(e, g) == v) ++loops;
    }
    if (loops > 1) survey.repeatedLoopIds.push_back(id);
  }
  return survey;
}

// Adds the graph's edges over dense indices to `copy`, which has one vertex per graph vertex:
// vertex k of the copy is the k-th vertex of the vertex list, with that vertex's out-edges in
// their order. `denseOf(id)` gives the dense index of a vertex ID.
template <class G, class DenseOf>
void copyDense(const G& g, DenseOf denseOf, ClosureGraph& copy) {
  std::size_t k = 0;
  for (const VertexDescriptor v : boost::make_iterator_range(boost::vertices(g))) {
    for (const auto& e : boost::make_iterator_range(boost::out_edges(v, g))) {
      boost::add_edge(k, denseOf(g[boost::target(e, g)].id), copy);
    }
    ++k;
  }
}

// Keeps the first loop (u, u) of each listed vertex and drops any later one.
inline void dropRepeatedLoops(ClosureGraph& tc, const VertexIdList& ids) {
  for (const unsigned id : ids) {
    bool seen = false;
    boost::remove_out_edge_if(
        id,
        [&](const boost::graph_traits<ClosureGraph>::edge_descriptor& e) {
          if (boost::target(e, tc) != id) return false;
          const bool repeat = seen;
          seen = true;
          return repeat;
        },
        tc);
  }
}

template <class G>
ClosureGraphPtr directedClosureGraph(const G& g) {
  const ClosureSurvey survey = surveyForClosure(g);
  requireClosureVertexRoom(survey.largestId);
  const std::size_t closureVertices = std::size_t{survey.largestId} + 1;
  if (survey.vertexCount == 0) return boost::make_shared<ClosureGraph>(closureVertices);

  if (survey.idsAreDense) {
    auto closure = boost::make_shared<ClosureGraph>();
    {
      ClosureGraph dense(survey.vertexCount);
      copyDense(
          g, [](unsigned id) -> std::size_t { return id; }, dense);
      requireClosureSearchRoom(dense);
      boost::transitive_closure(dense, *closure);
    }
    dropRepeatedLoops(*closure, survey.repeatedLoopIds);
    return closure;
  }

  std::vector<std::size_t> denseOfId(closureVertices, 0);
  std::vector<unsigned> idOfDense;
  idOfDense.reserve(survey.vertexCount);
  for (const VertexDescriptor v : boost::make_iterator_range(boost::vertices(g))) {
    denseOfId[g[v].id] = idOfDense.size();
    idOfDense.push_back(g[v].id);
  }
  ClosureGraph working;
  {
    ClosureGraph dense(survey.vertexCount);
    copyDense(
        g, [&](unsigned id) -> std::size_t { return denseOfId[id]; }, dense);
    requireClosureSearchRoom(dense);
    boost::transitive_closure(dense, working);
  }

  auto closure = boost::make_shared<ClosureGraph>(closureVertices);
  for (std::size_t a = 0; a < idOfDense.size(); ++a) {
    for (const auto& e : boost::make_iterator_range(boost::out_edges(a, working))) {
      boost::add_edge(idOfDense[a], idOfDense[boost::target(e, working)], *closure);
    }
  }
  dropRepeatedLoops(*closure, survey.repeatedLoopIds);
  return closure;
}

}  // namespace gph_detail

template <class G>
void gphGraph<G>::transitiveClosure(gphTClosure& closure) const {
  if constexpr (isDirectedKind<G>) {
    closure = gphTClosure(gph_detail::directedClosureGraph(*graph_));
  } else {
    closure = gphTClosure();
  }
}
