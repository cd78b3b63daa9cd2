// One step of a run, and the checks after it.
//
// A step constructs an object, calls a member of an object of the world (with a plausible
// argument list, a mutation of one, or arguments drawn at random), or lets an object go. Its
// choices come from its own generator (seed, index), so a run with some steps left out makes
// the same choices in the steps it keeps wherever the world allows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "world.hpp"

namespace zkfuzz {

// Runs step `index` and answers a line that says what it did; faults go to `failures`.
std::string runStep(World& world, std::uint64_t seed, std::size_t index,
                    std::vector<std::string>& failures);

// Every graph of the world is whole: counts agree with the ID and edge lists, every listed ID
// is a vertex, the smallest and largest IDs are those of the list, and a save loaded into a new
// graph saves the same again. Closures agree with their own lists.
void checkWorld(World& world, std::vector<std::string>& failures);

}  // namespace zkfuzz
