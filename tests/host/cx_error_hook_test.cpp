// The host's error hook: what it records, its bounded log, and its throwing switch.
#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <string>

#include "cx/error_hook.hpp"
#include "cx/except.hpp"
#include "host_test.hpp"
#include "vx/vx.hpp"

namespace {

// Passes errors to matrix::detail::do_legacy_vx_error and reads back what zkhost::ErrorHookLog
// kept of them. RecordError is the message-ID error used for this; its single integer argument
// lets a log entry be matched to the call that made it. The log and the throwing switch are
// reached without an object and outlive a single test, so counts are compared with a total taken
// beforehand and the fixture turns the switch off afterwards.
class RecordError : public cx::except::IMsgIDException, public std::exception {
 public:
  explicit RecordError(std::int64_t vertex)
      : message_("ZELKOR:graphs", "BadVertexID", 1), errorId_() {
    message_.arguments[0] = vertex;
    errorId_ = get_error_id(message_);
  }
  const char* what() const noexcept override { return IMsgIDException::what(); }
  std::string errorIdText() const override { return errorId_; }
  const resource_core::BaseMsgID& messageObject() const override { return message_; }
  boost::exception_detail::clone_base const* clone() const override {
    // The caller owns the heap copy. Copying as RecordError keeps the record and the ID text,
    // which a copy made through a base class would lose.
    return new RecordError(*this);
  }
  void rethrow() const override { throw *this; }

 private:
  resource_core::BaseMsgID message_;
  std::string errorId_;
};

class ErrorHook : public zktest::HostTest {
 protected:
  void TearDown() override {
    // Comes first so that a test which ended early cannot leave the hook throwing for the tests
    // after it.
    zkhost::setErrorHookThrows(false);
    zktest::HostTest::TearDown();
  }
};

TEST_F(ErrorHook, RecordsAMessageIdError) {
  const std::size_t before = zkhost::ErrorHookLog::total();
  matrix::detail::do_legacy_vx_error(RecordError(12));
  EXPECT_EQ(zkhost::ErrorHookLog::total(), before + 1);
  const zkhost::ErrorHookEntry entry = zkhost::ErrorHookLog::last();
  EXPECT_EQ(entry.errorId, "ZELKOR:graphs:BadVertexID");
  EXPECT_EQ(entry.message, "Vertex 12 is no longer part of the graph.");
  ASSERT_EQ(entry.arguments.size(), 1u);
  EXPECT_EQ(entry.arguments[0], resource_core::MessageArgument(std::int64_t{12}));
}

TEST_F(ErrorHook, RecordsAHostError) {
  // A host error brings a finished text and no message record, so its log entry has no arguments.
  matrix::detail::do_legacy_vx_error(cx::except::HostError("ZELKOR:host:badIndex", "Bad index."));
  const zkhost::ErrorHookEntry entry = zkhost::ErrorHookLog::last();
  EXPECT_EQ(entry.errorId, "ZELKOR:host:badIndex");
  EXPECT_EQ(entry.message, "Bad index.");
  EXPECT_TRUE(entry.arguments.empty());
}

TEST_F(ErrorHook, ThrowsWhenToldAfterRecording) {
  const std::size_t before = zkhost::ErrorHookLog::total();
  {
    zkhost::ErrorHookThrowsGuard throwing;
    EXPECT_TRUE(zkhost::errorHookThrows());
    try {
      matrix::detail::do_legacy_vx_error(RecordError(3));
      ADD_FAILURE() << "the hook returned";
    } catch (const cx::except::HostError& error) {
      // What arrives is the hook's own error, while the log holds the ID of the error passed in:
      // recording comes before throwing.
      EXPECT_EQ(error.identifier(), zkhost::errorHookThrewId);
    }
    EXPECT_EQ(zkhost::ErrorHookLog::total(), before + 1);
    EXPECT_EQ(zkhost::ErrorHookLog::last().errorId, "ZELKOR:graphs:BadVertexID");
  }
  // The guard's scope has ended, so the switch must be back off and the same call must return
  // normally.
  EXPECT_FALSE(zkhost::errorHookThrows());
  EXPECT_NO_THROW(matrix::detail::do_legacy_vx_error(RecordError(3)));
}

TEST_F(ErrorHook, KeepsOnlyTheNewestEntries) {
  zkhost::ErrorHookLog::clear();
  const std::size_t before = zkhost::ErrorHookLog::total();
  // With a capacity of C the calls use vertices 0 to C + 2. The three oldest, 0 to 2, drop out, so
  // the front entry holds 3 and the back one C + 2.
  const std::size_t extra = 3;
  for (std::size_t i = 0; i < zkhost::ErrorHookLog::capacity + extra; ++i) {
    matrix::detail::do_legacy_vx_error(RecordError(static_cast<std::int64_t>(i)));
  }
  EXPECT_EQ(zkhost::ErrorHookLog::total(), before + zkhost::ErrorHookLog::capacity + extra);
  const auto entries = zkhost::ErrorHookLog::entries();
  ASSERT_EQ(entries.size(), zkhost::ErrorHookLog::capacity);
  EXPECT_EQ(entries.front().arguments.at(0),
            resource_core::MessageArgument(static_cast<std::int64_t>(extra)));
  EXPECT_EQ(entries.back().arguments.at(0),
            resource_core::MessageArgument(
                static_cast<std::int64_t>(zkhost::ErrorHookLog::capacity + extra - 1)));

  zkhost::ErrorHookLog::clear();
  EXPECT_EQ(zkhost::ErrorHookLog::size(), 0u);
  EXPECT_TRUE(zkhost::ErrorHookLog::last().errorId.empty());
  // Clearing drops the entries but not the running total, which is why the other tests can rely on
  // differences of total().
  EXPECT_EQ(zkhost::ErrorHookLog::total(), before + zkhost::ErrorHookLog::capacity + extra);
}

}  // namespace
