// A session on the hostprobe plug-in, shared by the runtime tests of one process, and access to
// the counters the probe exports.
#pragma once

#include <memory>
#include <string>

#include "cx/except.hpp"
#include "host_error_of.hpp"
#include "host_test.hpp"
#include "plugins/hostprobe/probe_exports.hpp"
#include "zdyn/zdyn_host.hpp"
#include "zkhost/zkhost.hpp"

namespace runtimetest {

class ProbeTest : public zktest::HostTest {
 protected:
  static zkhost::Session& session() {
    static std::unique_ptr<zkhost::Session> s = [] {
      zdynCreatePackage(HOSTPROBE_PACKAGE);
      return std::make_unique<zkhost::Session>(ZK_HOSTPROBE_PATH, HOSTPROBE_INIT,
                                               HOSTPROBE_PACKAGE);
    }();
    return *s;
  }
  static std::size_t destroyCount() {
    return reinterpret_cast<HostprobeCounter>(session().symbol(HOSTPROBE_DESTROY_COUNT))();
  }
  static std::size_t liveNatives() {
    return reinterpret_cast<HostprobeCounter>(session().symbol(HOSTPROBE_LIVE_COUNT))();
  }
  static std::size_t releaseCount(const char* property) {
    return reinterpret_cast<HostprobeReleaseCounter>(session().symbol(HOSTPROBE_RELEASE_COUNT))(
        property);
  }

  void SetUp() override {
    session();  // loaded before the leak counts are taken
    zktest::HostTest::SetUp();
    nativesAtStart_ = liveNatives();
  }
  void TearDown() override {
    EXPECT_EQ(liveNatives(), nativesAtStart_) << "probe natives leaked by the test";
    zktest::HostTest::TearDown();
  }

 private:
  std::size_t nativesAtStart_ = 0;
};

}  // namespace runtimetest
