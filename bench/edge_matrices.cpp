/*
 * Draws seeded vertex pairs, shuffles them and lays them out as a two-column host matrix, which
 * edgeColumns later views in place. The size checks in makeEdgeMatrix must come before drawPairs,
 * which relies on them to cover every vertex and to finish.
 */
#include "edge_matrices.hpp"

#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

namespace zkbench {

namespace {

using Pair = std::pair<std::uint32_t, std::uint32_t>;

// The order of the draws is part of the result: an added, dropped or swapped rng call changes the
// matrix that a seed gives. Ascending redraws a self-loop until the ends differ, which would never
// end with a single vertex.
std::vector<Pair> drawPairs(const EdgeMatrixSpec& spec) {
  std::mt19937_64 rng(spec.seed);
  const std::uint64_t n = spec.vertexCount;
  auto anyVertex = [&rng, n] { return static_cast<std::uint32_t>(rng() % n); };
  std::vector<Pair> pairs(spec.edgeCount);
  for (std::size_t k = 0; k < pairs.size(); ++k) {
    const std::uint32_t first = k < n ? static_cast<std::uint32_t>(k) : anyVertex();
    std::uint32_t second = anyVertex();
    if (spec.shape == EdgeShape::Ascending) {
      while (second == first) second = anyVertex();
      pairs[k] = first < second ? Pair(first, second) : Pair(second, first);
    } else {
      pairs[k] = Pair(first, second);
    }
  }
  // Position k - 1 swaps with one of 0 to k - 1, so the covering edges do not stay in the first
  // rows.
  for (std::size_t k = pairs.size(); k > 1; --k) std::swap(pairs[k - 1], pairs[rng() % k]);
  return pairs;
}

}  // namespace

matrix::unique_ptr makeEdgeMatrix(const EdgeMatrixSpec& spec) {
  if (spec.vertexCount == 0 || spec.edgeCount < spec.vertexCount) {
    throw std::invalid_argument("an edge matrix needs at least one edge per vertex");
  }
  if (spec.shape == EdgeShape::Ascending && spec.vertexCount < 2) {
    throw std::invalid_argument("an acyclic edge matrix needs two vertices or more");
  }
  const std::vector<Pair> pairs = drawPairs(spec);
  matrix::unique_ptr m(vxCreateNumericMatrix(pairs.size(), 2, vxUINT32_CLASS, vxREAL));
  if (!m) throw std::bad_alloc();
  auto* ids = static_cast<std::uint32_t*>(vxGetData(m.get()));
  for (std::size_t k = 0; k < pairs.size(); ++k) {
    ids[k] = pairs[k].first;
    // Columns lie one after the other: with 3 pairs the sources take places 0 to 2 and the targets
    // 3 to 5.
    ids[pairs.size() + k] = pairs[k].second;
  }
  return m;
}

const vxArray& randomEdgeMatrix() {
  static const matrix::unique_ptr m = makeEdgeMatrix(kRandomEdges);
  return *m;
}

const vxArray& ascendingEdgeMatrix() {
  static const matrix::unique_ptr m = makeEdgeMatrix(kAscendingEdges);
  return *m;
}

// The pointers borrow the matrix's own data, so the matrix must outlive the answer.
EdgeColumns edgeColumns(const vxArray& matrix) {
  const std::size_t rows = matrix.get_dimensions()[0];
  if (vxGetClassID(&matrix) != vxUINT32_CLASS || vxGetN(&matrix) != 2) {
    throw std::invalid_argument("edge columns need an N-by-2 uint32 matrix");
  }
  const auto* ids = static_cast<const std::uint32_t*>(vxGetData(&matrix));
  return EdgeColumns{ids, ids + rows, rows};
}

}  // namespace zkbench
