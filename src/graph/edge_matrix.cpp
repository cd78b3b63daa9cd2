#include "graph/edge_matrix.hpp"

#include <algorithm>

#include "errors/graph_errors.hpp"

EdgeMatrix::EdgeMatrix(const vxArray* matrix)
    : elements_(nullptr),
      classId_(vxGetClassID(matrix)),
      rowPairs_(false),
      rows_(0),
      pairCount_(0) {
  const vxSize rows = matrix->get_dimensions()[0];
  const vxSize columns = vxGetN(matrix);
  if (columns != 2 && rows != 2) {
    ZELKOR::graphs::raiseInitMatrixWrongShape(ZELKOR::graphs::InitMatrixWrongShape(
        "Edge", "edge vector", "2", "N", static_cast<std::uint64_t>(rows),
        static_cast<std::uint64_t>(columns)));
  }
  switch (classId_) {
    case vxDOUBLE_CLASS:
    case vxINT32_CLASS:
    case vxUINT32_CLASS:
    case vxUINT64_CLASS:
      break;
    default:
      ZELKOR::graphs::raiseInternalBadScalarIteratorType(
          ZELKOR::graphs::InternalBadScalarIteratorType(vxGetClassName(matrix)));
  }
  // Rows are the pairs of an N-by-2 matrix with at least as many rows as columns; otherwise
  // the walk runs down the columns, which for the remaining shapes (2-by-N, 1-by-2, 2-by-1)
  // is the host's linear order.
  rows_ = rows;
  rowPairs_ = columns == 2 && rows >= 2;
  pairCount_ = vxGetNumberOfElements(matrix) / 2;
  if (pairCount_ != 0) elements_ = static_cast<const unsigned char*>(vxGetData(matrix));
}

// One pass over every ID, with the class decided once outside the loop.
template <class T>
unsigned EdgeMatrix::largestIdOf() const {
  unsigned largest = 0;
  const std::size_t n = 2 * pairCount_;
  for (std::size_t k = 0; k < n; ++k) {
    largest = std::max(largest, vxconvert::convertElement<std::uint32_t>(element<T>(k)));
  }
  return largest;
}

unsigned EdgeMatrix::largestId() const {
  switch (classId_) {
    case vxUINT32_CLASS:
      return largestIdOf<std::uint32_t>();
    case vxDOUBLE_CLASS:
      return largestIdOf<double>();
    case vxINT32_CLASS:
      return largestIdOf<std::int32_t>();
    default:
      return largestIdOf<std::uint64_t>();
  }
}

unsigned EdgeMatrix::smallestIdFrom(std::uint64_t bound) const {
  unsigned smallest = 0xFFFFFFFFu;
  const std::size_t n = 2 * pairCount_;
  for (std::size_t k = 0; k < n; ++k) {
    const unsigned id = idAt(k);
    if (id >= bound) smallest = std::min(smallest, id);
  }
  return smallest;
}
