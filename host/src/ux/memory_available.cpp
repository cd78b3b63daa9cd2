// The memory a process can still allocate. The stand-in answers what the machine reports as
// available (physical memory the kernel can hand out without swapping), unless a test has set
// a figure of its own.
#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "ux/ux.hpp"
#include "ux/ux_host.hpp"

namespace {

std::uint64_t& memoryOverride() {
  static std::uint64_t bytes = 0;
  return bytes;
}

// MemAvailable of /proc/meminfo in bytes; no limit when the machine does not say.
std::uint64_t machineMemoryAvailable() {
  std::ifstream info("/proc/meminfo");
  std::string line;
  while (std::getline(info, line)) {
    std::istringstream fields(line);
    std::string key;
    std::uint64_t kibibytes = 0;
    if (fields >> key >> kibibytes && key == "MemAvailable:") return kibibytes * 1024;
  }
  return std::numeric_limits<std::uint64_t>::max();
}

}  // namespace

std::uint64_t uxMemoryAvailable() {
  const std::uint64_t set = memoryOverride();
  return set != 0 ? set : machineMemoryAvailable();
}

void uxSetMemoryAvailable(std::uint64_t bytes) { memoryOverride() = bytes; }
