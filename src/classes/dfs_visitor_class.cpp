// The host class DFSVisitor: its class info, constructor and member table.
#include "bridge/class_info.hpp"
#include "bridge/library_classes.hpp"
#include "classes/dfs_visitor_handlers.hpp"

namespace {

constexpr const char* kGraphArgument = "zelkor.internal.container.graph.Graph";

struct DFSVisitorBinding {
  using Native = gphDFSVisitorOfIds;
  static constexpr const char* name = "DFSVisitor";

  // Every visitor records the visit order at discovery.
  static Native* newNative() { return new gphDFSVisitorOfIds(0); }
  static void construct(Native* native, int nrhs, const DYNValue* prhs) {
    DFSVisitor_construct(native, nrhs, prhs);
  }

  static MemberTable<Native> members() {
    static const PropertyRow<Native> properties[] = {
        // Fresh cell arrays: the host hands each back to freeArrayValue once it has copied it.
        {"ActiveEvents", "cell",
         propertyHandlers(&DFSVisitor_ActiveEvents_get, nullptr, &freeArrayValue<Native>), 0, 2,
         0x2820, "Names of the events for which data is collected."},
        {"EventNames", "cell",
         propertyHandlers(&DFSVisitor_EventNames_get, nullptr, &freeArrayValue<Native>), 0, 2,
         0x2820, "Names of the events for which data is collected."},
    };
    static const MethodRow<Native> methods[] = {
        // name  inputs after the object  outputs  answer  handler
        {"visit",
         {kGraphArgument, "uint32"},
         {"any", "any"},
         MethodAnswer::withAnswer,
         &DFSVisitor_visit},
        {"visit", {kGraphArgument, "uint32"}, {"any"}, MethodAnswer::withAnswer, &DFSVisitor_visit},
        {"getValues", {"char"}, {"double"}, MethodAnswer::withAnswer, &DFSVisitor_getValues},
        {"getState", {"char"}, {"any"}, MethodAnswer::withAnswer, &DFSVisitor_getState},
        {"getVertices", {}, {"Vertex"}, MethodAnswer::withAnswer, &DFSVisitor_getVertices},
    };
    return {properties, methods};
  }
};

}  // namespace

using DFSVisitorDYNClassInfo = LibraryClassInfo<DFSVisitorBinding>;

DYNClassInfo* newDFSVisitorClassInfo() { return newClassInfo<DFSVisitorDYNClassInfo>(); }
