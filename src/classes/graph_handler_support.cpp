/*
 * Turns handler arguments into vertex IDs, numeric arrays by way of the graph's live range and
 * Vertex objects by way of their parts, raising instead of returning a partial list.
 */
#include "classes/graph_handler_support.hpp"

#include <cstring>

#include "bridge/array_fillers.hpp"
#include "errors/graph_errors.hpp"
#include "graph/vertex_part_base.hpp"

const vxArray* requiredIdInput(int nrhs, const DYNValue* prhs, int k) {
  const vxArray* input = inputArray(nrhs, prhs, k);
  // With nrhs 1, k = 2 raises; a present array without elements passes.
  if (input == nullptr) ZELKOR::graphs::raiseEmptyVertexID(ZELKOR::graphs::EmptyVertexID());
  return input;
}

VertexIdBounds graphIdRange(const gphGraphHandle* handle) {
  // Separate statements fix the read order; calls inside the braces would run smallest first.
  const std::int64_t largest = dereferenceGraphHandle(handle)->maxId();
  const std::int64_t smallest = dereferenceGraphHandle(handle)->minId();
  return {smallest, largest};
}

VertexIdList idsInGraphRange(const gphGraphHandle* handle, const vxArray* ids) {
  return checkedIdListFromArray(ids, graphIdRange(handle));
}

bool isOfClass(const vxArray* a, const char* fullClassName) {
  // Exact name match; inheritance is not considered.
  return std::strcmp(vxGetClassName(a), fullClassName) == 0;
}

VertexIdList idsOfVertexObjects(const vxArray* vertices) {
  VertexIdList ids;
  const vxSize count = vxGetNumberOfElements(vertices);
  for (vxIndex i = 0; i < count; ++i) {
    const gphVertexBase* part = objectArrayElementAs<gphVertexBase>(vertices, i);
    if (part == nullptr) ZELKOR::graphs::raiseNoVertexData(ZELKOR::graphs::NoVertexData());
    // No range check here, unlike idsInGraphRange.
    ids.push_back(part->id());
  }
  return ids;
}
