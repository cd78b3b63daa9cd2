/*
 * Gives each native part its own host object, in order, while a local guard owns the parts not yet
 * handed over. Both public overloads share wrapParts and differ just in the part type. When a step
 * raises, the guard deletes the remaining parts during unwinding.
 */
#include "classes/part_object_arrays.hpp"

#include <cstddef>

#include "bridge/array_fillers.hpp"
#include "cx/except.hpp"
#include "errors/graph_errors.hpp"
#include "graph/edge_part_base.hpp"
#include "graph/vertex_part_base.hpp"
#include "zdyn/zdyn.hpp"

namespace {

template <class Part>
std::vector<OwnedArray> wrapParts(const std::vector<Part*>& parts, const char* className) {
  // parts[handed..] have no object yet and are still ours to delete.
  struct Leftovers {
    const std::vector<Part*>& parts;
    std::size_t handed = 0;
    // With three parts and a failure while wrapping the second, handed is already 2, so just
    // parts[2] is deleted here; after a full run nothing is left to delete.
    ~Leftovers() {
      for (std::size_t i = handed; i < parts.size(); ++i) delete parts[i];
    }
  } leftovers{parts};

  DYNClass* cls = DYNClass::getClass(DYNNameID(className));
  if (cls == nullptr) {
    ZELKOR::graphs::raiseInternalNullPtr(
        ZELKOR::graphs::InternalNullPtr("makePartObjectArray", "ZDYN class"));
  }
  const DYNNameID& nameId = cls->getNameID();
  std::vector<OwnedArray> objects;
  objects.reserve(parts.size());
  while (leftovers.handed < parts.size()) {
    // Made before handed is advanced, so that if this raises, the current part still belongs to
    // the guard.
    DYNInterfacePtr object = cls->newObject();
    // wrapElementObject takes the part from here on, also when it fails.
    Part* part = parts[leftovers.handed++];
    objects.push_back(wrapElementObject(part, object, nameId));
  }
  return objects;
}

}  // namespace

std::vector<OwnedArray> makePartObjectArray(const std::vector<gphVertexBase*>& parts,
                                            const char* className) {
  return wrapParts(parts, className);
}

std::vector<OwnedArray> makePartObjectArray(const std::vector<gphEdgeBase*>& parts,
                                            const char* className) {
  return wrapParts(parts, className);
}
