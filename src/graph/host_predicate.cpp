/*
 * Packs the ID, value and data of a vertex or an edge into host arrays, makes one host call and
 * turns its answer into a bool. The vertex and edge forms differ only in the ID array, one element
 * or two, and both end in callHostPredicate, which fills null slots before the call. A failed
 * allocation becomes bad_alloc before the host is reached.
 */
#include "graph/host_predicate.hpp"

#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "bridge/scalar_readers.hpp"
#include "cx/except.hpp"
#include "errors/graph_errors.hpp"
#include "interp/z_interpreter.hpp"

namespace {

// A new 1-by-n uint64 array of the given IDs, shared so that it is destroyed on every path.
SharedArray newIdArray(std::initializer_list<unsigned> ids) {
  SharedArray a = shareArray(vxCreateNumericMatrix(1, ids.size(), vxUINT64_CLASS, vxREAL));
  if (!a) throw cx::except::bad_alloc();
  auto* bytes = static_cast<unsigned char*>(vxGetData(a.get()));
  // The uint64 loop variable widens each 32-bit ID, so sizeof id is 8: IDs 3 and 8 fill 16 bytes,
  // in the order given.
  for (const std::uint64_t id : ids) {
    std::memcpy(bytes, &id, sizeof id);
    bytes += sizeof id;
  }
  return a;
}

SharedArray newValueScalar(double value) {
  SharedArray a = shareArray(vxCreateDoubleScalar(value));
  if (!a) throw cx::except::bad_alloc();
  return a;
}

}  // namespace

OwnedArray newEmptyDataArray() {
  OwnedArray empty(vxCreateDoubleMatrix(1, 0, vxREAL));
  if (!empty) throw cx::except::bad_alloc();
  return empty;
}

void emptyIfNull(vxArray*& slot, vxArray* empty) noexcept {
  if (slot == nullptr) slot = empty;
}

bool callHostPredicate(const SharedArray& id, const SharedArray& value, const SharedArray& data,
                       const vxArray* predicate, const vxArray* searchData, vxArray* empty) {
  // The host refuses null inputs; without a given stand-in one is made when a slot needs it.
  OwnedArray ownEmpty;
  // The host takes its inputs as mutable slots but only reads them.
  vxArray* inputs[] = {const_cast<vxArray*>(predicate), id.get(), value.get(), data.get(),
                       const_cast<vxArray*>(searchData)};
  const int inputCount = searchData != nullptr ? 5 : 4;
  if (predicate == nullptr) {
    ZELKOR::graphs::raiseInternalNullPredicate(ZELKOR::graphs::InternalNullPredicate());
  }
  // Slot 0 was checked above. Without search data the count is 4, so the null fifth slot is
  // neither filled nor passed.
  for (int k = 1; k < inputCount; ++k) {
    if (inputs[k] != nullptr) continue;
    // Made at most once per call: empty then points to it, and further null slots borrow the same
    // array.
    if (empty == nullptr) {
      ownEmpty = newEmptyDataArray();
      empty = ownEmpty.get();
    }
    emptyIfNull(inputs[k], empty);
  }

  vxArray* answer = nullptr;
  inCallFcn(1, &answer, inputCount, inputs, kPredicateSatisfiedFunction);
  // Held before it is read, so the answer is released even when scalar_bool raises.
  const OwnedArray heldAnswer(answer);
  return scalar_bool(heldAnswer.get());
}

bool callVertexPredicate(unsigned id, double value, SharedArray data, const vxArray* predicate,
                         const vxArray* searchData, vxArray* empty) {
  return callHostPredicate(newIdArray({id}), newValueScalar(value), data, predicate, searchData,
                           empty);
}

bool callEdgePredicate(unsigned sourceId, unsigned targetId, double value, SharedArray data,
                       const vxArray* predicate, const vxArray* searchData, vxArray* empty) {
  return callHostPredicate(newIdArray({sourceId, targetId}), newValueScalar(value), data, predicate,
                           searchData, empty);
}
