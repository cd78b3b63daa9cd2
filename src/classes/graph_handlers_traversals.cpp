// Graph.topologicalSort, Graph.depthFirstTraverse and Graph.shortestPaths.
#include <list>

#include "bridge/array_builders.hpp"
#include "bridge/array_fillers.hpp"
#include "classes/graph_handler_support.hpp"
#include "classes/graph_handlers.hpp"
#include "cx/except.hpp"
#include "errors/graph_errors.hpp"

using namespace ZELKOR::graphs;

// The IDs in topological order; an undirected graph has none. A graph with a cycle leaves with
// the search's own error.
void Graph_topologicalSort(gphGraphHandle* handle, int /*nlhs*/, DYNValue* plhs, int /*nrhs*/,
                           const DYNValue* /*prhs*/) {
  if (!dereferenceGraphHandle(handle)->isDirected()) {
    raiseUndirectedTopoSort(UndirectedTopoSort());
  }
  setOutput(plhs, toUint32Matrix(dereferenceGraphHandle(handle)->topologicalSort()));
}

// depthFirstTraverse(starts): for one start the column of the IDs it reaches (the start
// first); for several an n-by-1 cell of such columns. Empty starts answer nothing. The starts
// must be numeric IDs in the graph's range; any other argument names no start and is refused
// with PartIdMustBeNumeric(class name), as an answer for its elements would have no list.
void Graph_depthFirstTraverse(gphGraphHandle* handle, int /*nlhs*/, DYNValue* plhs, int nrhs,
                              const DYNValue* prhs) {
  const vxArray* startArgument = requiredIdInput(nrhs, prhs, 1);
  plhs[0] = DYNValue();
  const vxSize n = vxGetNumberOfElements(startArgument);
  if (n == 0) return;
  if (!vxIsNumericFlag(startArgument)) {
    raisePartIdMustBeNumeric(PartIdMustBeNumeric(vxGetClassName(startArgument)));
  }
  VertexIdList starts = idsInGraphRange(handle, startArgument);
  const std::list<VertexIdList> results =
      dereferenceGraphHandle(handle)->depthFirstTraverse(std::move(starts));
  if (n == 1) {
    setOutput(plhs, toUint32Matrix(results.empty() ? VertexIdList() : results.front()));
    return;
  }
  OwnedArray cells(vxCreateCellMatrix(n, 1));
  if (!cells) throw cx::except::bad_alloc();
  VertexCellFiller filler(cells.get());
  for (const VertexIdList& reached : results) filler(shareArray(toUint32Matrix(reached).release()));
  setOutput(plhs, std::move(cells));
}

// Answers nothing and changes nothing.
void Graph_shortestPaths(gphGraphHandle* /*handle*/, int /*nlhs*/, DYNValue* /*plhs*/, int /*nrhs*/,
                         const DYNValue* /*prhs*/) {}
