// The host class Graph: its class info. The member table arrives with the class's handlers.
#include "bridge/class_info.hpp"
#include "bridge/library_classes.hpp"
#include "graph/graph_handle.hpp"

namespace {

struct GraphBinding {
  using Native = gphGraphHandle;
  static constexpr const char* name = "Graph";
  static MemberTable<gphGraphHandle> members() { return {}; }
};

}  // namespace

using GraphDYNClassInfo = LibraryClassInfo<GraphBinding>;

DYNClassInfo* newGraphClassInfo() { return newClassInfo<GraphDYNClassInfo>(); }
