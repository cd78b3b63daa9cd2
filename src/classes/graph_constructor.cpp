#include "classes/graph_constructor.hpp"

#include <algorithm>
#include <cstring>
#include <memory>

#include "bridge/array_classes.hpp"
#include "bridge/array_holders.hpp"
#include "bridge/scalar_readers.hpp"
#include "bridge/vertex_id_values.hpp"
#include "classes/graph_option_parser.hpp"
#include "cx/except.hpp"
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

// An edge matrix whose IDs have been checked, in the form the graph reads fastest: uint32, the
// given matrix itself or a copy of the same shape; and its largest ID, -1 when it has none.
struct CheckedEdgeMatrix {
  const vxArray* ids = nullptr;
  OwnedArray copy;
  std::int64_t largest = -1;
};

// Every element of a double, int32 or uint64 matrix, a fraction truncated toward zero, must be
// a value that a vertex ID can be; the copy holds them as uint32, so the graph converts nothing.
// Matrices of classes that IDs cannot have are passed on unchecked: the graph refuses them before
// it adds anything.
CheckedEdgeMatrix checkEdgeMatrixIds(const vxArray* matrix) {
  CheckedEdgeMatrix checked;
  checked.ids = matrix;
  const vxSize count = vxGetNumberOfElements(matrix);
  switch (vxGetClassID(matrix)) {
    case vxUINT32_CLASS: {
      for (vxIndex k = 0; k < count; ++k) {
        checked.largest =
            std::max<std::int64_t>(checked.largest, vxElementAt<std::uint32_t>(matrix, k));
      }
      return checked;
    }
    case vxDOUBLE_CLASS:
    case vxINT32_CLASS:
    case vxUINT64_CLASS:
      break;
    default:
      return checked;
  }
  checked.copy.reset(vxCreateNumericArray(vxGetNumberOfDimensions(matrix), matrix->get_dimensions(),
                                          vxUINT32_CLASS, vxREAL));
  if (!checked.copy) throw cx::except::bad_alloc();
  auto* out = static_cast<std::uint32_t*>(vxGetData(checked.copy.get()));
  dispatchVertexIdClass<void>(matrix, [&](auto tag) {
    using T = typename decltype(tag)::type;
    for (vxIndex k = 0; k < count; ++k) {
      const VertexId id =
          vertexIdWithin(wholeElementValue<T>(vxElementAt<T>(matrix, k), matrix), anyVertexIdValue);
      checked.largest = std::max<std::int64_t>(checked.largest, id);
      std::memcpy(out + k, &id, sizeof id);
    }
  });
  checked.ids = checked.copy.get();
  return checked;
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
  const CheckedEdgeMatrix matrix = checkEdgeMatrixIds(edgeVector);
  if (matrix.largest >= 0) requireRoomForNewVertices(*graph, matrix.largest + 1);
  graph->addEdgeVector(matrix.ids, vertexValues, edgeValues, vertexData, edgeData);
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
