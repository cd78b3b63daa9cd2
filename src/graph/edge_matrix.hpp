// The (source, target) ID pairs of an edge-vector matrix, read in place.
//
// An N-by-2 matrix (and a 2-by-2 one) gives its rows, a matrix with fewer rows than columns
// (2-by-N) its columns; in both cases the elements are read where they stand, without a copy.
// uint32 matrices are read directly; double, int32 and uint64 matrices are converted element
// by element as every ID reader converts them (floating values truncated toward zero, wider
// integers cut to their low 32 bits).
//
// A build reads every ID of the matrix twice or three times, so an ID is read inline: the
// class test is a branch that always goes the same way, with no call and no range check (the
// pairs cover exactly positions 0 to 2 * pairCount - 1).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "bridge/scalar_readers.hpp"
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
  // The ID at linear position k.
  unsigned idAt(std::size_t k) const {
    switch (classId_) {
      case vxUINT32_CLASS:
        return element<std::uint32_t>(k);
      case vxDOUBLE_CLASS:
        return vxconvert::convertElement<std::uint32_t>(element<double>(k));
      case vxINT32_CLASS:
        return vxconvert::convertElement<std::uint32_t>(element<std::int32_t>(k));
      default:
        return vxconvert::convertElement<std::uint32_t>(element<std::uint64_t>(k));
    }
  }
  template <class T>
  T element(std::size_t k) const {
    T v;
    std::memcpy(&v, elements_ + k * sizeof v, sizeof v);
    return v;
  }
  template <class T>
  unsigned largestIdOf() const;

  const unsigned char* elements_;
  vxClassID classId_;
  bool rowPairs_;
  std::size_t rows_;
  std::size_t pairCount_;
};
