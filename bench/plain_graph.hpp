// The plain side of the build comparisons: the graph model's storage type with exactly the
// records the model documents and nothing of the library's own, built the way a plain Boost
// Graph Library program builds it.
//
//   vertex record  user data (shared pointer), value (double), ID (unsigned)
//   edge record    user data (shared pointer), value (double)
//   graph record   user data (shared pointer), the vertex-ID table (shared vector of vertices)
//
// The records are declared here, apart from the library's, so that a field the library adds to
// its own records can never creep into the plain side.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <boost/graph/adjacency_list.hpp>
#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include "bridge/array_holders.hpp"
#include "edge_matrices.hpp"
#include "graph/graph_types.hpp"

namespace zkbench {

struct PlainVertexRecord {
  SharedArray data;
  double value = 0.0;
  unsigned id = 0;
};

struct PlainEdgeRecord {
  SharedArray data;
  double value = 0.0;
};

struct PlainGraphRecord {
  SharedArray data;
  boost::shared_ptr<std::vector<VertexDescriptor>> vertexTable;
};

template <class Directedness>
using PlainStorage = boost::adjacency_list<
    boost::listS, boost::listS, Directedness, PlainVertexRecord, PlainEdgeRecord,
    boost::property<boost::graph_zelkor_data_t, PlainGraphRecord>, boost::listS>;
using PlainDirected = PlainStorage<boost::bidirectionalS>;
using PlainUndirected = PlainStorage<boost::undirectedS>;

// The plain storage of the same kind as one of the library's storage types.
template <class G>
using PlainOf = PlainStorage<typename boost::conditional<isDirectedKind<G>, boost::bidirectionalS,
                                                         boost::undirectedS>::type>;

// An empty plain graph with its (empty) vertex-ID table, as the library's graphs start.
template <class PG>
void preparePlain(PG& g) {
  boost::get_property(g, boost::graph_zelkor_data).vertexTable =
      boost::make_shared<std::vector<VertexDescriptor>>();
}

// add_vertex for IDs 0 to vertexCount - 1, each vertex entered in the table under its ID,
// then add_edge for every (sources[k], targets[k]) by those IDs. The IDs may be stored as any
// number type; they are converted as a plain program would, with a cast.
template <class PG, class Id>
void buildPlain(PG& g, const Id* sources, const Id* targets, std::size_t edgeCount,
                unsigned vertexCount) {
  std::vector<VertexDescriptor>& table =
      *boost::get_property(g, boost::graph_zelkor_data).vertexTable;
  table.reserve(vertexCount);
  for (unsigned id = 0; id < vertexCount; ++id) {
    const VertexDescriptor v = boost::add_vertex(g);
    g[v].id = id;
    table.push_back(v);
  }
  for (std::size_t k = 0; k < edgeCount; ++k) {
    boost::add_edge(table[static_cast<std::size_t>(sources[k])],
                    table[static_cast<std::size_t>(targets[k])], g);
  }
}

template <class PG>
void buildPlain(PG& g, const EdgeColumns& edges, unsigned vertexCount) {
  buildPlain(g, edges.sources, edges.targets, edges.count, vertexCount);
}

}  // namespace zkbench
