/*
 * Keeps a depth-first visitor's callback records, visit order and visited vertices, and runs its
 * visits. A visit builds a listener over the visitor, then a traversal function over the listener,
 * and applies that function to the graph. The listener works on the visitor's own slots and order
 * list.
 */
#include "traversal/dfs_visitor.hpp"

#include <utility>

#include <boost/make_shared.hpp>

#include "errors/graph_errors.hpp"
#include "graph/graph_base.hpp"
#include "graph/vertex_part_base.hpp"
#include "traversal/dfs_events.hpp"
#include "traversal/traversal_registry.hpp"

gphVisitorBase::~gphVisitorBase() = default;

namespace {

// Marks a visitor as visiting for the life of one visit, also when the visit fails.
class VisitingMark {
 public:
  explicit VisitingMark(bool& flag) noexcept : flag_(flag) { flag_ = true; }
  ~VisitingMark() { flag_ = false; }
  VisitingMark(const VisitingMark&) = delete;
  VisitingMark& operator=(const VisitingMark&) = delete;

 private:
  bool& flag_;
};

}  // namespace

template <class VisitOrder>
gphDFSVisitor<VisitOrder>::gphDFSVisitor(unsigned recordOrder)
    : slots_(kDfsEventCount), recordOrder_(recordOrder) {
  // The other slots start null, and the search passes over an event whose slot is null.
  slots_[eventIndex(DfsEvent::DiscoverVertex)] = boost::make_shared<zelkor_visitor>();
}

template <class VisitOrder>
gphDFSVisitor<VisitOrder>::~gphDFSVisitor() = default;

template <class VisitOrder>
std::string gphDFSVisitor<VisitOrder>::typeName() const {
  return dfsVisitorClassName;
}

template <class VisitOrder>
void gphDFSVisitor<VisitOrder>::setRecord(unsigned index,
                                          boost::shared_ptr<zelkor_visitor> record) {
  // An index of 8 or more throws here; a null record switches the event off.
  slots_.at(index) = std::move(record);
}

template <class VisitOrder>
const zelkor_visitor& gphDFSVisitor<VisitOrder>::recordByName(const std::string& eventName) const {
  const unsigned index = eventIndexFromName(eventName);
  // No range check is needed: an unknown name has already raised, so index is 0 to 7.
  const zelkor_visitor* found = slots_[index].get();
  if (found == nullptr) {
    ZELKOR::graphs::raiseNoCallbackData(
        ZELKOR::graphs::NoCallbackData(dfsSearchName, dfsEventNames[index]));
  }
  return *found;
}

template <class VisitOrder>
std::vector<std::string> gphDFSVisitor<VisitOrder>::activeEventNames() const {
  std::vector<std::string> names;
  for (unsigned index = 0; index < kDfsEventCount; ++index) {
    if (slots_[index]) names.push_back(dfsEventNames[index]);
  }
  return names;
}

template <class VisitOrder>
void gphDFSVisitor<VisitOrder>::replaceVisitedVertices(std::vector<gphVertexBase*>* parts) {
  // The parts are ours from the call on: whatever fails on the way deletes those not yet moved.
  struct Given {
    std::vector<gphVertexBase*>* parts;
    ~Given() {
      if (parts == nullptr) return;
      for (gphVertexBase* part : *parts) delete part;
      delete parts;
    }
  } given{parts};
  auto owned = std::make_unique<VertexParts>();
  if (parts != nullptr) {
    owned->reserve(parts->size());
    for (gphVertexBase*& part : *parts) {
      owned->emplace_back(part);
      // Deleting null does nothing, so Given frees just the parts not yet moved, and then the list
      // itself.
      part = nullptr;
    }
  }
  // Reached only when every part has moved, so a failure keeps the old list. Null input gives an
  // empty list.
  visited_ = std::move(owned);
}

template <class VisitOrder>
void gphDFSVisitor<VisitOrder>::startVisitorTraversal(gphGraphBase& graph, VisitOrderPtr order,
                                                      unsigned startId) {
  // A callback can reach this visitor during its own search. A second visit would replace the
  // order list that the running listener points to.
  if (visiting_) {
    ZELKOR::graphs::raiseInternalNullPtr(ZELKOR::graphs::InternalNullPtr(
        "visit while the visitor is visiting", "permission to start another visit"));
  }
  // Set after the check, so a refused nested visit leaves the outer visit's flag alone.
  const VisitingMark mark(visiting_);
  visitOrder_ = std::move(order);
  // The function refers to the listener: it goes first.
  const std::unique_ptr<gphListenerBase> listener(
      makeTraversalListener(graph, *this, visitOrder_.get(), recordOrder_));
  const TraversalFunction traversal = makeTraversalFunction(graph, *this, listener.get());
  graph.applyTraversal(traversal, startId);
}

// The members are defined in this file, so another VisitOrder type needs its own instantiation
// here.
template class gphDFSVisitor<VertexIdList>;
