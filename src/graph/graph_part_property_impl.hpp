// gphGraph<G>: part property lists, one property of many parts in one host array. Included only
// by the kind instantiation files.
//
// collectPartValues walks a range of parts of one of four kinds: the vertex list, the edge
// list, a list of vertex IDs and a vector of (source ID, target ID) pairs. The range kinds differ
// only in how a part's value and user data are read and how a part is named in an error; those
// three readers are overloaded on the range's element type below, and one walk serves all four.
#pragma once

#include <cstdint>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <boost/algorithm/string/predicate.hpp>
#include <boost/numeric/conversion/cast.hpp>

#include "bridge/array_builders.hpp"
#include "bridge/array_copies.hpp"
#include "bridge/array_iterator.hpp"
#include "bridge/struct_fields.hpp"
#include "cx/except.hpp"
#include "errors/graph_errors.hpp"
#include "graph/graph.hpp"
#include "graph/graph_helpers.hpp"
#include "vx/vx.hpp"

namespace gph_part_lists {

// --- The vertex list ------------------------------------------------------------------------
template <class G>
double partValue(const gphGraph<G>& graph, VertexDescriptor v) {
  graph.validateVertex(v);
  return graph.adjacencyList()[v].value;
}
template <class G>
SharedArray partData(const gphGraph<G>& graph, VertexDescriptor v) {
  return vertexDataOf(graph, v);
}
template <class G>
std::string partName(const gphGraph<G>& graph, VertexDescriptor v) {
  return "vertex " + std::to_string(graph.adjacencyList()[v].id);
}

// --- The edge list --------------------------------------------------------------------------
template <class G>
double partValue(const gphGraph<G>& graph, const typename gphGraph<G>::Edge& e) {
  return graph.adjacencyList()[e].value;
}
template <class G>
SharedArray partData(const gphGraph<G>& graph, const typename gphGraph<G>::Edge& e) {
  return edgeDataOf(graph, e);
}

inline std::string edgeName(const VertexIdPair& ends) {
  return "edge (" + std::to_string(ends.first) + ", " + std::to_string(ends.second) + ")";
}
template <class G>
std::string partName(const gphGraph<G>& graph, const typename gphGraph<G>::Edge& e) {
  return edgeName(edgeIdPair(graph, e));
}

// --- Vertex IDs -----------------------------------------------------------------------------
template <class G>
double partValue(const gphGraph<G>& graph, unsigned id) {
  return graph.vertexValue(id);
}
template <class G>
SharedArray partData(const gphGraph<G>& graph, unsigned id) {
  return graph.getData(id);
}
template <class G>
std::string partName(const gphGraph<G>&, unsigned id) {
  return "vertex " + std::to_string(id);
}

// --- (source ID, target ID) pairs: a pair of vertices without an edge reads as 0.0 ----------
template <class G>
double partValue(const gphGraph<G>& graph, const VertexIdPair& ends) {
  return graph.edgeValue(ends.first, ends.second);
}
template <class G>
SharedArray partData(const gphGraph<G>& graph, const VertexIdPair& ends) {
  return edgeDataOfPair(graph, ends);
}
template <class G>
std::string partName(const gphGraph<G>&, const VertexIdPair& ends) {
  return edgeName(ends);
}

// --- The two lists ----------------------------------------------------------------------------

template <class G, class It>
OwnedArray valueList(const gphGraph<G>& graph, It first, It last) {
  const auto count = static_cast<vxSize>(std::distance(first, last));
  OwnedArray list(vxCreateDoubleMatrix(1, count, vxREAL));
  if (!list) throw cx::except::bad_alloc();
  auto out = vxArrayIterator<double>::begin(list.get(), true);
  for (; first != last; ++first) *out++ = partValue(graph, *first);
  return list;
}

// Every element of a data list is assigned whole into a struct made with the first datum's
// fields, so each later datum must be a struct or object with exactly those fields. The host's
// assignment would refuse a datum of other fields only in its own terms, and has no meaning for
// a missing one; both are refused here with the part named.
template <class NamePart>
void requireFields(const vxArray* datum, const std::vector<std::string>& fields,
                   const NamePart& namePart) {
  using namespace ZELKOR::graphs;
  if (datum == nullptr) raiseInitDataEmpty(InitDataEmpty(namePart()));
  const vxClassID classId = vxGetClassID(datum);
  if (classId != vxSTRUCT_CLASS && classId != vxOBJECT_CLASS) {
    raiseInitDataMustBeStruct(InitDataMustBeStruct(namePart(), vxGetClassName(datum)));
  }
  for (const std::string& field : fields) {
    if (vxGetFieldNumber(datum, field.c_str()) == -1) {
      raiseInitDataMissingField(InitDataMissingField(namePart(), field));
    }
  }
  const auto count = static_cast<std::size_t>(datum->get_number_of_struct_fields());
  if (count != fields.size()) {
    raiseInitDataWrongSize(InitDataWrongSize(namePart(), "field", fields.size(), count));
  }
}

// Each datum fills one element of the list, so it must be a single struct or object, the first
// as much as the later ones; the host's assignment would refuse an array of another size only
// in its own terms.
template <class NamePart>
void requireOneElement(const vxArray* datum, const NamePart& namePart) {
  using namespace ZELKOR::graphs;
  const vxSize count = vxGetNumberOfElements(datum);
  if (count != 1) raiseInitDataWrongSize(InitDataWrongSize(namePart(), "element", 1, count));
}

template <class G, class It>
OwnedArray dataList(const gphGraph<G>& graph, It first, It last) {
  using namespace ZELKOR::graphs;
  SharedArray datum = partData(graph, *first);
  if (!datum) raiseInitDataEmpty(InitDataEmpty(partName(graph, *first)));
  const std::vector<std::string> fields = structFieldNames(datum.get());
  std::vector<const char*> fieldTexts = toCStrings(fields);

  const auto count = static_cast<vxSize>(std::distance(first, last));
  const vxSize dims[] = {1, count};
  OwnedArray list(
      vxCreateStructArray(2, dims, boost::numeric_cast<int>(fields.size()), fieldTexts.data()));
  if (!list) throw cx::except::bad_alloc();
  HostArrayVector index(1);
  std::uint64_t position = 1;
  for (It part = first; part != last; ++part, ++position) {
    const auto namePart = [&] { return partName(graph, *part); };
    if (part != first) {
      datum = partData(graph, *part);
      requireFields(datum.get(), fields, namePart);
    }
    requireOneElement(datum.get(), namePart);
    index.setIndex(0, position);
    vxSubscriptedAssignment(list.get(), 1, index.data(), datum.get());
  }
  return list;
}

}  // namespace gph_part_lists

// One property of every part of [first, last), in range order. An empty range answers no array
// whatever the name.
template <class G, class It>
OwnedArray collectPartValues(const gphGraph<G>& graph, It first, It last, const std::string& name) {
  if (first == last) return OwnedArray();
  if (boost::algorithm::iequals(name, "value")) {
    return gph_part_lists::valueList(graph, first, last);
  }
  if (boost::algorithm::iequals(name, "data")) return gph_part_lists::dataList(graph, first, last);
  ZELKOR::graphs::raiseInvalidPropertyName(ZELKOR::graphs::InvalidPropertyName(name));
}

template <class G>
OwnedArray gphGraph<G>::partProperty(std::string name, const VertexIdPairs* pairs) const {
  if (pairs == nullptr) return partProperty(std::move(name), std::string("edge"));
  return collectPartValues(*this, pairs->begin(), pairs->end(), name);
}

template <class G>
OwnedArray gphGraph<G>::partProperty(std::string name, const VertexIdList* ids) const {
  if (ids == nullptr) return partProperty(std::move(name), std::string("vertex"));
  return collectPartValues(*this, ids->begin(), ids->end(), name);
}

template <class G>
OwnedArray gphGraph<G>::partProperty(std::string name, std::string partType) const {
  const G& g = *graph_;
  if (boost::algorithm::iequals(partType, "vertex")) {
    const auto range = boost::vertices(g);
    return collectPartValues(*this, range.first, range.second, name);
  }
  if (boost::algorithm::iequals(partType, "edge")) {
    const auto range = boost::edges(g);
    return collectPartValues(*this, range.first, range.second, name);
  }
  ZELKOR::graphs::raiseInvalidPartType(ZELKOR::graphs::InvalidPartType(partType));
}
