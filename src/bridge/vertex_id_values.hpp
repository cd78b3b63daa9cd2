// Vertex IDs read from numeric host arrays, by value: the one reader of every member that takes
// vertex IDs or (source, target) pairs.
//
// A vertex ID is a whole number from 0 to 4294967295. An element is taken by its value in its
// own class, a fraction truncated toward zero (1.9 is 1, -0.5 is 0), and never cut or wrapped
// into that range. Two refusals, each naming only what is true of the element:
//  - a value outside the accepted bounds raises VertexIDOutOfRange(value, lo, hi) with the
//    truncated value exactly (a negative int32 -1 is -1, a double 2^32 is 4294967296);
//  - an element that no 64-bit signed integer states after truncation (NaN, an infinity, a
//    magnitude of 2^63 or more) raises BadVertexIDType(class name of the array): it is no ID,
//    and its value cannot be named as one.
// The readers take the ID classes double, int32, uint32 and uint64; any other class raises
// PartIdMustBeNumeric(class name), also for an array without elements.
#pragma once

#include <cstdint>
#include <limits>
#include <list>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "bridge/array_classes.hpp"
#include "bridge/raise_message.hpp"
#include "vx/vx.hpp"

using VertexId = std::uint32_t;
using VertexIdList = std::list<VertexId>;
using VertexIdPair = std::pair<VertexId, VertexId>;
using VertexIdPairs = std::vector<VertexIdPair>;

inline constexpr VertexId largestVertexId = std::numeric_limits<VertexId>::max();

// The range an ID must lie in, inclusive. Signed, so that a refusal can name a negative value.
struct VertexIdBounds {
  std::int64_t lo;
  std::int64_t hi;
};
// Every value a vertex ID can take.
inline constexpr VertexIdBounds anyVertexIdValue{0, std::int64_t{largestVertexId}};

// Calls f(vxElementTag<T>{}) for the four ID classes; any other class (and a class without
// plain elements) raises PartIdMustBeNumeric(class name).
template <class R, class F>
R dispatchVertexIdClass(const vxArray* a, F&& f) {
  switch (vxGetClassID(a)) {
    case vxDOUBLE_CLASS:
      return f(vxElementTag<double>{});
    case vxINT32_CLASS:
      return f(vxElementTag<std::int32_t>{});
    case vxUINT32_CLASS:
      return f(vxElementTag<std::uint32_t>{});
    case vxUINT64_CLASS:
      return f(vxElementTag<std::uint64_t>{});
    default:
      zkbridge::raiseMessage(ZELKOR::graphs::PartIdMustBeNumeric(vxGetClassName(a)));
  }
}

// The value truncated toward zero, as the signed 64-bit integer it then is; nothing for a value
// that no such integer states (NaN, an infinity, a magnitude of 2^63 or more).
template <class T>
std::optional<std::int64_t> truncatedWholeNumber(T v) {
  if constexpr (std::is_floating_point_v<T>) {
    // -2^63 and 2^63 as doubles: inside them the cast, which truncates, is defined. NaN fails
    // both comparisons.
    constexpr double limit = 9223372036854775808.0;
    const double x = static_cast<double>(v);
    if (!(x >= -limit && x < limit)) return std::nullopt;
    return static_cast<std::int64_t>(x);
  } else if constexpr (std::is_unsigned_v<T> && sizeof(T) == 8) {
    if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
      return std::nullopt;
    }
    return static_cast<std::int64_t>(v);
  } else {
    return static_cast<std::int64_t>(v);
  }
}

// The element's value truncated toward zero; BadVertexIDType(class name of a) for a value that
// no 64-bit signed integer states after that.
template <class T>
std::int64_t wholeElementValue(T v, const vxArray* a) {
  const std::optional<std::int64_t> whole = truncatedWholeNumber(v);
  if (!whole) zkbridge::raiseMessage(ZELKOR::graphs::BadVertexIDType(vxGetClassName(a)));
  return *whole;
}

// The value as an ID, or VertexIDOutOfRange(value, lo, hi) outside the bounds.
inline VertexId vertexIdWithin(std::int64_t value, VertexIdBounds bounds) {
  if (value < bounds.lo || value > bounds.hi) {
    zkbridge::raiseMessage(ZELKOR::graphs::VertexIDOutOfRange(value, bounds.lo, bounds.hi));
  }
  return static_cast<VertexId>(value);
}

// Element k of an ID-class array as a whole number, truncated (class checked first).
std::int64_t wholeIdValueAt(const vxArray* a, vxIndex k);

// The value of a numeric scalar of any class, truncated toward zero, when a signed 64-bit
// integer states it (IDs stored in records: a double 5, a double 5.5, a uint8 5 and a uint32 5
// all mean vertex 5); nothing otherwise, for the caller to refuse with an error of its own.
// Errors, in vxscalar's order: a null array InternalNullPtr("vxscalar", "a"); not a scalar
// NumericMustBeScalar(element count); not numeric NumericMustBeNumeric(class name).
std::optional<std::int64_t> wholeScalarValue(const vxArray* a);

// Element k of a numeric array of any class as a vertex count, read as an ID is (truncated,
// BadVertexIDType for what no 64-bit signed integer states). The sign is kept: the caller
// refuses negative counts with the range it knows. A class that is not numeric raises
// NotANumericType(class name); k past the elements NumericMustBeScalar(count).
std::int64_t vertexCountAt(const vxArray* a, vxIndex k);

// One ID per element, in column order, each truncated and inside the bounds. The first element
// refused stops the read; nothing is kept.
VertexIdList checkedIdListFromArray(const vxArray* a, VertexIdBounds bounds);

// How (source, target) pairs are taken from an ID array.
enum class PairWalk {
  // Down the columns of an array with fewer rows than columns (2-by-N: (m(0,j), m(1,j))), else
  // along the rows (N-by-2 and 2-by-2: (m(i,0), m(i,1))).
  ByShape,
  // Consecutive elements in row order: the rows of an N-by-2 array; of a wider one the
  // elements of each row two by two, continuing on the next row.
  RowByRow,
};

// floor(count / 2) pairs of consecutive elements of the walk, each end truncated and inside the
// bounds; an odd last element is not read.
VertexIdPairs checkedEdgePairsFromArray(const vxArray* a, VertexIdBounds bounds,
                                        PairWalk walk = PairWalk::ByShape);

// The readers of members that take any ID and look it up themselves (partProperty and the
// closure queries): elements of any numeric class are read by value, each truncated and from
// 0 to 4294967295 (refused as above); an array of another class raises BadVertexIDType(class
// name). The pairs walk row by row.
VertexIdList idListFromArray(const vxArray* a);
VertexIdPairs idPairsFromArray(const vxArray* a);
