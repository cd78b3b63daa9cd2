// gphGraph<G>: the graph operations for one storage type G (DirectedGraph or UndirectedGraph).
//
// A graph object holds a shared pointer to its storage; vertex and edge parts hold further
// shares, so the storage outlives the graph object while any part of it exists. Parts make
// temporary graph objects over their share with the sharing constructor.
//
// The members are defined in the graph_*_impl.hpp headers and instantiated once per kind
// (directed_graph.cpp, undirected_graph.cpp); other code includes only this header. Further
// operations follow the same pattern: declared here, defined in an impl header of their own
// that both instantiation files include.
#pragma once

#include <boost/shared_ptr.hpp>

#include "graph/graph_base.hpp"
#include "graph/graph_types.hpp"
#include "graph/vertex_id_table.hpp"

template <class G>
class gphGraph : public gphGraphBase {
 public:
  using Storage = G;
  using StoragePtr = boost::shared_ptr<G>;
  using Vertex = VertexDescriptor;
  using Edge = typename boost::graph_traits<G>::edge_descriptor;

  // "Directed" or "Undirected", set by static initialisation.
  static const char* const kindName;
  static const char* graphKindName() noexcept { return kindName; }

  // A new, empty storage object with an empty vertex-ID table.
  gphGraph();
  // Shares the given storage and does nothing else.
  explicit gphGraph(StoragePtr storage);
  ~gphGraph() override;

  const StoragePtr& storage() const noexcept { return graph_; }
  G& adjacencyList() noexcept { return *graph_; }
  const G& adjacencyList() const noexcept { return *graph_; }

  // --- The vertex-ID table --------------------------------------------------------------
  // Resolves an ID: EmptyGraph without live IDs, VertexIDOutOfRange(id, minId, maxId) outside
  // them, BadVertexID(id) for a retired ID unless allowMissing (then null is answered).
  Vertex lookupVertex(unsigned id, bool allowMissing = false) const {
    // A non-null entry is a live ID, inside [minId, maxId] by definition: the common case
    // needs no range check.
    const VertexIdTable& table = vertexTableOf(*graph_);
    if (id < table.size()) {
      const Vertex v = table[id];
      if (v != Vertex()) return v;
    }
    if (!allowMissing) raiseMissingVertex(id);
    return lookupAbsentVertex(id);
  }
  // Raises unless v is the table's vertex for the ID stored in v (EmptyGraph,
  // VertexIDOutOfRange, BadVertexDescriptor). Reads v's record: v must be null or a vertex
  // record that still exists.
  void validateVertex(Vertex v) const;
  // The same test for a vertex known by the ID recorded for it elsewhere (a part): the
  // record behind v is not read, so v may be a vertex that was removed.
  void validateRecordedVertex(Vertex v, unsigned recordedId) const;
  // Target looked up before source, so a pair with two bad IDs reports the target.
  VertexPair vertexPairFromIds(const VertexIdPair& ids) const;

  // --- gphGraphBase ---------------------------------------------------------------------
  std::string typeName() const override;

  void addEdgeVector(const vxArray* edgeVector, const vxArray* vertexValues,
                     const vxArray* edgeValues, const vxArray* vertexData,
                     const vxArray* edgeData) override;
  void addEdgesByIds(const VertexIdPairs& pairs, const vxArray* data,
                     const vxArray* values) override;
  void addEdges(const VertexPairs& pairs, const vxArray* data, const vxArray* values) override;
  void addEdgesFromLists(const VertexIdList& sources, const VertexIdList& targets,
                         const vxArray* data, const vxArray* values, VertexIdPairs* added) override;
  VertexIdPair addEdge(unsigned sourceId, unsigned targetId, double value,
                       const vxArray* data) override;
  VertexIdPair addEdge(unsigned sourceId, unsigned targetId, double value) override;
  VertexIdPair addEdge(unsigned sourceId, unsigned targetId) override;
  gphEdgeBase* addEdge(gphVertexBase* source, gphVertexBase* target) override;
  unsigned addVertex(double value, const vxArray* data) override;
  unsigned addVertex(double value) override;
  void addVertices(unsigned count, const vxArray* data, const vxArray* values,
                   VertexIdList* newIds) override;

  void removeVertex(gphVertexBase*& part) override;
  void removeVertex(unsigned id) override;
  void removeEdges(VertexIdPairs pairs) override;
  void removeEdge(gphEdgeBase*& part) override;
  void removeEdge(unsigned sourceId, unsigned targetId) override;
  void removeEdge(const VertexIdPair& ends) override;

  std::string vertexIdType() const override;
  bool isDirected() const override;
  bool isValid() const override;
  unsigned vertexCount() const override;
  unsigned edgeCount() const override;
  bool isVertex(unsigned id) const override;
  bool isEdge(unsigned sourceId, unsigned targetId) const override;
  double edgeValue(unsigned sourceId, unsigned targetId) const override;
  double vertexValue(unsigned id) const override;
  OwnedArray partProperty(std::string name, const VertexIdPairs* pairs) const override;
  OwnedArray partProperty(std::string name, const VertexIdList* ids) const override;
  OwnedArray partProperty(std::string name, std::string partType) const override;
  SharedArray getData() const override;
  SharedArray getData(unsigned sourceId, unsigned targetId) const override;
  SharedArray getData(unsigned id) const override;
  gphVertexBase* vertex(unsigned id) const override;
  unsigned maxId() const override;
  unsigned minId() const override;
  // Hides the free vertexIdOf(storage, v) inside the members: write ::vertexIdOf there.
  unsigned vertexIdOf(VertexDescriptor v) const override;
  std::vector<gphVertexBase*>* vertexParts(const VertexIdList* ids) const override;
  VertexIdList vertexIds() const override;
  gphEdgeBase* edge(unsigned sourceId, unsigned targetId) const override;
  VertexIdPairs edgeIdPairs() const override;
  std::vector<gphEdgeBase*>* edgeParts(const VertexIdPairs* idPairs) const override;

  vxArray* vertexStructArray() const override;
  void addVerticesFromStruct(const vxArray* records) override;
  vxArray* edgeStructArray() const override;
  void addEdgesFromStruct(const vxArray* records) override;
  vxArray* vertexIdArray() const override;
  vxArray* edgeVectorArray() const override;

  SharedArray setData(const vxArray* data) override;

  void applyTraversal(TraversalFunction traversal, unsigned startId) override;
  bool isReachable(unsigned fromId, unsigned toId) const override;
  VertexIdList depthFirstTraverse(unsigned startId) const override;
  std::list<VertexIdList> depthFirstTraverse(VertexIdList startIds) const override;
  VertexIdList topologicalSort() const override;
  void transitiveClosure(gphTClosure& closure) const override;
  void findIf(VertexIdList* vertexHits, VertexIdPairs* edgeHits, const vxArray* predicate,
              const vxArray* searchData, unsigned count) const override;

  bool isBeingWalked() const override;

 private:
  // Raises when a search or visit walks the storage: `operation` names the refused change.
  void refuseChangeDuringWalk(const char* operation) const;
  void initGraphProperty();
  // The failures of lookupVertex for an ID without a vertex: EmptyGraph, VertexIDOutOfRange
  // or BadVertexID. Kept out of line so that the lookup itself stays small.
  [[noreturn]] void raiseMissingVertex(unsigned id) const;
  // The same range checks for an ID without a vertex when missing vertices are allowed:
  // raises outside [minId, maxId], answers null inside.
  Vertex lookupAbsentVertex(unsigned id) const;
  // A new vertex with the next ID, the given value and no data.
  Vertex appendVertex(double value);
  // Inserts an edge from u to v and answers the new edge's own record.
  EdgePropData& insertEdge(Vertex u, Vertex v);
  // The insertion shared by the ID and list adders: looks up the ends (target first), gives
  // the new edge the value and the datum (internal form, may be empty) and answers the IDs of
  // the ends.
  VertexIdPair addEdgeStoring(unsigned sourceId, unsigned targetId, double value, SharedArray data);
  // addEdges without the descriptor checks, for pairs that come straight from the table.
  void insertCheckedPairs(const VertexPairs& pairs, const vxArray* data, const vxArray* values);
  void removeCheckedVertex(Vertex v, unsigned id);
  void removeCheckedEdge(Vertex u, Vertex v);
  VertexIdList traverseFromVertex(unsigned startId) const;

  StoragePtr graph_;
};

template <>
const char* const gphGraph<DirectedGraph>::kindName;
template <>
const char* const gphGraph<UndirectedGraph>::kindName;

extern template class gphGraph<DirectedGraph>;
extern template class gphGraph<UndirectedGraph>;

using gphDirectedGraph = gphGraph<DirectedGraph>;
using gphUndirectedGraph = gphGraph<UndirectedGraph>;
