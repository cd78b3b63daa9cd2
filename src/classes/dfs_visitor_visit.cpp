// DFSVisitor.visit(graph[, start]): traverses the graph depth first with the visitor's records
// and answers a struct of what each active event collected; a second output lists the
// recorded vertices as Vertex objects in visit order.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "bridge/array_builders.hpp"
#include "bridge/array_copies.hpp"
#include "bridge/array_fillers.hpp"
#include "bridge/vertex_id_values.hpp"
#include "classes/dfs_visitor_handlers.hpp"
#include "cx/except.hpp"
#include "errors/graph_errors.hpp"
#include "graph/graph_handle.hpp"
#include "traversal/callback_objects.hpp"
#include "traversal/dfs_events.hpp"

using namespace ZELKOR::graphs;

namespace {

// The handle of the first element of a Graph object array. Anything else (another class, an
// empty object array, no object at all) is no graph to visit.
gphGraphHandle* graphHandleArgument(const vxArray* a) {
  if (a == nullptr || vxGetClassID(a) != vxOBJECT_CLASS || vxGetNumberOfElements(a) == 0 ||
      std::string(vxGetClassName(a)) != kGraphClassName) {
    raiseVisitorRequiresGraph(VisitorRequiresGraph(dfsVisitorClassName));
  }
  return objectArrayElementAs<gphGraphHandle>(a, 0);
}

// A numeric scalar of any class holding a vertex ID, read by value and truncated toward zero
// (a double 2, a double 2.5, an int8 2 and a uint64 2 are all vertex 2); NaN, an infinity or a
// value no 64-bit integer holds raises BadVertexIDType and a negative or too large one
// VertexIDOutOfRange, as the Graph methods refuse IDs. Whether the graph has that vertex is for
// the search to say.
unsigned startIdArgument(const vxArray* a) {
  if (!vxIsScalar(a)) {
    raiseArgMustBeScalar(ArgMustBeScalar(1, static_cast<std::int64_t>(vxGetNumberOfDimensions(a))));
  }
  if (!vxIsNumeric(a)) raiseArgMustBeNumeric(ArgMustBeNumeric(1, vxGetClassName(a)));
  const std::optional<std::int64_t> id = wholeScalarValue(a);
  if (!id) raiseBadVertexIDType(BadVertexIDType(vxGetClassName(a)));
  return vertexIdWithin(*id, anyVertexIdValue);
}

// A 1-by-1 struct with one field per active event, in slot order, each holding a shared-data
// copy of the event's results; an event that has recorded nothing yet holds the empty double.
OwnedArray resultsStruct(const gphDFSVisitorOfIds& visitor) {
  const std::vector<std::string> names = visitor.activeEventNames();
  std::vector<const char*> fields = toCStrings(names);
  const vxSize dims[] = {1, 1};
  OwnedArray results(vxCreateStructArray(2, dims, static_cast<int>(fields.size()), fields.data()));
  if (!results) throw cx::except::bad_alloc();
  for (unsigned index = 0; index < kDfsEventCount; ++index) {
    const zelkor_visitor* record = visitor.record(index);
    if (record == nullptr) continue;
    OwnedArray value = record->results ? sharedCopyArray(record->results.get())
                                       : OwnedArray(vxCreateDoubleMatrix(0, 0, vxREAL));
    if (!value) throw cx::except::bad_alloc();
    vxSetField(results.get(), 0, dfsEventNames[index].c_str(), value.release());
  }
  return results;
}

}  // namespace

void DFSVisitor_visit(gphDFSVisitorOfIds* visitor, int nlhs, DYNValue* plhs, int nrhs,
                      const DYNValue* prhs) {
  if (nrhs < 1) raiseVisitorRequiresGraph(VisitorRequiresGraph(dfsVisitorClassName));
  gphGraphHandle* handle = graphHandleArgument(prhs[0].array());
  const unsigned startId = nrhs >= 2 ? startIdArgument(prhs[1].array()) : 0;
  const bool listVertices = nlhs >= 2;
  const auto visitOrder =
      listVertices ? boost::make_shared<VertexIdList>() : boost::shared_ptr<VertexIdList>();

  visitor->startVisitorTraversal(*dereferenceGraphHandle(handle), visitOrder, startId);

  OwnedArray results = resultsStruct(*visitor);
  OwnedArray vertices;
  if (listVertices) {
    visitor->replaceVisitedVertices(dereferenceGraphHandle(handle)->vertexParts(visitOrder.get()));
    vertices = visitedVertexObjects(*visitor);
  }
  plhs[0] = DYNValue::fromArray(releaseToHost(results));
  if (listVertices) plhs[1] = DYNValue::fromArray(releaseToHost(vertices));
}
