// DFSVisitor.getValues(event), getState(event) and getVertices(): what earlier visits collected.
#include <memory>
#include <vector>

#include "bridge/array_copies.hpp"
#include "bridge/array_fillers.hpp"
#include "bridge/scalar_readers.hpp"
#include "classes/dfs_visitor_handlers.hpp"
#include "cx/except.hpp"
#include "errors/graph_errors.hpp"
#include "graph/vertex_part_base.hpp"
#include "traversal/callback_objects.hpp"
#include "traversal/dfs_events.hpp"

using namespace ZELKOR::graphs;

namespace {

// The record of the event named by input 1 (absent when not given).
const zelkor_visitor& recordOfInput(const gphDFSVisitorOfIds& visitor, int nrhs,
                                    const DYNValue* prhs) {
  return visitor.recordByName(scalarSearchEvent(nrhs > 0 ? prhs[0].array() : nullptr));
}

// A shared-data copy of a record's array; the empty double when the record has none.
vxArray* answerOf(const OwnedArray& kept) {
  OwnedArray answer =
      kept ? sharedCopyArray(kept.get()) : OwnedArray(vxCreateDoubleMatrix(0, 0, vxREAL));
  if (!answer) throw cx::except::bad_alloc();
  return releaseToHost(answer);
}

}  // namespace

OwnedArray visitedVertexObjects(const gphDFSVisitorOfIds& visitor) {
  std::vector<std::unique_ptr<gphVertexBase>> clones;
  clones.reserve(visitor.visitedVertices()->size());
  for (const auto& part : *visitor.visitedVertices()) clones.emplace_back(part->clone());
  std::vector<gphVertexBase*> natives;
  natives.reserve(clones.size());
  for (auto& clone : clones) natives.push_back(clone.get());
  // makeObjectArray owns every native from the call on.
  for (auto& clone : clones) static_cast<void>(clone.release());
  return makeObjectArray(kVertexClassName, natives);
}

void DFSVisitor_getValues(gphDFSVisitorOfIds* visitor, int /*nlhs*/, DYNValue* plhs, int nrhs,
                          const DYNValue* prhs) {
  if (visitor->visitedVertices() == nullptr) {
    raiseValuesRequireVisit(ValuesRequireVisit(dfsVisitorClassName));
  }
  plhs[0] = DYNValue::fromArray(answerOf(recordOfInput(*visitor, nrhs, prhs).results));
}

void DFSVisitor_getState(gphDFSVisitorOfIds* visitor, int /*nlhs*/, DYNValue* plhs, int nrhs,
                         const DYNValue* prhs) {
  plhs[0] = DYNValue::fromArray(answerOf(recordOfInput(*visitor, nrhs, prhs).state));
}

// Objects of the package's Vertex class, named by its full name as the host looks classes up.
void DFSVisitor_getVertices(gphDFSVisitorOfIds* visitor, int /*nlhs*/, DYNValue* plhs, int /*nrhs*/,
                            const DYNValue* /*prhs*/) {
  if (visitor->visitedVertices() == nullptr) {
    raiseVerticesRequireVisit(VerticesRequireVisit(dfsVisitorClassName));
  }
  OwnedArray vertices = visitedVertexObjects(*visitor);
  plhs[0] = DYNValue::fromArray(releaseToHost(vertices));
}
