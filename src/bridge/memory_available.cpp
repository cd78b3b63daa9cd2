#include "bridge/memory_available.hpp"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#if defined(__linux__)
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace zkbridge {

namespace {

std::optional<std::uint64_t>& memoryOverride() {
  static std::optional<std::uint64_t> bytes;
  return bytes;
}

#if defined(__linux__)

// The figure of a "Key:   123 kB" line of a /proc file in bytes, or nothing when the file has no
// such line. Reads into a buffer of its own: the question is asked when memory may be short.
std::optional<std::uint64_t> procFigure(const char* path, const char* key) {
  char text[8192];
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::size_t length = 0;
  while (length < sizeof text - 1) {
    const ssize_t got = ::read(fd, text + length, sizeof text - 1 - length);
    if (got <= 0) break;
    length += static_cast<std::size_t>(got);
  }
  ::close(fd);
  text[length] = '\0';
  const std::size_t keyLength = std::strlen(key);
  for (const char* line = text; *line != '\0';) {
    if (std::strncmp(line, key, keyLength) == 0) {
      char* end = nullptr;
      const unsigned long long kibibytes = std::strtoull(line + keyLength, &end, 10);
      if (end == line + keyLength) return std::nullopt;
      return static_cast<std::uint64_t>(kibibytes) * 1024;
    }
    const char* next = std::strchr(line, '\n');
    if (next == nullptr) break;
    line = next + 1;
  }
  return std::nullopt;
}

// What the soft limit `resource` leaves, given what the process holds of it (`usageKey` of
// /proc/self/status); no limit when none is set.
std::uint64_t roomUnderLimit(int resource, const char* usageKey) {
  rlimit limit{};
  if (getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return kNoMemoryLimit;
  const std::uint64_t cap = limit.rlim_cur;
  const std::uint64_t used = procFigure("/proc/self/status", usageKey).value_or(0);
  return cap > used ? cap - used : 0;
}

std::uint64_t systemMemoryAvailable() {
  const std::uint64_t machine =
      procFigure("/proc/meminfo", "MemAvailable:").value_or(kNoMemoryLimit);
  return std::min(
      {machine, roomUnderLimit(RLIMIT_AS, "VmSize:"), roomUnderLimit(RLIMIT_DATA, "VmData:")});
}

#else

std::uint64_t systemMemoryAvailable() { return kNoMemoryLimit; }

#endif

}  // namespace

std::uint64_t memoryAvailable() {
  const std::optional<std::uint64_t>& set = memoryOverride();
  return set ? *set : systemMemoryAvailable();
}

void overrideMemoryAvailable(std::optional<std::uint64_t> bytes) { memoryOverride() = bytes; }

}  // namespace zkbridge
