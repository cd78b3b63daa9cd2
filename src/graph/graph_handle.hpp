// gphGraphHandle: the native object behind a `Graph` host object. It holds the graph and,
// unless it borrows it, owns and deletes it. The Graph objects that depth-first callbacks
// receive own a graph of their own over the traversed graph's shared storage, so they stay
// usable after the traversed Graph object is gone.
#pragma once

#include "graph/graph_base.hpp"

class gphGraphHandle {
 public:
  gphGraphHandle() = default;
  virtual ~gphGraphHandle();

  // Installs `graph` (or none). A borrowed graph is first forgotten, never deleted; an owned
  // graph other than the new one is deleted. The handle then owns the new graph unless
  // `borrow` is set.
  void reset(gphGraphBase* graph, bool borrow);

  gphGraphBase* get() const noexcept { return graph_; }
  bool ownsGraph() const noexcept { return owns_; }

  gphGraphHandle(const gphGraphHandle&) = delete;
  gphGraphHandle& operator=(const gphGraphHandle&) = delete;

 private:
  gphGraphBase* graph_ = nullptr;
  bool owns_ = true;
};

// The handle's graph; a handle without one raises
// InternalNullPtr("graph handle dereference", "impl"). The pointer form treats a null handle
// the same way.
gphGraphBase* dereferenceGraphHandle(const gphGraphHandle& handle);
gphGraphBase* dereferenceGraphHandle(const gphGraphHandle* handle);
