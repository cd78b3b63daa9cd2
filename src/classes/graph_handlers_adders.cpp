// Graph.addEdge and Graph.addVertex.
//
// addEdge(sources, targets[, value][, data]) resolves each end-point argument into vertex IDs:
// numeric IDs in the graph's range, the IDs of Vertex objects, or, for each element of a struct
// array, the first vertex whose user data equals that element, else a new vertex that carries
// it. Sources are resolved completely before targets, so a vertex that the sources create can
// be found for the targets. Vertices created for struct end points stay when a later step
// fails. Then the lists are paired (one end may be a single vertex) and the edges added.
#include <string>

#include "bridge/array_builders.hpp"
#include "bridge/array_classes.hpp"
#include "bridge/array_copies.hpp"
#include "classes/graph_handler_support.hpp"
#include "classes/graph_handlers.hpp"
#include "cx/except.hpp"
#include "errors/graph_errors.hpp"
#include "graph/vertex_capacity.hpp"
#include "interp/z_interpreter.hpp"

using namespace ZELKOR::graphs;

namespace {

constexpr const char* kUserDataPredicate = "zelkor.internal.container.graph.util.isUserDataEqual";

// A handle to the named host function, made by the host's str2func; InternalBadFcnName(name)
// when it answers none.
OwnedArray callStr2func(const std::string& name) {
  OwnedArray text(vxCreateString(name.c_str()));
  if (!text) throw cx::except::bad_alloc();
  vxArray* inputs[] = {text.get()};
  vxArray* answer = nullptr;
  inCallFcn(1, &answer, 1, inputs, "str2func");
  OwnedArray function(answer);
  if (!function) raiseInternalBadFcnName(InternalBadFcnName(name));
  return function;
}

// One ID per element of a struct array, in linear order: the first vertex (in vertex-list
// order) whose user data the host finds equal to the element, else a new vertex of value 0
// with the element as its user data.
VertexIdList idsForStructElements(const gphGraphHandle* handle, const vxArray* structs) {
  VertexIdList ids;
  const vxSize count = vxGetNumberOfElements(structs);
  HostArrayVector index(1);
  for (vxIndex k = 1; k <= count; ++k) {
    index.setIndex(0, k);
    OwnedArray element(vxSubscriptedReference(structs, 1, index.data()));
    if (!element) throw cx::except::bad_alloc();
    const OwnedArray predicate = callStr2func(kUserDataPredicate);
    const std::size_t found = ids.size();
    dereferenceGraphHandle(handle)->findIf(&ids, nullptr, predicate.get(), element.get(), 1);
    if (ids.size() == found) {
      ids.push_back(dereferenceGraphHandle(handle)->addVertex(0.0, element.get()));
    }
  }
  return ids;
}

// The vertex IDs that one end-point argument of addEdge names, in its linear element order.
VertexIdList resolveEdgeEndpoints(const gphGraphHandle* handle, const vxArray* argument) {
  if (vxIsNumericFlag(argument)) return idsInGraphRange(handle, argument);
  if (isOfClass(argument, kVertexClassName)) return idsOfVertexObjects(argument);
  if (vxIsClass<vxSTRUCT_CLASS>(argument)) return idsForStructElements(handle, argument);
  raiseInvalidPartReferant(InvalidPartReferant(vxGetClassName(argument)));
}

// The optional inputs from position `first` (0-based) on, at most two: a struct or object is
// the edge data, a numeric array the edge value, in either order, each at most once. Errors
// name the 1-based input position.
void readAddEdgeOptions(int nrhs, int first, const DYNValue* prhs, const vxArray*& data,
                        const vxArray*& value) {
  for (int i = first; i < nrhs && i < first + 2; ++i) {
    const vxArray* input = prhs[i].array();
    if (vxIsStructOrObject(input)) {
      if (data != nullptr) raiseDataAlreadySet(DataAlreadySet(i + 1));
      data = input;
    } else if (vxIsNumericFlag(input)) {
      if (value != nullptr) raiseValueAlreadySet(ValueAlreadySet(i + 1));
      value = input;
    } else {
      raiseArgMustBeStructOrNumeric(ArgMustBeStructOrNumeric(i + 1, vxGetClassName(input)));
    }
  }
}

}  // namespace

void Graph_addEdge(gphGraphHandle* handle, int nlhs, DYNValue* plhs, int nrhs,
                   const DYNValue* prhs) {
  // Both ends are required; a call without them is refused before a struct end adds anything.
  const vxArray* sourceArgument = requiredIdInput(nrhs, prhs, 1);
  const vxArray* targetArgument = requiredIdInput(nrhs, prhs, 2);
  const VertexIdList sources = resolveEdgeEndpoints(handle, sourceArgument);
  const VertexIdList targets = resolveEdgeEndpoints(handle, targetArgument);
  const vxArray* data = nullptr;
  const vxArray* value = nullptr;
  readAddEdgeOptions(nrhs, 2, prhs, data, value);

  VertexIdPairs added;
  dereferenceGraphHandle(handle)->addEdgesFromLists(sources, targets, data, value, &added);
  if (nlhs > 0) {
    dereferenceGraphHandle(handle);
    setOutput(plhs, toUint32Matrix(added));
  }
}

// addVertex(), addVertex(count), addVertex(values or data) and addVertex(x, values or data).
// A scalar of an integer class is a count; any other first input gives one vertex per element
// (a double scalar is one vertex with that value).
void Graph_addVertex(gphGraphHandle* handle, int nlhs, DYNValue* plhs, int nrhs,
                     const DYNValue* prhs) {
  std::int64_t count = 1;
  const vxArray* values = nullptr;
  const vxArray* data = nullptr;
  if (const vxArray* first = inputArray(nrhs, prhs, 1)) {
    if (vxIsScalar(first) && isIntegerClass(first)) {
      count = vertexCountAt(first, 0);
    } else {
      count = static_cast<std::int64_t>(vxGetNumberOfElements(first));
      if (vxIsNumericFlag(first)) {
        if (!isVector(first)) {
          const vxSize* dims = first->get_dimensions();
          raiseValuesMustBeDoubleVector(ValuesMustBeDoubleVector(
              vxGetNumberOfDimensions(first), vxGetClassName(first), dims[0], dims[1]));
        }
        values = first;
      } else if (vxIsStructOrObject(first)) {
        data = first;
      } else {
        raiseArgMustBeStructOrNumeric(ArgMustBeStructOrNumeric(1, vxGetClassName(first)));
      }
    }
  }
  if (const vxArray* second = inputArray(nrhs, prhs, 2)) {
    if (vxIsStructOrObject(second)) {
      data = second;
    } else if (vxIsNumericFlag(second)) {
      values = second;
    } else {
      raiseArgMustBeStructOrNumeric(ArgMustBeStructOrNumeric(2, vxGetClassName(second)));
    }
  }
  if (values != nullptr && data != nullptr && vxIsScalar(values) == vxIsScalar(data) &&
      vxGetNumberOfElements(values) != vxGetNumberOfElements(data)) {
    raiseValueAndDataSizeMismatch(
        ValueAndDataSizeMismatch(vxGetNumberOfElements(values), vxGetNumberOfElements(data)));
  }

  VertexIdList newIds;
  gphGraphBase* graph = dereferenceGraphHandle(handle);
  requireRoomForNewVertices(*graph, count);
  graph->addVertices(static_cast<unsigned>(count), data, values, &newIds);
  if (nlhs > 0) setOutput(plhs, toUint32Matrix(newIds));
}
