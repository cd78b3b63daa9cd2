// gphGraph<G>: the transitive closure of a graph by vertex ID. Included only by the kind
// instantiation files.
//
// The directed kind copies the graph's structure into a plain vector graph first, vertex k being
// the k-th vertex of the vertex list (its dense index) and each vertex keeping its out-edges in
// order, and computes the closure of that copy (closure_of_dense_graph.hpp): the search then
// walks the same vertices and edges in the same order as over the graph itself, so the answer is
// the same, but at the speed of vector storage, and the copy costs a small part of the closure's
// own work. Closure vertex k must be vertex ID k, so where the IDs are not the dense indices
// (a vertex was removed) each closure edge is written relabelled by ID into a closure graph of
// largest ID + 1 vertices. IDs that name no vertex become closure vertices without edges.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <boost/make_shared.hpp>

#include "closure/closure_graph.hpp"
#include "closure/closure_of_dense_graph.hpp"
#include "closure/transitive_closure.hpp"
#include "graph/graph.hpp"

namespace gph_detail {

// What one walk over the vertex list tells about the graph.
struct ClosureSurvey {
  std::size_t vertexCount = 0;
  unsigned largestId = 0;   // 0 without vertices
  bool idsAreDense = true;  // vertex k of the list has ID k, for every k
};

template <class G>
ClosureSurvey surveyForClosure(const G& g) {
  ClosureSurvey survey;
  for (const VertexDescriptor v : boost::make_iterator_range(boost::vertices(g))) {
    const unsigned id = g[v].id;
    if (id != survey.vertexCount) survey.idsAreDense = false;
    if (id > survey.largestId) survey.largestId = id;
    ++survey.vertexCount;
  }
  return survey;
}

// Adds the graph's edges over dense indices to `copy`, which has one vertex per graph vertex:
// vertex k of the copy is the k-th vertex of the vertex list, with that vertex's out-edges in
// their order, each out-edge vector reserved to its size. `denseOf(id)` gives the dense index of
// a vertex ID.
template <class G, class DenseOf>
void copyDense(const G& g, DenseOf denseOf, ClosureGraph& copy) {
  std::size_t k = 0;
  for (const VertexDescriptor v : boost::make_iterator_range(boost::vertices(g))) {
    copy.out_edge_list(k).reserve(boost::out_degree(v, g));
    for (const auto& e : boost::make_iterator_range(boost::out_edges(v, g))) {
      boost::add_edge(k, denseOf(g[boost::target(e, g)].id), copy);
    }
    ++k;
  }
}

template <class G>
ClosureGraphPtr directedClosureGraph(const G& g) {
  const ClosureSurvey survey = surveyForClosure(g);
  requireClosureVertexRoom(survey.largestId);
  const std::size_t closureVertices = std::size_t{survey.largestId} + 1;
  if (survey.vertexCount == 0) return boost::make_shared<ClosureGraph>(closureVertices);
  requireClosureWorkRoom(survey.vertexCount, boost::num_edges(g));

  ClosureGraph dense(survey.vertexCount);
  if (survey.idsAreDense) {
    copyDense(
        g, [](unsigned id) -> std::size_t { return id; }, dense);
    return closureOfDenseGraph(dense, nullptr, closureVertices);
  }

  std::vector<unsigned> idOfDense;
  idOfDense.reserve(survey.vertexCount);
  {
    // Fewer vertices than IDs, so every dense index is below 2^32.
    std::vector<std::uint32_t> denseOfId(closureVertices, 0);
    for (const VertexDescriptor v : boost::make_iterator_range(boost::vertices(g))) {
      denseOfId[g[v].id] = static_cast<std::uint32_t>(idOfDense.size());
      idOfDense.push_back(g[v].id);
    }
    copyDense(
        g, [&](unsigned id) -> std::size_t { return denseOfId[id]; }, dense);
  }
  return closureOfDenseGraph(dense, &idOfDense, closureVertices);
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
