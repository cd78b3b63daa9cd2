// The host class DFSVisitor: its class info. The member table arrives with the class's handlers.
#include "bridge/class_info.hpp"
#include "bridge/library_classes.hpp"

namespace {

// Stands in for the native object until the class lands.
struct DFSVisitorNative {};

struct DFSVisitorBinding {
  using Native = DFSVisitorNative;
  static constexpr const char* name = "DFSVisitor";
  static MemberTable<DFSVisitorNative> members() { return {}; }
};

}  // namespace

using DFSVisitorDYNClassInfo = LibraryClassInfo<DFSVisitorBinding>;

DYNClassInfo* newDFSVisitorClassInfo() { return newClassInfo<DFSVisitorDYNClassInfo>(); }
