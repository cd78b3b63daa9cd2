/*
 * Turns the inputs after the predicate into search options by looking at the class of each: char
 * goes to the part type, numeric to the count and cell to the search data. One reader object lives
 * through the whole loop, and what it remembers from earlier inputs is how a second input of the
 * same kind is noticed and refused.
 */
#include "classes/find_if_options.hpp"

#include <cstdint>
#include <string>

#include <boost/algorithm/string/predicate.hpp>

#include "bridge/array_classes.hpp"
#include "bridge/scalar_readers.hpp"
#include "errors/graph_errors.hpp"
#include "graph/graph_handle.hpp"

using namespace ZELKOR::graphs;

namespace {

struct OptionReader {
  const gphGraphHandle* handle;
  FindIfOptions options;
  bool partGiven = false;
  bool countGiven = false;

  void partType(int i, const vxArray* x) {
    if (partGiven) raiseFindIfPartAlreadySet(FindIfPartAlreadySet(i));
    partGiven = true;
    const std::string part = scalarPartType(x);
    // Naming one kind switches the other off: "Edge" leaves searchEdges true and clears
    // searchVertices.
    if (boost::iequals(part, "vertex")) {
      options.searchEdges = false;
    } else if (boost::iequals(part, "edge")) {
      options.searchVertices = false;
    } else {
      raiseInvalidPartType(InvalidPartType(part));
    }
  }

  void count(int i, const vxArray* x) {
    if (countGiven) raiseFindIfCountAlreadySet(FindIfCountAlreadySet(i));
    countGiven = true;
    if (!vxIsScalar(x)) {
      raiseFindIfCountMustBeScalar(FindIfCountMustBeScalar(i, vxGetNumberOfElements(x)));
    }
    // Read as int32 and used unsigned: -1 (and any negative count) leaves no practical limit.
    options.count = static_cast<unsigned>(numericElementAs<std::int32_t>(x, 0));
    // An explicit 0 is an error, so a 0 in the returned options can only mean that no count was
    // given.
    if (options.count == 0) {
      const gphGraphBase* graph = dereferenceGraphHandle(handle);
      // Both counts are widened before the addition: 3000000000 vertices and 2000000000 edges
      // would wrap to 705032704 in 32 bits.
      const std::uint64_t parts =
          std::uint64_t{graph->vertexCount()} + std::uint64_t{graph->edgeCount()};
      raiseFindIfCountOutOfBounds(FindIfCountOutOfBounds(1, parts, 0));
    }
  }

  void searchData(int i, const vxArray* x) {
    // The pointer doubles as the "already given" flag, which works because the loop refuses null
    // inputs before calling this.
    if (options.searchData != nullptr) {
      raiseFindIfSearchDataAlreadySet(FindIfSearchDataAlreadySet(i));
    }
    options.searchData = x;
  }
};

}  // namespace

FindIfOptions readFindIfOptions(const gphGraphHandle* handle, int nrhs, const DYNValue* prhs) {
  OptionReader reader{handle, {}};
  for (int i = 1; i < nrhs; ++i) {
    const vxArray* x = prhs[i].array();
    if (x == nullptr) raiseInternalNullPtr(InternalNullPtr("Graph.findIf", "input"));
    if (vxIsClass<vxCHAR_CLASS>(x)) {
      reader.partType(i, x);
    } else if (vxIsNumericFlag(x)) {
      reader.count(i, x);
    } else if (vxIsClass<vxCELL_CLASS>(x)) {
      reader.searchData(i, x);
    } else {
      raiseInvalidArgType(InvalidArgType(i, vxGetClassName(x)));
    }
  }
  return reader.options;
}
