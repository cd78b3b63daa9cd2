// Graph.findIf(predicate, [part type], [count], [search data]): the vertices and edges for
// which the host predicate answers true, vertices first, at most `count` of them.
//
// Output 1 by what was found: nothing, a 0-by-0 uint32 array; only edges, their (source,
// target) pairs as N-by-2 uint32; only vertices, their IDs as N-by-1 uint32; both, an
// (nV + nE)-by-1 cell of Vertex objects followed by Edge objects.
#include <memory>
#include <utility>
#include <vector>

#include "bridge/array_builders.hpp"
#include "bridge/array_fillers.hpp"
#include "classes/find_if_options.hpp"
#include "classes/graph_handlers.hpp"
#include "classes/part_object_arrays.hpp"
#include "cx/except.hpp"
#include "errors/graph_errors.hpp"
#include "graph/graph_handle.hpp"

namespace {

constexpr const char* kVertexClass = "zelkor.internal.container.graph.Vertex";
constexpr const char* kEdgeClass = "zelkor.internal.container.graph.Edge";

template <class Part>
std::vector<OwnedArray> partObjects(std::vector<Part*>* parts, const char* className) {
  const std::unique_ptr<std::vector<Part*>> owned(parts);
  return makePartObjectArray(*owned, className);
}

// Every found part as a host object: the vertices in match order, then the edges.
OwnedArray partObjectCell(const gphGraphBase& graph, const VertexIdList& vertexHits,
                          const VertexIdPairs& edgeHits) {
  std::vector<OwnedArray> objects = partObjects(graph.vertexParts(&vertexHits), kVertexClass);
  std::vector<OwnedArray> edgeObjects = partObjects(graph.edgeParts(&edgeHits), kEdgeClass);
  for (OwnedArray& edge : edgeObjects) objects.push_back(std::move(edge));

  OwnedArray cell(vxCreateCellMatrix(objects.size(), 1));
  if (!cell) throw cx::except::bad_alloc();
  VertexCellFiller fill(cell.get());
  for (OwnedArray& object : objects) fill(shareArray(object.release()));
  return cell;
}

OwnedArray findIfAnswer(const gphGraphBase& graph, const VertexIdList& vertexHits,
                        const VertexIdPairs& edgeHits) {
  if (!vertexHits.empty() && !edgeHits.empty()) {
    return partObjectCell(graph, vertexHits, edgeHits);
  }
  if (!vertexHits.empty()) return toUint32Matrix(vertexHits);
  if (!edgeHits.empty()) return toUint32Matrix(edgeHits);
  OwnedArray none(vxCreateNumericMatrix(0, 0, vxUINT32_CLASS, vxREAL));
  if (!none) throw cx::except::bad_alloc();
  return none;
}

}  // namespace

void Graph_findIf(gphGraphHandle* handle, int /*nlhs*/, DYNValue* plhs, int nrhs,
                  const DYNValue* prhs) {
  // A call that reaches the handler without its predicate is refused before any slot is read.
  const vxArray* predicate = nrhs > 0 ? prhs[0].array() : nullptr;
  if (predicate == nullptr) {
    ZELKOR::graphs::raiseInternalNullPredicate(ZELKOR::graphs::InternalNullPredicate());
  }
  const FindIfOptions options = readFindIfOptions(handle, nrhs, prhs);

  VertexIdList vertexHits;
  VertexIdPairs edgeHits;
  dereferenceGraphHandle(handle)->findIf(options.searchVertices ? &vertexHits : nullptr,
                                         options.searchEdges ? &edgeHits : nullptr, predicate,
                                         options.searchData, options.count);

  OwnedArray answer = findIfAnswer(*dereferenceGraphHandle(handle), vertexHits, edgeHits);
  plhs[0] = DYNValue::fromArray(releaseToHost(answer));
}
