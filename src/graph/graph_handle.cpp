/*
 * Deletes or replaces a handle's graph according to one ownership flag, and turns an empty or null
 * handle into a raised error.
 */
#include "graph/graph_handle.hpp"

#include "errors/graph_errors.hpp"

gphGraphHandle::~gphGraphHandle() {
  if (owns_) delete graph_;
}

void gphGraphHandle::reset(gphGraphBase* graph, bool borrow) {
  if (!owns_) graph_ = nullptr;
  // Reinstalling the owned graph skips the delete, so only ownership changes; after a borrowed
  // graph the pointer is null here and delete does nothing.
  if (graph != graph_) {
    delete graph_;
    graph_ = graph;
  }
  owns_ = !borrow;
}

gphGraphBase* dereferenceGraphHandle(const gphGraphHandle& handle) {
  if (handle.get() == nullptr) {
    ZELKOR::graphs::raiseInternalNullPtr(
        ZELKOR::graphs::InternalNullPtr("graph handle dereference", "impl"));
  }
  return handle.get();
}

gphGraphBase* dereferenceGraphHandle(const gphGraphHandle* handle) {
  if (handle == nullptr) {
    ZELKOR::graphs::raiseInternalNullPtr(
        ZELKOR::graphs::InternalNullPtr("graph handle dereference", "impl"));
  }
  return dereferenceGraphHandle(*handle);
}
