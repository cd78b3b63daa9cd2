// New host arrays built from native values: ID lists and pairs as uint32 matrices, logical
// answers, strings into cells, and the text pointers host calls take field names as.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <list>
#include <string>
#include <utility>
#include <vector>

#include "bridge/array_fillers.hpp"
#include "bridge/array_holders.hpp"
#include "vx/vx.hpp"

// A new N-by-1 uint32 array of the IDs in list order.
OwnedArray toUint32Matrix(const std::list<std::uint32_t>& ids);
// A new N-by-2 uint32 array, pair i in row i (first, second); no pairs give the 0-by-2 array.
OwnedArray toUint32Matrix(const std::vector<std::pair<std::uint32_t, std::uint32_t>>& pairs);
// A new N-by-1 logical array of the answers in list order.
OwnedArray toLogicalMatrix(const std::list<bool>& answers);

namespace zkbridge {
// A new 1-by-N char array of the text (up to its first NUL); throws on allocation failure.
OwnedArray makeCharRow(const std::string& text);
}  // namespace zkbridge

// Stores each string, in order, as a char row in the filler's next cell; answers the filler,
// its index past the last string.
template <class InputIt, class Filler>
Filler& stringsToCells(InputIt first, InputIt last, Filler& filler) {
  for (; first != last; ++first) filler(shareArray(zkbridge::makeCharRow(*first).release()));
  return filler;
}

// The text pointer of a string; valid while the string lives.
inline constexpr auto cStrLambda = [](const std::string& s) noexcept { return s.c_str(); };

// The text pointers of a range of strings, in order (field names for vxCreateStructArray); valid
// while the strings live.
template <class InputIt>
std::vector<const char*> toCStrings(InputIt first, InputIt last) {
  std::vector<const char*> texts;
  std::transform(first, last, std::back_inserter(texts), cStrLambda);
  return texts;
}
template <class Range>
std::vector<const char*> toCStrings(const Range& strings) {
  return toCStrings(std::begin(strings), std::end(strings));
}
