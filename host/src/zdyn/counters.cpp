#include "zdyn/counters.hpp"

namespace zdyndetail {
namespace {
ZdynCallCounters callCounters;
std::size_t liveObjectCount = 0;
}  // namespace

ZdynCallCounters& counters() noexcept { return callCounters; }
std::size_t& liveObjects() noexcept { return liveObjectCount; }

}  // namespace zdyndetail

ZdynCallCounters zdynCallCounters() { return zdyndetail::counters(); }
std::size_t zdynLiveObjectCount() { return zdyndetail::liveObjects(); }
