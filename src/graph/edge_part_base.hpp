// gphEdgeBase: one edge of a graph, held outside the graph (behind an `Edge` host object). A
// part names its edge record and its two end vertices with the IDs they had when the part was
// made, and keeps the graph's storage alive. `check` tells whether the edge can still be used.
#pragma once

#include "bridge/array_holders.hpp"
#include "graph/graph_types.hpp"

class gphVertexBase;

class gphEdgeBase {
 public:
  gphEdgeBase() = default;
  virtual ~gphEdgeBase();
  virtual gphEdgeBase* clone() const = 0;

  virtual double value() const = 0;
  virtual double setValue(double value) = 0;             // answers the previous value
  virtual SharedArray getData() const = 0;               // internal form
  virtual SharedArray setData(const vxArray* data) = 0;  // the datum replaced, in external form
  virtual bool isDirected() const = 0;
  // The part holds a graph and both end vertices (no liveness test).
  virtual bool isValid() const = 0;
  virtual bool hasTarget() const = 0;
  virtual bool hasSource() const = 0;
  // Raises BadEdgeSource, BadEdgeTarget or InvalidEdge unless the edge can be used.
  virtual void check() const = 0;
  virtual unsigned targetId() const = 0;
  virtual unsigned sourceId() const = 0;
  // New parts of the end vertices; they belong to the caller.
  virtual gphVertexBase* target() const = 0;
  virtual gphVertexBase* source() const = 0;

 protected:
  gphEdgeBase(const gphEdgeBase&) = default;
  gphEdgeBase& operator=(const gphEdgeBase&) = delete;
};
