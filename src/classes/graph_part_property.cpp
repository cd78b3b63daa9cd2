// Graph.partProperty(name, parts): one property ("value" or "data") of many parts in one array.
// The parts are a column of vertex IDs, a matrix of (source, target) ID pairs read two by two
// along its rows, or a part type ("vertex" or "edge") for every part of that type. IDs are read
// by value, a fraction truncated toward zero, as every Graph method reads them. Output 1 is the
// list, or no array when there are no parts.
#include <string>
#include <utility>

#include <boost/algorithm/string/predicate.hpp>

#include "bridge/array_classes.hpp"
#include "bridge/array_holders.hpp"
#include "bridge/scalar_readers.hpp"
#include "bridge/vertex_id_values.hpp"
#include "classes/graph_handler_support.hpp"
#include "classes/graph_handlers.hpp"
#include "errors/graph_errors.hpp"
#include "graph/graph_handle.hpp"

using namespace ZELKOR::graphs;

namespace {

constexpr const char* kWhere = "Graph.partProperty";

// Input k; a call without it, or a slot without an array, raises InternalNullPtr(
// "Graph.partProperty", "input <k>").
const vxArray* requiredInput(int nrhs, const DYNValue* prhs, int k) {
  const vxArray* input = inputArray(nrhs, prhs, k);
  if (input == nullptr) {
    raiseInternalNullPtr(InternalNullPtr(kWhere, "input " + std::to_string(k)));
  }
  return input;
}

OwnedArray partPropertyOfIds(gphGraphHandle* handle, const std::string& name, const vxArray* ids) {
  const vxSize ndims = vxGetNumberOfDimensions(ids);
  if (ndims != 2) {
    raisePartIdMustBeMatrix(PartIdMustBeMatrix(ndims, ids->get_dimensions()[0], vxGetN(ids)));
  }
  // Any ID from 0 to 4294967295 is read; the graph's lookups refuse those that name no vertex.
  if (vxGetN(ids) == 1) {
    const VertexIdList list = idListFromArray(ids);
    return dereferenceGraphHandle(handle)->partProperty(name, &list);
  }
  const VertexIdPairs pairs = idPairsFromArray(ids);
  return dereferenceGraphHandle(handle)->partProperty(name, &pairs);
}

}  // namespace

void Graph_partProperty(gphGraphHandle* handle, int /*nlhs*/, DYNValue* plhs, int nrhs,
                        const DYNValue* prhs) {
  const std::string name = scalarPartProperty(requiredInput(nrhs, prhs, 1));
  const vxArray* parts = requiredInput(nrhs, prhs, 2);

  OwnedArray list;
  if (vxIsNumericFlag(parts)) {
    list = partPropertyOfIds(handle, name, parts);
  } else if (vxGetClassID(parts) != vxCHAR_CLASS) {
    raisePartIdMustBeNumericOrChar(PartIdMustBeNumericOrChar(vxGetClassName(parts)));
  } else {
    const std::string partType = scalarPartType(parts);
    if (!boost::algorithm::iequals(partType, "vertex") &&
        !boost::algorithm::iequals(partType, "edge")) {
      raiseInvalidPartType(InvalidPartType(partType));
    }
    list = dereferenceGraphHandle(handle)->partProperty(name, partType);
  }
  setOutput(plhs, std::move(list));
}
