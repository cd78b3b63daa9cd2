// Test fixture that checks the stand-in host for leaks: every host array and host object a
// test creates must be gone when the test ends.
#pragma once

#include <gtest/gtest.h>

#include "vx/vx_host.hpp"
#include "zdyn/zdyn_host.hpp"

namespace zktest {

class HostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    arraysAtStart_ = vxLiveArrayCount();
    objectsAtStart_ = zdynLiveObjectCount();
  }
  void TearDown() override {
    EXPECT_EQ(vxLiveArrayCount(), arraysAtStart_) << "host arrays leaked by the test";
    EXPECT_EQ(zdynLiveObjectCount(), objectsAtStart_) << "host objects leaked by the test";
  }

 private:
  std::size_t arraysAtStart_ = 0;
  std::size_t objectsAtStart_ = 0;
};

}  // namespace zktest
