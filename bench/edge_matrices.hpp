// Edge matrices shared by the benchmarks: N-by-2 uint32 host arrays of random (source, target)
// pairs, made from a fixed seed so that every run and both sides see the same graph.
//
// The pairs are drawn with a 64-bit Mersenne twister and plain modulo reduction and mixed with
// a hand-written Fisher-Yates shuffle, so the matrices are the same with every standard
// library. Edge k < vertexCount has vertex k as one end before the shuffle: every ID below the
// vertex count appears, and a graph built from the matrix has exactly vertexCount vertices.
#pragma once

#include <cstddef>
#include <cstdint>

#include "vx/vx.hpp"

namespace zkbench {

// The size every benchmark works at.
constexpr unsigned kVertexCount = 1'000'000;
constexpr std::size_t kEdgeCount = 4'000'000;

enum class EdgeShape {
  Random,     // both ends uniform; self-loops and parallel edges stay as drawn
  Ascending,  // every edge from a lower to a higher ID, so the graph is acyclic
};

struct EdgeMatrixSpec {
  EdgeShape shape;
  std::uint64_t seed;
  unsigned vertexCount = kVertexCount;
  std::size_t edgeCount = kEdgeCount;
};

constexpr EdgeMatrixSpec kRandomEdges{EdgeShape::Random, 20261231};
constexpr EdgeMatrixSpec kAscendingEdges{EdgeShape::Ascending, 20261232};

// A new matrix; the caller owns it.
matrix::unique_ptr makeEdgeMatrix(const EdgeMatrixSpec& spec);

// The matrices of kRandomEdges and kAscendingEdges, made on first use and kept for the run.
const vxArray& randomEdgeMatrix();
const vxArray& ascendingEdgeMatrix();

// The pairs of an N-by-2 uint32 matrix as they lie in memory: the sources in the first column,
// the targets in the second.
struct EdgeColumns {
  const std::uint32_t* sources;
  const std::uint32_t* targets;
  std::size_t count;
};
EdgeColumns edgeColumns(const vxArray& matrix);

}  // namespace zkbench
