// The host class TransitiveClosure: its class info. The member table arrives with the class's
// handlers.
#include "bridge/class_info.hpp"
#include "bridge/library_classes.hpp"

namespace {

// Stands in for the native object until the class lands.
struct TransitiveClosureNative {};

struct TransitiveClosureBinding {
  using Native = TransitiveClosureNative;
  static constexpr const char* name = "TransitiveClosure";
  static MemberTable<TransitiveClosureNative> members() { return {}; }
};

}  // namespace

using TransitiveClosureDYNClassInfo = LibraryClassInfo<TransitiveClosureBinding>;

DYNClassInfo* newTransitiveClosureClassInfo() {
  return newClassInfo<TransitiveClosureDYNClassInfo>();
}
