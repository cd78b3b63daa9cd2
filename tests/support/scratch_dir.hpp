// Files for tests: a scratch directory that removes itself with everything in it, and the count
// of the descriptors the process has open (a reader must close what it opens).
#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

namespace zktest {

// A new directory under the system's temporary directory, removed with its files at the end.
class ScratchDir {
 public:
  ScratchDir() {
    std::random_device seed;
    std::mt19937_64 pick(seed());
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
      std::filesystem::path candidate = base / ("zk-test-" + std::to_string(pick()));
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

// The file descriptors the process has open now.
inline std::size_t openDescriptorCount() {
  std::size_t count = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    (void)entry;
    ++count;
  }
  return count;
}

}  // namespace zktest
