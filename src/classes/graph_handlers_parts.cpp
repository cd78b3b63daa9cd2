// Graph.vertex and Graph.edge: Vertex and Edge objects for IDs and (source, target) rows.
//
// Each element is checked and its part made before the next element is read; the objects
// made so far sit in the answer array, which is destroyed with them when a later one fails.
#include "bridge/array_fillers.hpp"
#include "classes/graph_handler_support.hpp"
#include "classes/graph_handlers.hpp"
#include "cx/except.hpp"
#include "errors/graph_errors.hpp"
#include "graph/edge_part_base.hpp"
#include "graph/vertex_part_base.hpp"

using namespace ZELKOR::graphs;

namespace {

// A new 1-by-count object array of the class, every element empty.
OwnedArray newObjectRow(DYNClass* cls, vxSize count) {
  OwnedArray objects(omCreateZDYNMatrix(1, count, cls->getNameID()));
  if (!objects) throw cx::except::bad_alloc();
  return objects;
}

// A new part of the vertex: VertexIDOutOfRange(id, smallest, largest) outside the graph's
// range (EmptyGraph without one), BadVertexID(id) for a removed vertex inside it.
gphVertexBase* makeVertexObjectForId(const gphGraphHandle* handle, std::int64_t id) {
  const VertexId checked = vertexIdWithin(id, graphIdRange(handle));
  return dereferenceGraphHandle(handle)->vertex(checked);
}

// A new part of the edge: BadEdgeVertex(source, target, smallest, largest) when an end lies
// outside the graph's range (EmptyGraph without one), then EmptyGraph or DullGraph from the
// graph when there is no such edge.
gphEdgeBase* makeEdgeObjectForIds(const gphGraphHandle* handle, std::int64_t source,
                                  std::int64_t target) {
  const VertexIdBounds range = graphIdRange(handle);
  if (source < range.lo || source > range.hi || target < range.lo || target > range.hi) {
    raiseBadEdgeVertex(BadEdgeVertex(source, target, range.lo, range.hi));
  }
  return dereferenceGraphHandle(handle)->edge(static_cast<VertexId>(source),
                                              static_cast<VertexId>(target));
}

}  // namespace

// vertex(ids): a 1-by-K Vertex array, one object per ID in linear order.
void Graph_vertex(gphGraphHandle* handle, int /*nlhs*/, DYNValue* plhs, int nrhs,
                  const DYNValue* prhs) {
  DYNClass* cls = zkbridge::requireClass(kVertexClassName);
  const vxArray* ids = requiredIdInput(nrhs, prhs, 1);
  if (vxIsEmpty(ids)) raiseEmptyVertexID(EmptyVertexID());
  const vxSize count = vxGetNumberOfElements(ids);
  OwnedArray objects = newObjectRow(cls, count);
  VertexObjectFiller fill(objects.get(), cls);
  dispatchVertexIdClass<void>(ids, [&](auto tag) {
    using T = typename decltype(tag)::type;
    for (vxIndex k = 0; k < count; ++k) {
      fill(makeVertexObjectForId(handle, wholeElementValue<T>(vxElementAt<T>(ids, k), ids)));
    }
  });
  setOutput(plhs, std::move(objects));
}

// edge(pairs): a 1-by-K Edge array for a K-row matrix, one object per row (source in column 1,
// target in column 2; further columns are not read). A matrix without rows answers the 1-by-0
// array without any check; one with rows but fewer than two columns raises
// PartIdMustBeMatrix(number of dimensions, rows, columns), as it holds no pair to read.
void Graph_edge(gphGraphHandle* handle, int /*nlhs*/, DYNValue* plhs, int nrhs,
                const DYNValue* prhs) {
  DYNClass* cls = zkbridge::requireClass(kEdgeClassName);
  const vxArray* pairs = requiredIdInput(nrhs, prhs, 1);
  const vxSize rows = pairs->get_dimensions()[0];
  OwnedArray objects = newObjectRow(cls, rows);
  if (rows > 0 && pairs->get_dimensions()[1] < 2) {
    raisePartIdMustBeMatrix(
        PartIdMustBeMatrix(vxGetNumberOfDimensions(pairs), rows, vxGetN(pairs)));
  }
  EdgeObjectFiller fill(objects.get(), cls);
  for (vxIndex i = 0; i < rows; ++i) {
    const std::int64_t source = wholeIdValueAt(pairs, i);
    const std::int64_t target = wholeIdValueAt(pairs, i + rows);
    fill(makeEdgeObjectForIds(handle, source, target));
  }
  setOutput(plhs, std::move(objects));
}
