// The grammar of host values the driver hands to members: every class, shape and size, NaN and
// infinities, negative numbers, 4294967295, empty arrays, cells and structs with wrong or
// missing fields, and values shaped like what a member expects (IDs near a graph's IDs, edge
// matrices, saved graphs, callback records) so that calls get past the first check.
#pragma once

#include <string>
#include <vector>

#include "rng.hpp"
#include "zkhost/zkhost.hpp"

namespace zkfuzz {

class World;

// Any value at all; depth bounds the nesting of cells and structs.
zkhost::Array anyValue(Rng& rng, World& world, int depth = 2);

// A numeric value that names vertices: mostly IDs of `ids`, sometimes one that is out of range,
// removed, negative, fractional, NaN, infinite, 4294967295 or huge; of any numeric class and
// shape (scalar, row, column, matrix, empty).
zkhost::Array idValue(Rng& rng, const std::vector<unsigned>& ids);
// An N-by-2 (sometimes 2-by-N, 1-by-2 or malformed) matrix of (source, target) IDs.
zkhost::Array idPairValue(Rng& rng, const std::vector<unsigned>& ids);
// A count: small integers of an integer class mostly, sometimes 0, negative or huge.
zkhost::Array countValue(Rng& rng);
// A double scalar or vector of values.
zkhost::Array valuesValue(Rng& rng, std::size_t n);
// User data: structs with a few fields, numbers, texts, cells.
zkhost::Array userDataValue(Rng& rng, World& world);
// One of the texts, or another text, or a text of a wrong shape.
zkhost::Array textValue(Rng& rng, const std::vector<std::string>& choices);
// A function handle to one of the world's script functions, a built-in, or an unknown name.
zkhost::Array functionValue(Rng& rng, World& world);

// The element count of a value (0 for null).
std::size_t elementCount(zkhost::ArrayRef a);

}  // namespace zkfuzz
