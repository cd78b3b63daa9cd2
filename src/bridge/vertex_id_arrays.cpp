/*
 * Turns numeric arrays into lists of vertex IDs or source and target pairs, along two paths. The
 * checked readers walk elements already converted to uint32 and compare each ID with the caller's
 * bounds as they store it. The other readers first scan the whole array in its own element type
 * and convert only once every element has passed. Both paths fill containers owned by the caller,
 * and they differ in what those hold after an error.
 */
#include "bridge/vertex_id_arrays.hpp"

using namespace ZELKOR::graphs;

namespace {

void requireIdReaderClass(const vxArray* a) {
  switch (vxGetClassID(a)) {
    case vxDOUBLE_CLASS:
    case vxINT32_CLASS:
    case vxUINT32_CLASS:
    case vxUINT64_CLASS:
      return;
    default:
      raisePartIdMustBeNumeric(PartIdMustBeNumeric(vxGetClassName(a)));
  }
}

// Pairs of consecutive elements of the walk: down the columns when there are fewer rows than
// columns, else along the rows. `keep` sees each pair before it is stored.
template <class Keep>
void readEdgePairs(const vxArray* a, VertexIdPairs& pairs, Keep keep) {
  pairs.clear();
  const vxSize count = vxGetNumberOfElements(a);
  pairs.reserve(count / 2);
  // The flag picks column order. A 2-by-3 array (2 < 3) pairs m(0,j) with m(1,j), while a 2-by-2
  // array (2 < 2 is false) pairs along its rows.
  vxArrayScalarIterator<VertexId> at(a, a->get_dimensions()[0] < vxGetN(a));
  for (vxSize k = 0; k < count / 2; ++k) {
    const VertexId source = *at;
    ++at;
    const VertexId target = *at;
    ++at;
    // Runs before the store, so when it raises, the vector holds just the pairs ahead of the bad
    // one.
    keep(source, target);
    pairs.emplace_back(source, target);
  }
}

// The element of a pre-checked array as an ID: its truncation lies in the ID range.
template <class T>
VertexId idFromElement(T v) {
  // The earlier scan makes this cut lossless: 7.9 becomes 7, and no wider value is left to wrap.
  return vxconvert::toUint32(v);
}

}  // namespace

VertexId checkRange(VertexId id, VertexId lo, VertexId hi, bool check) {
  // The comparison is unsigned: an int32 -1 arrives as 4294967295 and is reported as that number.
  if (check && (id < lo || id > hi)) raiseVertexIDOutOfRange(VertexIDOutOfRange(id, lo, hi));
  return id;
}

void checkedIdListFromArray(const vxArray* a, VertexIdList& list, VertexId lo, VertexId hi,
                            bool check) {
  requireIdReaderClass(a);
  // Reading as uint32 is the class's own value cut to an ID: truncation toward zero for double,
  // the low 32 bits for the integer classes.
  const auto last = vxArrayScalarIterator<VertexId>::end(a);
  // The list is not cleared first, so IDs land after whatever the caller already had in it.
  for (auto at = vxArrayScalarIterator<VertexId>::begin(a, true); at != last; ++at) {
    list.push_back(checkRange(*at, lo, hi, check));
  }
}

void checkedEdgePairsFromArray(const vxArray* a, VertexIdPairs& pairs, VertexId lo, VertexId hi,
                               bool check) {
  requireIdReaderClass(a);
  readEdgePairs(a, pairs, [&](VertexId source, VertexId target) {
    if (check && (source < lo || source > hi || target < lo || target > hi)) {
      raiseBadEdgeVertex(BadEdgeVertex(source, target, lo, hi));
    }
  });
}

VertexIdPairs edgePairsFromArray(const vxArray* a) {
  VertexIdPairs pairs;
  readEdgePairs(a, pairs, [](VertexId, VertexId) {});
  return pairs;
}

void checkVertexIdArrayClass(const vxArray* a) {
  vxDispatchNumericType<void>(
      vxGetClassID(a),
      [&](auto tag) {
        using T = typename decltype(tag)::type;
        checkIdsInRange<T>(a, 0, largestVertexId);
      },
      [&] { raiseBadVertexIDType(BadVertexIDType(vxGetClassName(a))); });
}

VertexIdList& idListFromArray(const vxArray* a, VertexIdList& list) {
  checkVertexIdArrayClass(a);
  // Resizing comes after the check, so a refused array leaves the list untouched, and before the
  // transform, which writes into existing nodes.
  list.resize(vxGetNumberOfElements(a));
  vxDispatchNumericType<void>(
      vxGetClassID(a),
      [&](auto tag) {
        using T = typename decltype(tag)::type;
        std::transform(vxArrayIterator<T>::begin(a, true), vxArrayIterator<T>::end(a), list.begin(),
                       idFromElement<T>);
      },
      [] {});
  return list;
}

VertexIdList idListFromArray(const vxArray* a) {
  VertexIdList list;
  idListFromArray(a, list);
  return list;
}

VertexIdPairs& idPairsFromArray(const vxArray* a, VertexIdPairs& pairs) {
  const vxSize count = vxGetNumberOfElements(a);
  pairs.clear();
  // Clearing has already happened, so a short array yields an empty vector, as does one the check
  // below refuses.
  if (count < 2) return pairs;
  checkVertexIdArrayClass(a);
  pairs.resize(count / 2);
  vxDispatchNumericType<void>(
      vxGetClassID(a),
      [&](auto tag) {
        using T = typename decltype(tag)::type;
        // Row order whatever the shape: a 2-by-4 array gives (m(0,0), m(0,1)), (m(0,2), m(0,3)),
        // then the second row.
        auto at = vxArrayIterator<T>::begin(a, false);
        for (VertexIdPair& pair : pairs) {
          pair.first = idFromElement<T>(*at);
          ++at;
          pair.second = idFromElement<T>(*at);
          ++at;
        }
      },
      [] {});
  return pairs;
}

VertexIdPairs idPairsFromArray(const vxArray* a) {
  VertexIdPairs pairs;
  idPairsFromArray(a, pairs);
  return pairs;
}
