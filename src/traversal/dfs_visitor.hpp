// gphDFSVisitor: the native object behind a `DFSVisitor` host object.
//
// It keeps one record per event of interest (slot i for event i; a new visitor records the
// values of discovered vertices), the order in which the last visit that asked for it recorded
// its vertices, and the Vertex parts of the last visit that asked for them. Records accumulate
// over visits; the visit order is replaced by every visit, the visited vertices only by a visit
// that lists them.
//
// A visit runs host callbacks, and a callback may reach the same visitor again. A second visit
// of this visitor while one runs would replace the visit order and the records that the running
// search still writes to, so it is refused before it touches anything.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "graph/graph_types.hpp"
#include "traversal/visitor_base.hpp"

class gphGraphBase;
class gphVertexBase;

template <class VisitOrder>
class gphDFSVisitor : public gphVisitorBase {
 public:
  using VisitOrderPtr = boost::shared_ptr<VisitOrder>;
  using VertexParts = std::vector<std::unique_ptr<gphVertexBase>>;

  // recordOrder 0 records the visit order at discovery, 1 at finishing.
  explicit gphDFSVisitor(unsigned recordOrder = 0);
  ~gphDFSVisitor() override;

  std::string typeName() const override;
  CallbackSlots* callbackSlots() override { return &slots_; }

  // Replaces the record of event `index` (0 to 7).
  void setRecord(unsigned index, boost::shared_ptr<zelkor_visitor> record);
  // The record of an event; null for an empty slot.
  const zelkor_visitor* record(unsigned index) const { return slots_.at(index).get(); }
  // The record of the named event: InvalidVisitEvent for a name that is no event,
  // NoCallbackData("depth first", name) for an event without a record.
  const zelkor_visitor& recordByName(const std::string& eventName) const;
  // The names of the events that have a record, in slot order.
  std::vector<std::string> activeEventNames() const;

  unsigned recordOrder() const noexcept { return recordOrder_; }
  const VisitOrderPtr& visitOrder() const noexcept { return visitOrder_; }

  // Absent (null) until a visit listed its vertices.
  const VertexParts* visitedVertices() const noexcept { return visited_.get(); }
  // Takes the parts (and the vector) as the new visited vertices; the old ones are deleted.
  void replaceVisitedVertices(std::vector<gphVertexBase*>* parts);

  bool isVisiting() const noexcept { return visiting_; }

  // Makes `order` (or none) the visit order, then runs the search of the traversal function
  // registered for this visitor and the graph's type from `startId`. A visit started while
  // this visitor visits raises InternalNullPtr("visit while the visitor is visiting",
  // "permission to start another visit") and changes nothing.
  void startVisitorTraversal(gphGraphBase& graph, VisitOrderPtr order, unsigned startId);

 private:
  // Declared in the reverse of their release order: visited vertices, visit order, slots.
  CallbackSlots slots_;
  VisitOrderPtr visitOrder_;
  unsigned recordOrder_;
  std::unique_ptr<VertexParts> visited_;
  bool visiting_ = false;
};

extern template class gphDFSVisitor<VertexIdList>;

using gphDFSVisitorOfIds = gphDFSVisitor<VertexIdList>;
