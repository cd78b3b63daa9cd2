// The host class Vertex: its class info. The member table arrives with the class's handlers.
#include "bridge/class_info.hpp"
#include "bridge/library_classes.hpp"
#include "graph/vertex_part_base.hpp"

namespace {

struct VertexBinding {
  using Native = gphVertexBase;
  static constexpr const char* name = "Vertex";
  static MemberTable<gphVertexBase> members() { return {}; }
};

}  // namespace

using VertexDYNClassInfo = LibraryClassInfo<VertexBinding>;

DYNClassInfo* newVertexClassInfo() { return newClassInfo<VertexDYNClassInfo>(); }
