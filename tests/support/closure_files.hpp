// Closure edge files for tests: a scratch directory that removes itself with everything in it,
// and a writer of the file layout (4-byte little-endian count, then records of two IDs of
// `width` bytes each).
//
//   zktest::ScratchDir dir;
//   const std::string path = dir.file("two.bin", zktest::closureFileBytes({{1, 3}, {3, 0}}, 4));
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace zktest {

using ClosureRecords = std::vector<std::pair<std::uint64_t, std::uint64_t>>;

// A new directory under the system's temporary directory, removed with its files at the end.
class ScratchDir {
 public:
  ScratchDir() {
    std::random_device seed;
    std::mt19937_64 pick(seed());
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
      std::filesystem::path candidate = base / ("zk-closure-" + std::to_string(pick()));
      if (std::filesystem::create_directory(candidate)) {
        path_ = std::move(candidate);
        return;
      }
    }
    throw std::runtime_error("no scratch directory could be made");
  }
  ~ScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& path() const noexcept { return path_; }
  std::string pathOf(const std::string& name) const { return (path_ / name).string(); }

  // Writes the bytes into a new file of that name; answers its path.
  std::string file(const std::string& name, const std::string& bytes) const {
    const std::string where = pathOf(name);
    std::ofstream out(where, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + where);
    return where;
  }

 private:
  std::filesystem::path path_;
};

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
