// The (source, target) ID pairs of an edge-vector matrix, read in place.
//
// An N-by-2 matrix (and a 2-by-2 one) gives its rows, a matrix with fewer rows than columns
// (2-by-N) its columns; in both cases the elements are read where they stand, without a copy.
// uint32 matrices are read directly; double, int32 and uint64 matrices are converted element
// by element as every ID reader converts them (floating values truncated toward zero, wider
// integers cut to their low 32 bits).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "bridge/array_iterator.hpp"
#include "graph/graph_types.hpp"
#include "vx/vx.hpp"

class EdgeMatrix {
 public:
  // Raises InitMatrixWrongShape("Edge", "edge vector", "2", "N", rows, columns) unless the
  // matrix has 2 columns or 2 rows, then InternalBadScalarIteratorType(class name) for a class
  // other than double, int32, uint32 and uint64.
  explicit EdgeMatrix(const vxArray* matrix);

  std::size_t pairCount() const noexcept { return pairCount_; }
  VertexIdPair pairAt(std::size_t i) const {
    return rowPairs_ ? VertexIdPair(idAt(i), idAt(i + rows_))
                     : VertexIdPair(idAt(2 * i), idAt(2 * i + 1));
  }
  // The largest ID of the matrix; 0 for a matrix without pairs.
  unsigned largestId() const;
  // The smallest ID that is not below `bound`; the caller knows that one exists.
  unsigned smallestIdFrom(std::uint64_t bound) const;

 private:
  // The ID at linear position k; the pairs cover exactly positions 0 to 2 * pairCount - 1.
  // uint32 elements are read where they lie: a build reads every ID twice, and a call and a
  // class test per ID would cost more than the read.
  unsigned idAt(std::size_t k) const {
    if (uint32Ids_ == nullptr) return convertedIdAt(k);
    std::uint32_t id;
    std::memcpy(&id, uint32Ids_ + k * sizeof id, sizeof id);
    return id;
  }
  unsigned convertedIdAt(std::size_t k) const;

  const vxArray* matrix_;
  const unsigned char* uint32Ids_;  // the elements of a uint32 matrix; null for other classes
  vxClassID classId_;
  vxArrayScalarIterator<std::uint32_t> converter_;  // reads the classes other than uint32
  bool rowPairs_;
  std::size_t rows_;
  std::size_t pairCount_;
};
