#include <boost/make_shared.hpp>

#include "bridge/array_classes.hpp"
#include "bridge/scalar_readers.hpp"
#include "bridge/struct_fields.hpp"
#include "classes/dfs_visitor_handlers.hpp"
#include "errors/graph_errors.hpp"
#include "traversal/dfs_events.hpp"

using namespace ZELKOR::graphs;

// Each element replaces the record of its event as soon as it is read: an element that fails
// leaves the records of the elements before it in place.
void DFSVisitor_construct(gphDFSVisitorOfIds* visitor, int nrhs, const DYNValue* prhs) {
  if (nrhs == 0) return;
  if (nrhs > 1) {
    raiseWrongNumberConstructorArgs(
        WrongNumberConstructorArgs(dfsVisitorClassName, "0 or 1", static_cast<std::int64_t>(nrhs)));
  }
  const vxArray* callbacks = prhs[0].array();
  if (!vxIsStructOrObject(callbacks)) {
    raiseVisitorRequiresCallbackStruct(VisitorRequiresCallbackStruct(dfsVisitorClassName));
  }
  const auto end = StructElementCursor::end(callbacks);
  for (auto at = StructElementCursor::begin(callbacks); at != end; ++at) {
    const std::string eventName = scalarSearchEvent(getStructField(at, "event"));
    const unsigned index = eventIndexFromName(eventName);
    // A field without a value means none; any array, even an empty one, is taken.
    const vxArray* state = getStructField(at, "state");
    const vxArray* callback = getStructField(at, "callback");
    visitor->setRecord(index, boost::make_shared<zelkor_visitor>(callback, state, eventName));
  }
}
