// The methods of TransitiveClosure: out-degrees and out-edges of listed vertices, and the edges
// page by page.
#include <cstdint>
#include <vector>

#include "bridge/array_builders.hpp"
#include "bridge/array_classes.hpp"
#include "bridge/array_fillers.hpp"
#include "bridge/array_holders.hpp"
#include "bridge/scalar_readers.hpp"
#include "bridge/vertex_id_values.hpp"
#include "classes/transitive_closure_handlers.hpp"
#include "closure/transitive_closure.hpp"
#include "cx/except.hpp"
#include "errors/graph_errors.hpp"

namespace {

using namespace ZELKOR::graphs;

// The vertex IDs of input 1, of any numeric class, read by value and truncated toward zero as
// every ID reader does (PartIdMustBeNumeric for an input that is not numeric); the closure then
// refuses those it has no vertex for. The host passes the input whenever a script does; a call
// without it has no IDs to answer for and is refused rather than read past the inputs.
VertexIdList closureIdsArgument(int nrhs, const DYNValue* prhs) {
  if (nrhs < 1) raiseEmptyVertexID(EmptyVertexID());
  const vxArray* ids = prhs[0].array();
  if (!vxIsNumeric(ids)) raisePartIdMustBeNumeric(PartIdMustBeNumeric(vxGetClassName(ids)));
  return idListFromArray(ids);
}

// Element 0 of input `position` as an unsigned 32-bit number (a negative value becomes a large
// one), or 0 when the call has no such input. An input without elements is refused by the
// reader (NumericMustBeScalar).
std::uint32_t rangeArgument(int position, int nrhs, const DYNValue* prhs) {
  if (nrhs < position) return 0;
  const vxArray* a = prhs[position - 1].array();
  if (!vxIsNumericFlag(a)) raiseArgMustBeNumeric(ArgMustBeNumeric(position, vxGetClassName(a)));
  return static_cast<std::uint32_t>(numericElementAs<std::int32_t>(a, 0));
}

}  // namespace

void TransitiveClosure_OutEdgeCount(gphTClosure* closure, int /*nlhs*/, DYNValue* plhs, int nrhs,
                                    const DYNValue* prhs) {
  const VertexIdList ids = closureIdsArgument(nrhs, prhs);
  std::list<std::uint32_t> degrees;
  for (const std::uint32_t id : ids) {
    degrees.push_back(static_cast<std::uint32_t>(closure->outDegree(id)));
  }
  OwnedArray answer = toUint32Matrix(degrees);
  plhs[0] = DYNValue::fromArray(releaseToHost(answer));
}

void TransitiveClosure_OutEdgeVectors(gphTClosure* closure, int /*nlhs*/, DYNValue* plhs, int nrhs,
                                      const DYNValue* prhs) {
  plhs[0] = DYNValue();
  const VertexIdList ids = closureIdsArgument(nrhs, prhs);
  std::vector<ClosureEdgeList> lists;
  lists.reserve(ids.size());
  for (const std::uint32_t id : ids) lists.push_back(closure->successors(id));

  if (lists.size() == 1) {
    OwnedArray answer = toUint32Matrix(lists.front());
    plhs[0] = DYNValue::fromArray(releaseToHost(answer));
    return;
  }
  OwnedArray cells(vxCreateCellMatrix(lists.size(), 1));
  if (!cells) throw cx::except::bad_alloc();
  EdgeCellFiller fill(cells.get());
  for (const ClosureEdgeList& pairs : lists) fill(shareArray(toUint32Matrix(pairs).release()));
  plhs[0] = DYNValue::fromArray(releaseToHost(cells));
}

void TransitiveClosure_EdgeRange(gphTClosure* closure, int /*nlhs*/, DYNValue* plhs, int nrhs,
                                 const DYNValue* prhs) {
  const std::uint32_t start = rangeArgument(1, nrhs, prhs);
  const std::uint32_t count = rangeArgument(2, nrhs, prhs);
  OwnedArray answer = toUint32Matrix(closure->edgeRange(start, count));
  plhs[0] = DYNValue::fromArray(releaseToHost(answer));
}
