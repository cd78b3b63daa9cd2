// The host's answer to how much memory a process can still allocate.
#include <cstdint>
#include <limits>

#include "host_test.hpp"
#include "ux/ux.hpp"
#include "ux/ux_host.hpp"

namespace {

class UxMemory : public zktest::HostTest {
 protected:
  void TearDown() override {
    uxSetMemoryAvailable(0);
    zktest::HostTest::TearDown();
  }
};

TEST_F(UxMemory, TheMachineFigureIsSomeMemoryButNotMoreThanAnyMachineHas) {
  const std::uint64_t bytes = uxMemoryAvailable();
  EXPECT_GT(bytes, std::uint64_t{1} << 20);
  EXPECT_LT(bytes, std::uint64_t{1} << 50);
}

TEST_F(UxMemory, ASetFigureIsAnsweredUntilItIsCleared) {
  const std::uint64_t machine = uxMemoryAvailable();
  uxSetMemoryAvailable(4096);
  EXPECT_EQ(uxMemoryAvailable(), 4096u);
  uxSetMemoryAvailable(std::numeric_limits<std::uint64_t>::max());
  EXPECT_EQ(uxMemoryAvailable(), std::numeric_limits<std::uint64_t>::max());
  uxSetMemoryAvailable(0);
  // The machine's figure moves as other processes allocate; it stays of the same order.
  EXPECT_GT(uxMemoryAvailable(), machine / 4);
}

}  // namespace
