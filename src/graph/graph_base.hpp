// gphGraphBase: the graph interface behind a `Graph` host object. Every graph operation is one
// of its virtual operations, implemented once per graph kind by gphGraph<G> (graph.hpp).
//
// IDs are unsigned 32-bit vertex IDs; a pair is (source ID, target ID); data and values are
// borrowed host arrays, either of which may be null. New part objects and vectors answered
// here belong to the caller.
#pragma once

#include <list>
#include <string>
#include <vector>

#include <boost/function/function_fwd.hpp>

#include "bridge/array_holders.hpp"
#include "graph/graph_types.hpp"

class gphVertexBase;
class gphEdgeBase;
class gphTClosure;
class gphGraphBase;

// A search that a graph runs over itself from a start vertex ID (traversal/traversal_registry.hpp
// makes them); it may be empty.
using TraversalFunction = boost::function<void(gphGraphBase* graph, unsigned startId)>;

class gphGraphBase {
 public:
  gphGraphBase() = default;
  virtual ~gphGraphBase();

  // The kind name followed by "Graph": "DirectedGraph" or "UndirectedGraph".
  virtual std::string typeName() const = 0;

  // --- Adding ---------------------------------------------------------------------------
  // Builds a new graph from an N-by-2 or 2-by-N matrix of ID pairs.
  virtual void addEdgeVector(const vxArray* edgeVector, const vxArray* vertexValues,
                             const vxArray* edgeValues, const vxArray* vertexData,
                             const vxArray* edgeData) = 0;
  virtual void addEdgesByIds(const VertexIdPairs& pairs, const vxArray* data,
                             const vxArray* values) = 0;
  virtual void addEdges(const VertexPairs& pairs, const vxArray* data, const vxArray* values) = 0;
  // Pairs equal-length lists element by element, or one end with every element of the other
  // list; appends each added pair to `added` when it is given.
  virtual void addEdgesFromLists(const VertexIdList& sources, const VertexIdList& targets,
                                 const vxArray* data, const vxArray* values,
                                 VertexIdPairs* added) = 0;
  virtual VertexIdPair addEdge(unsigned sourceId, unsigned targetId, double value,
                               const vxArray* data) = 0;
  virtual VertexIdPair addEdge(unsigned sourceId, unsigned targetId, double value) = 0;
  virtual VertexIdPair addEdge(unsigned sourceId, unsigned targetId) = 0;
  // A new part of the edge from source to target, or null.
  virtual gphEdgeBase* addEdge(gphVertexBase* source, gphVertexBase* target) = 0;
  virtual unsigned addVertex(double value, const vxArray* data) = 0;
  virtual unsigned addVertex(double value) = 0;
  virtual void addVertices(unsigned count, const vxArray* data, const vxArray* values,
                           VertexIdList* newIds) = 0;

  // --- Removing -------------------------------------------------------------------------
  // The part forms delete the part and null the caller's pointer.
  virtual void removeVertex(gphVertexBase*& part) = 0;
  virtual void removeVertex(unsigned id) = 0;
  virtual void removeEdges(VertexIdPairs pairs) = 0;
  virtual void removeEdge(gphEdgeBase*& part) = 0;
  // Both remove every edge from source to target.
  virtual void removeEdge(unsigned sourceId, unsigned targetId) = 0;
  virtual void removeEdge(const VertexIdPair& ends) = 0;

  // --- Queries --------------------------------------------------------------------------
  virtual std::string vertexIdType() const = 0;  // "uint32"
  virtual bool isDirected() const = 0;
  virtual bool isValid() const = 0;
  virtual unsigned vertexCount() const = 0;
  virtual unsigned edgeCount() const = 0;
  virtual bool isVertex(unsigned id) const = 0;
  virtual bool isEdge(unsigned sourceId, unsigned targetId) const = 0;
  virtual double edgeValue(unsigned sourceId, unsigned targetId) const = 0;
  virtual double vertexValue(unsigned id) const = 0;
  // One property ("value" or "data", in any case) of many parts at once: a 1-by-N double row
  // of values or a 1-by-N struct of user data, in the order of the parts; no parts give no
  // array. Null pairs or IDs stand for every edge or every vertex; the part type is "vertex"
  // or "edge", in any case.
  virtual OwnedArray partProperty(std::string name, const VertexIdPairs* pairs) const = 0;
  virtual OwnedArray partProperty(std::string name, const VertexIdList* ids) const = 0;
  virtual OwnedArray partProperty(std::string name, std::string partType) const = 0;
  virtual SharedArray getData() const = 0;                                      // the graph's
  virtual SharedArray getData(unsigned sourceId, unsigned targetId) const = 0;  // an edge's
  virtual SharedArray getData(unsigned id) const = 0;                           // a vertex's
  virtual gphVertexBase* vertex(unsigned id) const = 0;
  virtual unsigned maxId() const = 0;
  virtual unsigned minId() const = 0;
  virtual unsigned vertexIdOf(VertexDescriptor v) const = 0;
  virtual std::vector<gphVertexBase*>* vertexParts(const VertexIdList* ids) const = 0;
  virtual VertexIdList vertexIds() const = 0;
  virtual gphEdgeBase* edge(unsigned sourceId, unsigned targetId) const = 0;
  virtual VertexIdPairs edgeIdPairs() const = 0;
  virtual std::vector<gphEdgeBase*>* edgeParts(const VertexIdPairs* idPairs) const = 0;

  // --- Saving and loading ---------------------------------------------------------------
  // The record structs of graph_records.hpp. The struct and ID arrays answered are new and
  // belong to the caller. The two loaders check every record before they add anything.
  // Every vertex as one element of a 1-by-N vertex record struct, in vertex-list order.
  virtual vxArray* vertexStructArray() const = 0;
  // Adds one vertex per record under the record's ID, gaps included, into a graph without
  // vertices.
  virtual void addVerticesFromStruct(const vxArray* records) = 0;
  // Every edge as one element of a 1-by-E edge record struct, in edge-list order.
  virtual vxArray* edgeStructArray() const = 0;
  // Adds one edge per record, in record order, into a graph with vertices and no edges.
  virtual void addEdgesFromStruct(const vxArray* records) = 0;
  // The vertex IDs as an N-by-1 uint32 matrix, in vertex-list order.
  virtual vxArray* vertexIdArray() const = 0;
  // (source ID, target ID) of every edge as the rows of an E-by-2 uint32 matrix.
  virtual vxArray* edgeVectorArray() const = 0;

  // Replaces the graph's user data; answers the previous datum, unconverted.
  virtual SharedArray setData(const vxArray* data) = 0;

  // --- Searching and traversing ---------------------------------------------------------
  // Offers every vertex (when vertexHits is given), then every edge (when edgeHits is given)
  // to the host predicate and appends the IDs of those it accepts, at most `count` of them
  // (0: no limit).
  virtual void findIf(VertexIdList* vertexHits, VertexIdPairs* edgeHits, const vxArray* predicate,
                      const vxArray* searchData, unsigned count) const = 0;
  // Calls the function with this graph and the start ID; an empty function raises
  // boost::bad_function_call ("call to empty boost::function").
  virtual void applyTraversal(TraversalFunction traversal, unsigned startId) = 0;
  virtual bool isReachable(unsigned fromId, unsigned toId) const = 0;
  // The start first, then every vertex it reaches in depth-first preorder.
  virtual VertexIdList depthFirstTraverse(unsigned startId) const = 0;
  virtual std::list<VertexIdList> depthFirstTraverse(VertexIdList startIds) const = 0;
  // Every vertex ID; for each edge u->v the ID of v stands before the ID of u.
  virtual VertexIdList topologicalSort() const = 0;
  // Fills `closure` with the transitive closure by vertex ID: closure vertex k is vertex ID k
  // (largest ID + 1 vertices), with an edge (u, v) whenever v is reachable from u by one or
  // more edges. The undirected kind leaves an empty closure.
  virtual void transitiveClosure(gphTClosure& closure) const = 0;

  // --- Walks ----------------------------------------------------------------------------
  // True while a search or a visit walks the graph's storage (GraphWalk, graph_walk.hpp):
  // the adders and removers then refuse to change it.
  virtual bool isBeingWalked() const = 0;

  gphGraphBase(const gphGraphBase&) = delete;
  gphGraphBase& operator=(const gphGraphBase&) = delete;
};
