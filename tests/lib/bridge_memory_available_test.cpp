// The memory the process can still allocate: the system's figure, the caps that the process's
// own limits put on it (set in a child process, so that the suite itself runs unlimited), and
// the override the library's tests use.
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "bridge/memory_available.hpp"
#include "memory_override.hpp"

namespace {

using zkbridge::kNoMemoryLimit;
using zkbridge::memoryAvailable;

constexpr std::uint64_t kMiB = std::uint64_t{1} << 20;

// A "Key: 123 kB" figure of /proc/self/status in bytes.
std::uint64_t statusFigure(const std::string& key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    std::istringstream fields(line);
    std::string name;
    std::uint64_t kibibytes = 0;
    if (fields >> name >> kibibytes && name == key) return kibibytes * 1024;
  }
  ADD_FAILURE() << key << " not found";
  return 0;
}

TEST(MemoryAvailable, TheSystemFigureIsSomeMemoryButNoMoreThanAnyMachineHas) {
  const std::uint64_t bytes = memoryAvailable();
  EXPECT_GT(bytes, 16 * kMiB);
  EXPECT_LT(bytes, std::uint64_t{1} << 50);
}

TEST(MemoryAvailable, AnOverrideIsAnsweredUntilItEnds) {
  const std::uint64_t system = memoryAvailable();
  {
    zktest::ScopedMemoryAvailable memory(4096);
    EXPECT_EQ(memoryAvailable(), 4096u);
    memory.set(0);
    EXPECT_EQ(memoryAvailable(), 0u);
    memory.set(kNoMemoryLimit);
    EXPECT_EQ(memoryAvailable(), kNoMemoryLimit);
  }
  // The system's figure moves as other processes allocate; it stays of the same order.
  EXPECT_GT(memoryAvailable(), system / 4);
}

// A soft limit on the address space or on the data caps the figure at what the limit leaves
// of it; a limit already reached leaves nothing.
TEST(MemoryAvailable, TheProcessLimitsCapTheFigure) {
  struct Case {
    const char* name;
    int resource;
    const char* usage;
  };
  const Case cases[] = {{"address space", RLIMIT_AS, "VmSize:"}, {"data", RLIMIT_DATA, "VmData:"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EXIT(
        {
          rlimit limit{};
          getrlimit(c.resource, &limit);
          limit.rlim_cur = statusFigure(c.usage) + 64 * kMiB;
          if (setrlimit(c.resource, &limit) != 0) _exit(2);
          const std::uint64_t room = memoryAvailable();
          _exit(room <= 64 * kMiB && room > 32 * kMiB ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EXIT(
        {
          rlimit limit{};
          getrlimit(c.resource, &limit);
          limit.rlim_cur = statusFigure(c.usage) / 2;
          if (setrlimit(c.resource, &limit) != 0) _exit(2);
          _exit(memoryAvailable() == 0 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
  }
}

}  // namespace
