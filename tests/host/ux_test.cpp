// The utility library: freeing host allocations and the record of library-load requests.
#include <cstdlib>

#include "host_test.hpp"
#include "ux/ux.hpp"
#include "ux/ux_host.hpp"

namespace {

// Checks that uxFree takes C heap memory and null, and that uxLoadLibrary notes named requests in
// order.
class Ux : public zktest::HostTest {};

TEST_F(Ux, FreeReleasesCallocAndMallocMemoryAndIgnoresNull) {
  uxFree(std::calloc(4, 16));
  uxFree(std::malloc(32));
  uxFree(nullptr);
}

TEST_F(Ux, LoadLibraryRecordsEachRequestInOrder) {
  // The record outlives a single call, so it is emptied first to count only the requests made
  // here.
  uxClearLoadLibraryRequests();
  // A value other than the expected one shows that the call really writes the status.
  std::uint32_t status = 99;
  EXPECT_EQ(uxLoadLibrary("graphs", &status), 0);
  EXPECT_EQ(status, kUxStatusLoaded);
  // The status pointer is optional, and a repeated name is recorded again.
  EXPECT_EQ(uxLoadLibrary("graphs", nullptr), 0);
  EXPECT_EQ(uxLoadLibrary("other", &status), 0);
  EXPECT_EQ(uxLoadLibraryRequests(), (std::vector<std::string>{"graphs", "graphs", "other"}));
  uxClearLoadLibraryRequests();
  EXPECT_TRUE(uxLoadLibraryRequests().empty());
}

TEST_F(Ux, LoadLibraryWithoutANameIsRefusedAndNotRecorded) {
  uxClearLoadLibraryRequests();
  std::uint32_t status = 0;
  EXPECT_NE(uxLoadLibrary(nullptr, &status), 0);
  EXPECT_EQ(status, kUxStatusNoName);
  EXPECT_TRUE(uxLoadLibraryRequests().empty());
}

}  // namespace
