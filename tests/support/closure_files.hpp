// Closure edge files for tests: a writer of the file layout (4-byte little-endian count, then
// records of two IDs of `width` bytes each), to be put in a scratch directory.
//
//   zktest::ScratchDir dir;
//   const std::string path = dir.file("two.bin", zktest::closureFileBytes({{1, 3}, {3, 0}}, 4));
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "scratch_dir.hpp"

namespace zktest {

using ClosureRecords = std::vector<std::pair<std::uint64_t, std::uint64_t>>;

// The low `width` bytes of value, little-endian (bytes past 8 are 0).
inline void appendLittleEndian(std::string& bytes, std::uint64_t value, unsigned width) {
  for (unsigned i = 0; i < width; ++i) {
    bytes.push_back(static_cast<char>(i < 8 ? (value >> (8 * i)) & 0xFF : 0));
  }
}

// A whole file: the count (the number of records unless given), then the records.
inline std::string closureFileBytes(const ClosureRecords& records, unsigned width,
                                    std::int64_t count = -1) {
  std::string bytes;
  appendLittleEndian(bytes, count < 0 ? records.size() : static_cast<std::uint64_t>(count), 4);
  for (const auto& record : records) {
    appendLittleEndian(bytes, record.first, width);
    appendLittleEndian(bytes, record.second, width);
  }
  return bytes;
}

}  // namespace zktest
