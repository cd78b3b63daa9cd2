// The host class TransitiveClosure: its class info, constructor object and member table. The
// native object is the closure object gphTClosure; the host deletes it through the class info
// when the object dies.
#include <cstdint>

#include "bridge/class_info.hpp"
#include "bridge/library_classes.hpp"
#include "classes/transitive_closure_handlers.hpp"
#include "closure/transitive_closure.hpp"

namespace {

// What LibraryClassInfo and ConstructorObject are instantiated with: the native type, how to make
// and fill one, and the member table.
struct TransitiveClosureBinding {
  using Native = gphTClosure;
  // Matches the last component of kTransitiveClosureClassName, the full name under which
  // Graph.transitiveClosure makes its objects; rename both together.
  static constexpr const char* name = "TransitiveClosure";

  static gphTClosure* newNative() { return new gphTClosure(); }
  // Fills an already allocated closure from the edge file; an input count other than 2 raises
  // WrongNumberConstructorArgs.
  static void construct(gphTClosure* closure, int nrhs, const DYNValue* prhs) {
    TransitiveClosure_construct(closure, nrhs, prhs);
  }

  static MemberTable<gphTClosure> members() {
    // A function-local static, so the rows are built once, on the first call, and outlive every
    // table returned. The rows whose getter allocates name a matching release: the ID type text
    // has its own, the two arrays share freeArrayValue. The counts are plain numbers and need
    // none.
    static const PropertyRow<gphTClosure> properties[] = {
        {"VertexCount", scalarTypeText<std::uint64_t>(),
         propertyHandlers(&TransitiveClosure_VertexCount_get), 0, 2, 0x2820,
         "Number of vertices in the transitive closure"},
        {"EdgeCount", scalarTypeText<std::uint64_t>(),
         propertyHandlers(&TransitiveClosure_EdgeCount_get), 0, 2, 0x2820,
         "Number of edges in the transitive closure"},
        {"VertexIdType", "asciiString",
         propertyHandlers(&TransitiveClosure_VertexIdType_get, nullptr,
                          &TransitiveClosure_VertexIdType_release),
         0, 2, 0x2820, "Data type of Vertex IDs"},
        {"VertexIDs", classTypeText<std::uint32_t>(),
         propertyHandlers(&TransitiveClosure_VertexIDs_get, nullptr, &freeArrayValue<gphTClosure>),
         0, 2, 0x2020, "List of vertex identifiers"},
        {"EdgeVectors", classTypeText<std::uint32_t>(),
         propertyHandlers(&TransitiveClosure_EdgeVectors_get, nullptr,
                          &freeArrayValue<gphTClosure>),
         0, 2, 0x2020, "List of edges by (source, target) vertex pairs"},
    };
    // OutEdgeVectors declares its output as "any" because one ID answers a single uint32 matrix,
    // while any other number of IDs answers a cell column with one matrix per ID. EdgeRange reads
    // a missing start or count as 0.
    static const MethodRow<gphTClosure> methods[] = {
        // name             inputs after the object  outputs   answer
        {"OutEdgeCount",
         {"any"},
         {"any"},
         MethodAnswer::withAnswer,
         &TransitiveClosure_OutEdgeCount},
        {"OutEdgeVectors",
         {"uint32"},
         {"any"},
         MethodAnswer::withAnswer,
         &TransitiveClosure_OutEdgeVectors},
        {"EdgeRange",
         {"any", "any"},
         {"uint32"},
         MethodAnswer::withAnswer,
         &TransitiveClosure_EdgeRange},
    };
    return {properties, methods};
  }
};

}  // namespace

using TransitiveClosureDYNClassInfo = LibraryClassInfo<TransitiveClosureBinding>;
using TransitiveClosure_Constructor = ConstructorObject<TransitiveClosureBinding>;

// The binding has internal linkage, so other source files reach this class info through this
// function.
DYNClassInfo* newTransitiveClosureClassInfo() {
  return newClassInfo<TransitiveClosureDYNClassInfo>();
}
