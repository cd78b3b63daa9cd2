// The host class Vertex: one vertex of a graph, made only by the library (Graph.vertex, findIf,
// the edge ends of traversals). Scripts read its ID, value, user data and edges and set its value
// and user data.
#include <cstdint>

#include "bridge/class_info.hpp"
#include "bridge/library_classes.hpp"
#include "classes/graph_handler_support.hpp"
#include "classes/part_handlers.hpp"
#include "graph/vertex_part_base.hpp"

namespace {

constexpr auto Vertex_Data_get = &partDataGet<gphVertexBase>;
constexpr auto Vertex_Data_set = &partDataSet<gphVertexBase>;
constexpr auto Vertex_ID_get = &partNumber<gphVertexBase, &gphVertexBase::id>;
constexpr auto Vertex_Value_get = &partValueGet<gphVertexBase>;
constexpr auto Vertex_Value_set = &partValueSet<gphVertexBase>;
constexpr auto Vertex_EdgeCount_get = &partNumber<gphVertexBase, &gphVertexBase::edgeCount>;
constexpr auto Vertex_InEdgeCount_get = &partNumber<gphVertexBase, &gphVertexBase::inEdgeCount>;
constexpr auto Vertex_OutEdgeCount_get = &partNumber<gphVertexBase, &gphVertexBase::outEdgeCount>;

struct VertexBinding {
  using Native = gphVertexBase;
  static constexpr const char* name = "Vertex";

  static MemberTable<gphVertexBase> members() {
    const char* const id = scalarTypeText<std::uint32_t>();
    const char* const count = scalarTypeText<std::uint64_t>();
    // Value is settable here (set access 0), unlike Edge.Value; EdgeCount carries the flags of
    // Data, ID and Value, the other counts and lists 0x2020.
    static const PropertyRow<gphVertexBase> properties[] = {
        // name  type text  getter / setter / release  get access, set access, flags, description
        {"Data", "any", propertyHandlers(Vertex_Data_get, Vertex_Data_set), 0, 0, 0x2820, "Data"},
        {"ID", id, propertyHandlers(Vertex_ID_get), 0, 2, 0x2820, "ID"},
        {"Value", "double scalar", propertyHandlers(Vertex_Value_get, Vertex_Value_set), 0, 0,
         0x2820, "Value"},
        {"EdgeCount", count, propertyHandlers(Vertex_EdgeCount_get), 0, 2, 0x2820,
         "Number of incident edges"},
        {"InEdgeCount", count, propertyHandlers(Vertex_InEdgeCount_get), 0, 2, 0x2020,
         "Number of edges ending at the vertex"},
        {"InEdges", kEdgeClassName,
         propertyHandlers(&Vertex_InEdges_get, nullptr, &freeArrayValue<gphVertexBase>), 0, 2,
         0x2020, "Edges ending at the vertex"},
        {"OutEdgeCount", count, propertyHandlers(Vertex_OutEdgeCount_get), 0, 2, 0x2020,
         "Number of edges beginning at the vertex"},
        {"OutEdges", kEdgeClassName,
         propertyHandlers(&Vertex_OutEdges_get, nullptr, &freeArrayValue<gphVertexBase>), 0, 2,
         0x2020, "Edges beginning at the vertex"},
    };
    static const MethodRow<gphVertexBase> methods[] = {
        // name   inputs after the object  outputs  answer  handler
        {"edges", {}, {kEdgeClassName}, MethodAnswer::withAnswer, &Vertex_edges},
    };
    return {properties, methods};
  }
};

}  // namespace

using VertexDYNClassInfo = LibraryClassInfo<VertexBinding>;

DYNClassInfo* newVertexClassInfo() { return newClassInfo<VertexDYNClassInfo>(); }
