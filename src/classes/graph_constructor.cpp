#include "classes/graph_constructor.hpp"

#include <algorithm>
#include <memory>

#include "bridge/array_classes.hpp"
#include "bridge/scalar_readers.hpp"
#include "bridge/vertex_id_values.hpp"
#include "classes/graph_option_parser.hpp"
#include "errors/graph_errors.hpp"
#include "graph/graph.hpp"
#include "graph/vertex_capacity.hpp"

using namespace ZELKOR::graphs;

namespace {

constexpr const char* kClassName = "Graph";
constexpr const char* const kOptionNames[] = {"directed"};
constexpr unsigned kMaxArguments = 4;

// Installs a new, empty graph of the kind, without user data.
void installNewGraph(gphGraphHandle* handle, bool directed) {
  std::unique_ptr<gphGraphBase> graph;
  if (directed) {
    graph = std::make_unique<gphGraph<DirectedGraph>>();
  } else {
    graph = std::make_unique<gphGraph<UndirectedGraph>>();
  }
  handle->reset(graph.release(), false);
  dereferenceGraphHandle(handle)->setData(nullptr);
}

// addVertices for a count read from element 0 of a numeric scalar, after the room check.
void addCountedVertices(gphGraphHandle* handle, const vxArray* countArray, const vxArray* data) {
  gphGraphBase* graph = dereferenceGraphHandle(handle);
  const std::int64_t count = vertexCountAt(countArray, 0);
  requireRoomForNewVertices(*graph, count);
  graph->addVertices(static_cast<unsigned>(count), data, nullptr, nullptr);
}

// The largest ID of an edge matrix of an ID class, every element checked to be a whole
// number that a vertex ID can be. Matrices of other classes are left to the graph, which
// refuses them before it adds anything.
template <class T>
std::int64_t largestCheckedId(const vxArray* matrix) {
  const vxSize count = vxGetNumberOfElements(matrix);
  std::int64_t largest = 0;
  for (vxIndex k = 0; k < count; ++k) {
    const T v = vxElementAt<T>(matrix, k);
    if constexpr (std::is_same_v<T, std::uint32_t>) {
      largest = std::max<std::int64_t>(largest, v);
    } else {
      const std::int64_t id = wholeElementValue<T>(v, matrix);
      vertexIdWithin(id, anyVertexIdValue);
      largest = std::max(largest, id);
    }
  }
  return largest;
}

void requireRoomForMatrixIds(const gphGraphBase& graph, const vxArray* matrix) {
  if (vxIsEmpty(matrix)) return;
  std::int64_t largest = 0;
  switch (vxGetClassID(matrix)) {
    case vxDOUBLE_CLASS:
    case vxINT32_CLASS:
    case vxUINT32_CLASS:
    case vxUINT64_CLASS:
      largest = dispatchVertexIdClass<std::int64_t>(
          matrix, [&](auto tag) { return largestCheckedId<typename decltype(tag)::type>(matrix); });
      break;
    default:
      return;
  }
  requireRoomForNewVertices(graph, largest + 1);
}

}  // namespace

void initFromEdgeVector(gphGraphHandle* handle, const vxArray* edgeVector,
                        const vxArray* vertexValues, const vxArray* edgeValues,
                        const vxArray* vertexData, const vxArray* edgeData) {
  const vxSize ndims = vxGetNumberOfDimensions(edgeVector);
  if (ndims != 2) {
    raiseInitMatrixWrongDims(InitMatrixWrongDims("Edge", "edge vector", 2, ndims));
  }
  const vxSize rows = edgeVector->get_dimensions()[0];
  const vxSize columns = edgeVector->get_dimensions()[1];
  if (rows != 2 && columns != 2) {
    raiseInitMatrixWrongShape(InitMatrixWrongShape("Edge", "edge vector", "2", "N", rows, columns));
  }
  gphGraphBase* graph = dereferenceGraphHandle(handle);
  requireRoomForMatrixIds(*graph, edgeVector);
  graph->addEdgeVector(edgeVector, vertexValues, edgeValues, vertexData, edgeData);
}

void constructGraph(gphGraphHandle* handle, int nrhs, const DYNValue* prhs) {
  const unsigned n = nrhs > 0 ? static_cast<unsigned>(nrhs) : 0u;
  const GraphOptionParser parser(prhs, n, kOptionNames, 1);
  if (n > kMaxArguments) {
    raiseWrongNumberConstructorArgs(WrongNumberConstructorArgs(kClassName, "0 to 4", n));
  }
  if (n == 0) {
    installNewGraph(handle, false);
    return;
  }
  if (parser.hasOptions()) {
    const vxArray* directed = parser.optionValue("directed");
    installNewGraph(handle, directed != nullptr && scalar_bool(directed));
  }
  if (handle->get() == nullptr) raiseNoDirection(NoDirection(kClassName));

  switch (parser.positionalCount()) {
    case 2: {
      // One struct (objects do not count here) and one numeric array, in either order.
      const vxArray* data = parser.nthArgumentOfClass(0, vxSTRUCT_CLASS);
      if (data == nullptr) raiseMissingUserData(MissingUserData(kClassName, n));
      const vxArray* numbers = parser.nthArgumentMatching(0, &vxIsNumericFlag);
      if (numbers == nullptr) raiseMissingVertexEdgeData(MissingVertexEdgeData(kClassName, n));
      if (vxIsScalar(numbers)) {
        addCountedVertices(handle, numbers, data);
      } else {
        initFromEdgeVector(handle, numbers, nullptr, nullptr, nullptr, data);
      }
      break;
    }
    case 1: {
      const vxArray* argument = parser.positionalArgument(0);
      if (vxIsNumericFlag(argument) && vxIsScalar(argument)) {
        addCountedVertices(handle, argument, nullptr);
      } else if (vxIsNumericFlag(argument)) {
        initFromEdgeVector(handle, argument, nullptr, nullptr, nullptr, nullptr);
      } else if (vxIsStructOrObject(argument)) {
        dereferenceGraphHandle(handle)->setData(argument);
      } else {
        raiseUnexpectedArgType(UnexpectedArgType(
            1, kClassName, "numeric scalar, 2xN matrix or a structure", vxGetClassName(argument)));
      }
      break;
    }
    default:
      break;  // no positional argument, or more than two: nothing more to build
  }
}
