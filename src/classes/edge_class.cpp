// The host class Edge: its class info. The member table arrives with the class's handlers.
#include "bridge/class_info.hpp"
#include "bridge/library_classes.hpp"
#include "graph/edge_part_base.hpp"

namespace {

struct EdgeBinding {
  using Native = gphEdgeBase;
  static constexpr const char* name = "Edge";
  static MemberTable<gphEdgeBase> members() { return {}; }
};

}  // namespace

using EdgeDYNClassInfo = LibraryClassInfo<EdgeBinding>;

DYNClassInfo* newEdgeClassInfo() { return newClassInfo<EdgeDYNClassInfo>(); }
