// The host class Graph: its class info, its constructor object and its member table.
//
// The class info makes each new object's native data, a gphGraphHandle without a graph that
// will own the graph its construction installs; destroying the object deletes the handle and,
// with it, that graph. The member table binds ten properties and 53 method signatures to the
// handlers of graph_handlers.hpp; the signatures of addEdge and findIf are generated from their
// input lists.
#include <iterator>
#include <vector>

#include "bridge/class_info.hpp"
#include "bridge/library_classes.hpp"
#include "classes/graph_constructor.hpp"
#include "classes/graph_handlers.hpp"
#include "graph/graph_handle.hpp"

namespace {

using Row = MethodRow<gphGraphHandle>;
constexpr MethodAnswer kAnswer = MethodAnswer::withAnswer;

// The host's class name of vertex IDs, "uint32", as the element-type table records it.
const char* idClass() { return classTypeText<std::uint32_t>(); }

// addEdge: each pair of end-point types with 0, 1 and 2 optional inputs after it.
void appendAddEdgeRows(std::vector<Row>& rows) {
  const char* const kVertex = "zelkor.internal.container.graph.Vertex";
  const char* const kEndPointPairs[][2] = {
      {kVertex, kVertex},  {"struct", "struct"},   {kVertex, "struct"},
      {"struct", kVertex}, {idClass(), idClass()}, {"double", "double"},
  };
  const TypeTexts outputs(idClass());
  for (const auto& pair : kEndPointPairs) {
    rows.push_back({"addEdge", {pair[0], pair[1]}, outputs, kAnswer, &Graph_addEdge});
    rows.push_back({"addEdge", {pair[0], pair[1], "any"}, outputs, kAnswer, &Graph_addEdge});
    rows.push_back({"addEdge", {pair[0], pair[1], "any", "any"}, outputs, kAnswer, &Graph_addEdge});
  }
}

// isVertex and isEdge: one signature per ID class.
void appendIdTestRows(std::vector<Row>& rows, const char* name, MethodHandler<gphGraphHandle> h) {
  for (const char* typeText : {"double", "int32", "int64", "uint32", "uint64"}) {
    rows.push_back({name, {typeText}, {"logical"}, kAnswer, h});
  }
}

// findIf: every input list with one output, then the first four again with two outputs. The
// seventh list appears twice.
void appendFindIfRows(std::vector<Row>& rows) {
  const TypeTexts kInputLists[] = {
      {"function_handle"},
      {"function_handle", "cell"},
      {"function_handle", "any"},
      {"function_handle", "any", "cell"},
      {"function_handle", "char"},
      {"function_handle", "char", "cell"},
      {"function_handle", "any", "char"},
      {"function_handle", "any", "char", "cell"},
      {"function_handle", "any", "char"},
  };
  for (const TypeTexts& inputs : kInputLists) {
    rows.push_back({"findIf", inputs, {"any"}, kAnswer, &Graph_findIf});
  }
  for (std::size_t k = 0; k < 4; ++k) {
    rows.push_back({"findIf", kInputLists[k], {idClass(), idClass()}, kAnswer, &Graph_findIf});
  }
}

std::vector<Row> graphMethodRows() {
  std::vector<Row> rows;
  appendAddEdgeRows(rows);
  rows.push_back({"removeVertex", {"any"}, {}, MethodAnswer::withoutAnswer, &Graph_removeVertex});
  rows.push_back({"addVertex", {}, {idClass()}, kAnswer, &Graph_addVertex});
  rows.push_back({"addVertex", {"any"}, {idClass()}, kAnswer, &Graph_addVertex});
  rows.push_back({"addVertex", {"any", "any"}, {idClass()}, kAnswer, &Graph_addVertex});
  appendIdTestRows(rows, "isVertex", &Graph_isVertex);
  appendIdTestRows(rows, "isEdge", &Graph_isEdge);
  const Row kOthers[] = {
      {"shortestPaths", {"char"}, {"double"}, kAnswer, &Graph_shortestPaths},
      {"topologicalSort", {}, {idClass()}, kAnswer, &Graph_topologicalSort},
      {"depthFirstTraverse", {idClass()}, {idClass()}, kAnswer, &Graph_depthFirstTraverse},
      {"transitiveClosure",
       {},
       {"zelkor.internal.container.graph.TransitiveClosure"},
       kAnswer,
       &Graph_transitiveClosure},
      {"vertex", {"any"}, {"zelkor.internal.container.graph.Vertex"}, kAnswer, &Graph_vertex},
      {"edge", {"any"}, {"zelkor.internal.container.graph.Edge"}, kAnswer, &Graph_edge},
      {"partProperty", {"char", idClass()}, {"any"}, kAnswer, &Graph_partProperty},
      {"partProperty", {"char", "char"}, {"any"}, kAnswer, &Graph_partProperty},
  };
  rows.insert(rows.end(), std::begin(kOthers), std::end(kOthers));
  appendFindIfRows(rows);
  return rows;
}

struct GraphBinding {
  using Native = gphGraphHandle;
  static constexpr const char* name = "Graph";

  static gphGraphHandle* newNative() { return new gphGraphHandle(); }
  static void construct(gphGraphHandle* handle, int nrhs, const DYNValue* prhs) {
    constructGraph(handle, nrhs, prhs);
  }

  static MemberTable<gphGraphHandle> members() {
    static const PropertyRow<gphGraphHandle> properties[] = {
        // Saving answers a fresh struct on every read; its release destroys it once the host
        // has taken it.
        {"SerializedGraph", "struct",
         propertyHandlers(&Graph_SerializedGraph_get, &Graph_SerializedGraph_set,
                          &Graph_SerializedGraph_release),
         2, 2, 0x4040, "Properties"},
        {"Data", "any", propertyHandlers(&Graph_Data_get, &Graph_Data_set), 0, 0, 0x2820,
         "Properties"},
        {"VertexCount", scalarTypeText<std::uint64_t>(), propertyHandlers(&Graph_VertexCount_get),
         0, 2, 0x2820, "Number of vertices in the graph"},
        {"EdgeCount", scalarTypeText<std::uint64_t>(), propertyHandlers(&Graph_EdgeCount_get), 0, 2,
         0x2820, "Number of edges in the graph"},
        {"VertexIdType", "asciiString",
         propertyHandlers(&Graph_VertexIdType_get, nullptr, &Graph_VertexIdType_release), 0, 2,
         0x2820, "Data type of Vertex IDs"},
        {"IsDirected", "logical scalar", propertyHandlers(&Graph_IsDirected_get), 0, 2, 0x2820,
         "Are the edges in the graph directed?"},
        {"MaxID", scalarTypeText<std::uint32_t>(), propertyHandlers(&Graph_MaxID_get), 0, 2, 0x2020,
         "Largest vertex identifier"},
        {"MinID", scalarTypeText<std::uint32_t>(), propertyHandlers(&Graph_MinID_get), 0, 2, 0x2020,
         "Smallest vertex identifier"},
        {"VertexIDs", classTypeText<std::uint32_t>(),
         propertyHandlers(&Graph_VertexIDs_get, nullptr, &freeArrayValue<gphGraphHandle>), 0, 2,
         0x2020, "List of vertex identifiers"},
        {"EdgeVectors", classTypeText<std::uint32_t>(),
         propertyHandlers(&Graph_EdgeVectors_get, nullptr, &freeArrayValue<gphGraphHandle>), 0, 2,
         0x2020, "List of edges by (source, target) vertex pairs"},
    };
    static const std::vector<Row> methods = graphMethodRows();
    return {properties, {methods.data(), methods.size()}};
  }
};

}  // namespace

using GraphDYNClassInfo = LibraryClassInfo<GraphBinding>;
using Graph_Constructor = ConstructorObject<GraphBinding>;

DYNClassInfo* newGraphClassInfo() { return newClassInfo<GraphDYNClassInfo>(); }
