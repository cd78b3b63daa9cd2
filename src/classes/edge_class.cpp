// The host class Edge: one edge of a graph, made only by the library (Graph.edge, findIf, the
// edge lists of Vertex, traversals). Scripts read its ends, value and user data and set its
// value and user data.
#include <cstdint>

#include "bridge/class_info.hpp"
#include "bridge/library_classes.hpp"
#include "classes/part_handlers.hpp"
#include "graph/edge_part_base.hpp"

namespace {

constexpr auto Edge_Data_get = &partDataGet<gphEdgeBase>;
constexpr auto Edge_Data_set = &partDataSet<gphEdgeBase>;
constexpr auto Edge_TargetID_get = &partNumber<gphEdgeBase, &gphEdgeBase::targetId>;
constexpr auto Edge_SourceID_get = &partNumber<gphEdgeBase, &gphEdgeBase::sourceId>;
constexpr auto Edge_Value_get = &partValueGet<gphEdgeBase>;
constexpr auto Edge_Value_set = &partValueSet<gphEdgeBase>;

struct EdgeBinding {
  using Native = gphEdgeBase;
  static constexpr const char* name = "Edge";

  static MemberTable<gphEdgeBase> members() {
    const char* const id = scalarTypeText<std::uint32_t>();
    // Value has a setter although its set access is 2, unlike Vertex.Value.
    static const PropertyRow<gphEdgeBase> properties[] = {
        // name  type text  getter / setter  get access, set access, flags, description
        {"Data", "any", propertyHandlers(Edge_Data_get, Edge_Data_set), 0, 0, 0x2820, "Data"},
        {"TargetID", id, propertyHandlers(Edge_TargetID_get), 0, 2, 0x2820,
         "Vertex where the edge ends"},
        {"SourceID", id, propertyHandlers(Edge_SourceID_get), 0, 2, 0x2820,
         "Vertex where the edge begins"},
        {"Value", "double scalar", propertyHandlers(Edge_Value_get, Edge_Value_set), 0, 2, 0x2820,
         "Value"},
    };
    return {properties, {}};
  }
};

}  // namespace

using EdgeDYNClassInfo = LibraryClassInfo<EdgeBinding>;

DYNClassInfo* newEdgeClassInfo() { return newClassInfo<EdgeDYNClassInfo>(); }
