/*
 * Reads vertex IDs, pairs and counts from numeric arrays by value, without wrapping. A class
 * dispatch picks the element type, each element is truncated to a signed 64-bit whole number, and
 * for IDs that number is then tested against the bounds before it is narrowed to 32 bits. The list
 * and pair readers share two templates and differ in the accepted classes, the bounds and the
 * walk. Results are built locally, so a refused element leaves the caller with nothing partial.
 */
#include "bridge/vertex_id_values.hpp"

#include <utility>

#include "bridge/array_iterator.hpp"
#include "bridge/scalar_readers.hpp"

std::int64_t wholeIdValueAt(const vxArray* a, vxIndex k) {
  return dispatchVertexIdClass<std::int64_t>(a, [&](auto tag) {
    using T = typename decltype(tag)::type;
    // k is not tested here, so the caller must keep it below the element count.
    return wholeElementValue<T>(vxElementAt<T>(a, k), a);
  });
}

std::optional<std::int64_t> wholeScalarValue(const vxArray* a) {
  // Must come first: it guarantees that element 0 exists and that the class is numeric.
  zkbridge::checkNumericScalar(a);
  using Answer = std::optional<std::int64_t>;
  return vxDispatchNumericType<Answer>(
      vxGetClassID(a),
      [&](auto tag) -> Answer {
        using T = typename decltype(tag)::type;
        return truncatedWholeNumber(vxElementAt<T>(a, 0));
      },
      []() -> Answer { return std::nullopt; });  // unreachable: the numeric flag was checked
}

std::int64_t vertexCountAt(const vxArray* a, vxIndex k) {
  return vxDispatchNumericType<std::int64_t>(
      vxGetClassID(a),
      [&](auto tag) {
        using T = typename decltype(tag)::type;
        const vxSize count = vxGetNumberOfElements(a);
        // The element read copies raw memory without a bound of its own, so k is tested before it.
        if (k >= count) zkbridge::raiseMessage(ZELKOR::graphs::NumericMustBeScalar(count));
        return wholeElementValue<T>(vxElementAt<T>(a, k), a);
      },
      [&]() -> std::int64_t {
        zkbridge::raiseMessage(ZELKOR::graphs::NotANumericType(vxGetClassName(a)));
      });
}

namespace {

// Calls f(vxElementTag<T>{}) for every numeric class; another class raises
// BadVertexIDType(class name).
template <class R, class F>
R dispatchAnyNumericClass(const vxArray* a, F&& f) {
  return vxDispatchNumericType<R>(vxGetClassID(a), std::forward<F>(f), [&]() -> R {
    zkbridge::raiseMessage(ZELKOR::graphs::BadVertexIDType(vxGetClassName(a)));
  });
}

template <class T>
VertexIdList idListOf(const vxArray* a, VertexIdBounds bounds) {
  VertexIdList ids;
  const auto last = vxArrayIterator<T>::end(a);
  for (auto at = vxArrayIterator<T>::begin(a, true); at != last; ++at) {
    // Truncation precedes the bounds test, so with a lower bound of 0 a double -0.5 passes as 0,
    // while -1.5 is refused and reported as -1.
    ids.push_back(vertexIdWithin(wholeElementValue<T>(*at, a), bounds));
  }
  return ids;
}

template <class T>
VertexIdPairs idPairsOf(const vxArray* a, VertexIdBounds bounds, PairWalk walk) {
  // Integer division drops an odd last element: five elements give two pairs, and the fifth is
  // never read.
  VertexIdPairs pairs(vxGetNumberOfElements(a) / 2);
  const bool columnOrder = walk == PairWalk::ByShape && a->get_dimensions()[0] < vxGetN(a);
  auto at = vxArrayIterator<T>::begin(a, columnOrder);
  for (VertexIdPair& pair : pairs) {
    // The source is tested before the target, so when both are bad the error names the source.
    pair.first = vertexIdWithin(wholeElementValue<T>(*at, a), bounds);
    ++at;
    pair.second = vertexIdWithin(wholeElementValue<T>(*at, a), bounds);
    ++at;
  }
  return pairs;
}

}  // namespace

VertexIdList checkedIdListFromArray(const vxArray* a, VertexIdBounds bounds) {
  return dispatchVertexIdClass<VertexIdList>(
      a, [&](auto tag) { return idListOf<typename decltype(tag)::type>(a, bounds); });
}

VertexIdPairs checkedEdgePairsFromArray(const vxArray* a, VertexIdBounds bounds, PairWalk walk) {
  return dispatchVertexIdClass<VertexIdPairs>(
      a, [&](auto tag) { return idPairsOf<typename decltype(tag)::type>(a, bounds, walk); });
}

VertexIdList idListFromArray(const vxArray* a) {
  return dispatchAnyNumericClass<VertexIdList>(
      a, [&](auto tag) { return idListOf<typename decltype(tag)::type>(a, anyVertexIdValue); });
}

VertexIdPairs idPairsFromArray(const vxArray* a) {
  return dispatchAnyNumericClass<VertexIdPairs>(a, [&](auto tag) {
    // With rows 1 2 3 and 4 5 6 this walk gives (1,2), (3,4), (5,6), where ByShape would give
    // (1,4), (2,5), (3,6).
    return idPairsOf<typename decltype(tag)::type>(a, anyVertexIdValue, PairWalk::RowByRow);
  });
}
