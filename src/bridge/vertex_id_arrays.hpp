// Vertex IDs and (source, target) pairs read from numeric host arrays.
//
// Two families:
//  - the range-testing readers (checkedIdListFromArray, checkedEdgePairsFromArray, and
//    edgePairsFromArray without the test) read the classes double, int32, uint32 and uint64
//    through the converting scalar iterator and test each ID against a range the caller gives;
//  - the ID readers (idListFromArray, idPairsFromArray) read any numeric class after the
//    pre-check checkVertexIdArrayClass, which refuses every value that is not an unsigned
//    32-bit ID; callers then test the IDs against their graph's own range.
//
// A vertex ID is an unsigned 32-bit integer: floating values are truncated toward zero, wider
// integers cut to their low 32 bits (an int32 -1 is 4294967295, a double 2^32 + 1 is 1). The
// range-testing readers take NaN and infinities as 0, as every conversion of the bridge does;
// the pre-check of the ID readers refuses them. Range tests are unsigned.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <list>
#include <type_traits>
#include <utility>
#include <vector>

#include "bridge/array_iterator.hpp"
#include "bridge/raise_message.hpp"
#include "vx/vx.hpp"

using VertexId = std::uint32_t;
using VertexIdList = std::list<VertexId>;
using VertexIdPair = std::pair<VertexId, VertexId>;
using VertexIdPairs = std::vector<VertexIdPair>;

inline constexpr VertexId largestVertexId = std::numeric_limits<VertexId>::max();

// --- Range-testing readers ------------------------------------------------------------------

// Appends one ID per element, in column order. A class other than double, int32, uint32 and
// uint64 raises PartIdMustBeNumeric(class name). With check set, an ID outside [lo, hi] raises
// VertexIDOutOfRange(ID, lo, hi); the IDs before it are already appended.
void checkedIdListFromArray(const vxArray* a, VertexIdList& list, VertexId lo, VertexId hi,
                            bool check);

// The ID, or VertexIDOutOfRange(ID, lo, hi) when check is set and it lies outside [lo, hi].
VertexId checkRange(VertexId id, VertexId lo, VertexId hi, bool check);

// Replaces the vector's contents with the array's floor(count / 2) pairs: down the columns of
// an array with fewer rows than columns (2-by-N: (m(0,j), m(1,j))), else along the rows (N-by-2
// and 2-by-2: (m(i,0), m(i,1))); an odd last element is not read. Classes as for
// checkedIdListFromArray. With check set, the first pair with an end outside [lo, hi] raises
// BadEdgeVertex(source, target, lo, hi); the vector then holds the pairs before it.
void checkedEdgePairsFromArray(const vxArray* a, VertexIdPairs& pairs, VertexId lo, VertexId hi,
                               bool check);

// The pairs as checkedEdgePairsFromArray reads them, without class dispatch or range test: an
// element of a class the scalar iterator does not read raises InternalBadScalarIteratorType.
VertexIdPairs edgePairsFromArray(const vxArray* a);

// --- ID readers -------------------------------------------------------------------------------

// The array's IDs in column order, of any numeric class, after checkVertexIdArrayClass. The
// given list is replaced (it is left as it was when the pre-check fails).
VertexIdList& idListFromArray(const vxArray* a, VertexIdList& list);
VertexIdList idListFromArray(const vxArray* a);

// floor(count / 2) pairs of consecutive elements in row order (for an N-by-2 array its rows;
// for a wider one consecutive elements of each row, continuing on the next row). Fewer than two
// elements give no pairs and the class is not looked at; otherwise any numeric class after
// checkVertexIdArrayClass. The given vector is replaced.
VertexIdPairs& idPairsFromArray(const vxArray* a, VertexIdPairs& pairs);
VertexIdPairs idPairsFromArray(const vxArray* a);

// Every element must be a valid vertex ID: for integer classes a value in [0, 4294967295], for
// single and double a finite value whose truncation toward zero lies there (fractions pass and
// are truncated like everywhere else; NaN and infinities are refused). The first element in
// column order that is not raises VertexIDOutOfRange(element, 0, 4294967295); a class that is
// not numeric raises BadVertexIDType(class name).
void checkVertexIdArrayClass(const vxArray* a);

// The arithmetic in which range tests on elements of type T are made: wide enough to hold both
// T's values and the bounds of a vertex ID (int64 for signed, uint64 for unsigned, double for
// floating classes).
template <class T>
using RangeBound =
    std::conditional_t<std::is_floating_point_v<T>, double,
                       std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>>;

// v < lo or v > hi, in T's own arithmetic widened to RangeBound<T>. A floating value is
// compared after truncation toward zero, and NaN is always outside.
template <class T>
bool isOutsideRange(T v, RangeBound<T> lo, RangeBound<T> hi) {
  if constexpr (std::is_floating_point_v<T>) {
    const double whole = std::trunc(static_cast<double>(v));
    return !(whole >= lo && whole <= hi);
  } else {
    const RangeBound<T> w = static_cast<RangeBound<T>>(v);
    return w < lo || w > hi;
  }
}

// The element as a message argument: integers extended by their own signedness, floating
// values by the unsigned 64-bit conversion.
template <class T>
std::int64_t idErrorArgument(T v) {
  if constexpr (std::is_floating_point_v<T>) {
    return static_cast<std::int64_t>(vxconvert::toUint64(v));
  } else {
    return static_cast<std::int64_t>(v);
  }
}

// Raises VertexIDOutOfRange(element, lo, hi) for the first element in column order that is
// outside [lo, hi]. The array is of T's class.
template <class T>
void checkIdsInRange(const vxArray* a, RangeBound<T> lo, RangeBound<T> hi) {
  const auto last = vxArrayIterator<T>::end(a);
  const auto bad = std::find_if(vxArrayIterator<T>::begin(a, true), last,
                                [&](T v) { return isOutsideRange<T>(v, lo, hi); });
  if (bad != last) {
    zkbridge::raiseMessage(ZELKOR::graphs::VertexIDOutOfRange(
        idErrorArgument(*bad), idErrorArgument(lo), idErrorArgument(hi)));
  }
}
