// Graph.transitiveClosure: the closure of the graph as a new TransitiveClosure object.
#include <memory>
#include <vector>

#include "bridge/array_fillers.hpp"
#include "bridge/array_holders.hpp"
#include "classes/graph_handlers.hpp"
#include "classes/transitive_closure_handlers.hpp"
#include "closure/transitive_closure.hpp"
#include "graph/graph_handle.hpp"

void Graph_transitiveClosure(gphGraphHandle* handle, int /*nlhs*/, DYNValue* plhs, int /*nrhs*/,
                             const DYNValue* /*prhs*/) {
  auto closure = std::make_unique<gphTClosure>();
  dereferenceGraphHandle(handle)->transitiveClosure(*closure);
  // From the call on the object array owns the closure, also when making it fails.
  const std::vector<gphTClosure*> natives{closure.get()};
  closure.release();
  OwnedArray answer = makeObjectArray(kTransitiveClosureClassName, natives);
  plhs[0] = DYNValue::fromArray(releaseToHost(answer));
}
