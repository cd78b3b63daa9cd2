// Graph.isVertex and Graph.isEdge: one logical answer per ID or per (source, target) pair.
//
// Both read the graph's range first, so a graph without vertices raises EmptyGraph; IDs outside
// the range are not refused (isVertex answers false for them, isEdge lets the graph's lookup
// refuse them), but every ID, a fraction truncated toward zero, must be a value that a vertex ID
// can be.
#include <list>

#include "bridge/array_builders.hpp"
#include "classes/graph_handler_support.hpp"
#include "classes/graph_handlers.hpp"
#include "errors/graph_errors.hpp"

using namespace ZELKOR::graphs;

namespace {

// The ID argument of either method: input 1, numeric, after the range read.
const vxArray* numericIdArgument(const gphGraphHandle* handle, int nrhs, const DYNValue* prhs) {
  const vxArray* ids = requiredIdInput(nrhs, prhs, 1);
  if (!vxIsNumericFlag(ids)) raiseBadVertexIDType(BadVertexIDType(vxGetClassName(ids)));
  graphIdRange(handle);
  return ids;
}

}  // namespace

void Graph_isVertex(gphGraphHandle* handle, int nlhs, DYNValue* plhs, int nrhs,
                    const DYNValue* prhs) {
  const vxArray* argument = numericIdArgument(handle, nrhs, prhs);
  std::list<bool> answers;
  for (unsigned id : checkedIdListFromArray(argument, anyVertexIdValue)) {
    answers.push_back(dereferenceGraphHandle(handle)->isVertex(id));
  }
  if (nlhs > 0) setOutput(plhs, toLogicalMatrix(answers));
}

void Graph_isEdge(gphGraphHandle* handle, int nlhs, DYNValue* plhs, int nrhs,
                  const DYNValue* prhs) {
  const vxArray* argument = numericIdArgument(handle, nrhs, prhs);
  std::list<bool> answers;
  for (const VertexIdPair& pair : checkedEdgePairsFromArray(argument, anyVertexIdValue)) {
    answers.push_back(dereferenceGraphHandle(handle)->isEdge(pair.first, pair.second));
  }
  if (nlhs > 0) setOutput(plhs, toLogicalMatrix(answers));
}
