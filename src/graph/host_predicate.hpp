// Asking the host whether a vertex or an edge satisfies a script's predicate.
//
// The library never applies a predicate itself: for each part it calls the host function
// "zelkor.reqtrace.internal.predicateSatisfied" with the predicate, the part's ID (a uint64
// array: 1-by-1 for a vertex, 1-by-2 source then target for an edge), its value (a double
// scalar), its user data as the graph stores it and, when given, the caller's search data. The
// answer must be a logical scalar (scalar_bool and its errors). Every array made for one call
// is released when the call ends, also when the host or the answer raises.
#pragma once

#include "bridge/array_holders.hpp"
#include "vx/vx.hpp"

// The host function every search call goes through.
inline constexpr const char* kPredicateSatisfiedFunction =
    "zelkor.reqtrace.internal.predicateSatisfied";

// `data` is the caller's own share of the part's user data (empty for a part without any):
// the predicate may replace the part's data while it runs, and the array it was handed must
// outlive the call. `empty` is the 1-by-0 double array offered for missing data; a search
// passes one for all its calls (it has no elements a predicate could change), and without it
// each call makes its own when it needs one.
bool callVertexPredicate(unsigned id, double value, SharedArray data, const vxArray* predicate,
                         const vxArray* searchData, vxArray* empty = nullptr);
bool callEdgePredicate(unsigned sourceId, unsigned targetId, double value, SharedArray data,
                       const vxArray* predicate, const vxArray* searchData,
                       vxArray* empty = nullptr);

// Calls the host with (predicate, id, value, data) and, when searchData is not null, searchData
// as a fifth input. A null predicate raises InternalNullPredicate; null user data is offered as
// a 1-by-0 double array.
bool callHostPredicate(const SharedArray& id, const SharedArray& value, const SharedArray& data,
                       const vxArray* predicate, const vxArray* searchData,
                       vxArray* empty = nullptr);

// A null input slot takes `empty` (borrowed: the slot does not own it).
void emptyIfNull(vxArray*& slot, vxArray* empty) noexcept;

// A new 1-by-0 double array, the stand-in for missing user data.
OwnedArray newEmptyDataArray();
