// gphVertexBase: one vertex of a graph, held outside the graph (behind a `Vertex` host object,
// or handed to a depth-first callback). A part keeps the graph's storage alive and records the
// vertex ID it saw when it was made; it is valid while the vertex-ID table still maps that ID
// to its vertex.
#pragma once

#include <vector>

#include "bridge/array_holders.hpp"
#include "graph/graph_types.hpp"

class gphEdgeBase;

class gphVertexBase {
 public:
  gphVertexBase() = default;
  virtual gphVertexBase* clone() const = 0;
  virtual ~gphVertexBase();

  virtual bool isValid() const = 0;
  virtual bool isDirected() const = 0;
  // The vertex descriptor; the first form also writes the recorded ID into `id`.
  virtual VertexDescriptor descriptor(unsigned& id) const = 0;
  virtual VertexDescriptor descriptor() const = 0;
  virtual unsigned id() const = 0;  // the ID recorded when the part was made
  virtual double value() const = 0;
  virtual double setValue(double value) = 0;             // answers the previous value
  virtual SharedArray getData() const = 0;               // internal form
  virtual SharedArray setData(const vxArray* data) = 0;  // the datum replaced, in external form
  // New parts of the incident edges; they belong to the caller.
  virtual std::vector<gphEdgeBase*> edges() const = 0;
  virtual std::vector<gphEdgeBase*> outEdges() const = 0;
  virtual std::vector<gphEdgeBase*> inEdges() const = 0;
  virtual unsigned edgeCount() const = 0;
  virtual unsigned outEdgeCount() const = 0;
  virtual unsigned inEdgeCount() const = 0;

 protected:
  gphVertexBase(const gphVertexBase&) = default;
  gphVertexBase& operator=(const gphVertexBase&) = delete;
};
