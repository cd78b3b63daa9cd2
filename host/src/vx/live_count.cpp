// The count of live array headers, which the test fixtures compare before and after a test.
#include <atomic>

#include "storage.hpp"
#include "vx/vx_host.hpp"

namespace vxdetail {
namespace {
std::atomic<std::size_t> liveHeaders{0};
}

void headerCreated() noexcept { ++liveHeaders; }
void headerDestroyed() noexcept { --liveHeaders; }

}  // namespace vxdetail

std::size_t vxLiveArrayCount() { return vxdetail::liveHeaders.load(); }
