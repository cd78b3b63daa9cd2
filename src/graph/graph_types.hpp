// The graph storage types and the property records their vertices, edges and graphs carry.
//
// Both kinds are Boost adjacency lists with list storage throughout, so vertex and edge
// descriptors stay valid while other vertices and edges come and go. A vertex descriptor is
// the address of the stored vertex record; the null descriptor means no vertex. The vertex-ID
// table (vertex_id_table.hpp) maps the IDs that scripts see to these descriptors.
#pragma once

#include <list>
#include <utility>
#include <vector>

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/properties.hpp>
#include <boost/shared_ptr.hpp>

#include "bridge/array_holders.hpp"

// The graph-property kind under which every storage object keeps its GraphPropData.
namespace boost {
enum graph_zelkor_data_t { graph_zelkor_data };
BOOST_INSTALL_PROPERTY(graph, zelkor_data);
}  // namespace boost

static_assert(sizeof(unsigned) == 4, "vertex IDs are unsigned 32-bit numbers");

// A vertex descriptor of either kind: with list vertex storage both kinds use the same
// pointer-sized handle, so the vertex-ID table and the part interfaces need no kind.
using VertexDescriptor =
    boost::adjacency_list_traits<boost::listS, boost::listS, boost::bidirectionalS,
                                 boost::listS>::vertex_descriptor;
static_assert(
    std::is_same<VertexDescriptor,
                 boost::adjacency_list_traits<boost::listS, boost::listS, boost::undirectedS,
                                              boost::listS>::vertex_descriptor>::value,
    "both graph kinds share one vertex descriptor type");

using VertexIdList = std::list<unsigned>;
using VertexIdPair = std::pair<unsigned, unsigned>;  // (source ID, target ID)
using VertexIdPairs = std::vector<VertexIdPair>;
using VertexPair = std::pair<VertexDescriptor, VertexDescriptor>;  // (source, target)
using VertexPairs = std::vector<VertexPair>;

class VertexIdTable;

// Vertex property: user data in the host's internal form (empty when none), value, ID.
//
// The records hold exactly these fields and nothing of the library's bookkeeping: they are
// made a million times for a large graph, and every byte and every store shows in the time
// and memory a build takes. Parts tell their own record from a newer one without them
// (record_history.hpp).
struct VertexPropData {
  SharedArray data;
  double value = 0.0;
  unsigned id = 0;
};

// Edge property: user data in internal form (empty when none) and value.
struct EdgePropData {
  SharedArray data;
  double value = 0.0;
};

static_assert(sizeof(void*) != 8 || (sizeof(VertexPropData) == 32 && sizeof(EdgePropData) == 24),
              "the records hold their fields and nothing else");

// Graph property: the graph's user data and the shared vertex-ID table. Copies share both.
struct GraphPropData {
  SharedArray data;
  boost::shared_ptr<VertexIdTable> vertexTable;
  // Searches and visits walking the storage at this moment (GraphWalk, graph_walk.hpp).
  unsigned walks = 0;
};

using GraphZelkorProperty = boost::property<boost::graph_zelkor_data_t, GraphPropData>;

// The two storage types; their type names are the kind name followed by "Graph".
using DirectedGraph =
    boost::adjacency_list<boost::listS, boost::listS, boost::bidirectionalS, VertexPropData,
                          EdgePropData, GraphZelkorProperty, boost::listS>;
using UndirectedGraph =
    boost::adjacency_list<boost::listS, boost::listS, boost::undirectedS, VertexPropData,
                          EdgePropData, GraphZelkorProperty, boost::listS>;

static_assert(
    std::is_same<boost::graph_traits<DirectedGraph>::vertex_descriptor, VertexDescriptor>::value &&
        std::is_same<boost::graph_traits<UndirectedGraph>::vertex_descriptor,
                     VertexDescriptor>::value,
    "the storage types use the shared vertex descriptor");

// True for the directed (bidirectional) kind.
template <class G>
constexpr bool isDirectedKind = std::is_same<typename boost::graph_traits<G>::directed_category,
                                             boost::bidirectional_tag>::value;
