// The host's error hook and the log it keeps.
#include "cx/error_hook.hpp"

#include <atomic>
#include <deque>
#include <mutex>
#include <utility>

#include "cx/except.hpp"
#include "vx/vx.hpp"

namespace zkhost {
namespace {

// The mutex guards both entries and total. The deque holds only the latest errors, while total
// goes on counting those already dropped.
struct LogState {
  std::mutex mutex;
  std::deque<ErrorHookEntry> entries;
  std::size_t total = 0;
};

LogState& logState() {
  static LogState* const state = new LogState;  // never destroyed: errors may be raised late
  return *state;
}

// Kept outside the log's mutex; being atomic, it can be set and read without the lock.
std::atomic<bool> hookThrows{false};

// The identifier comes from whichever interface the error offers, and only message-catalogue
// errors bring arguments. An error with neither interface keeps an empty errorId but still gets
// its what() text.
ErrorHookEntry entryFor(const cx::except::IUserException& error) {
  ErrorHookEntry entry;
  if (const auto* msgId = dynamic_cast<const cx::except::IMsgIDException*>(&error)) {
    entry.errorId = msgId->errorIdText();
    entry.arguments = msgId->messageObject().arguments;
  } else if (const auto* hostError = dynamic_cast<const cx::except::HostError*>(&error)) {
    entry.errorId = hostError->identifier();
  }
  entry.message = error.what();
  return entry;
}

}  // namespace

// Returns a copy made under the lock, so the caller can walk it while new errors are logged.
std::vector<ErrorHookEntry> ErrorHookLog::entries() {
  LogState& state = logState();
  std::lock_guard<std::mutex> lock(state.mutex);
  return std::vector<ErrorHookEntry>(state.entries.begin(), state.entries.end());
}

std::size_t ErrorHookLog::size() {
  LogState& state = logState();
  std::lock_guard<std::mutex> lock(state.mutex);
  return state.entries.size();
}

std::size_t ErrorHookLog::total() {
  LogState& state = logState();
  std::lock_guard<std::mutex> lock(state.mutex);
  return state.total;
}

// An empty log answers with a default entry, not an error.
ErrorHookEntry ErrorHookLog::last() {
  LogState& state = logState();
  std::lock_guard<std::mutex> lock(state.mutex);
  return state.entries.empty() ? ErrorHookEntry() : state.entries.back();
}

// Leaves total alone, so a test of total still counts errors from before the clear.
void ErrorHookLog::clear() {
  LogState& state = logState();
  std::lock_guard<std::mutex> lock(state.mutex);
  state.entries.clear();
}

void setErrorHookThrows(bool throws) { hookThrows.store(throws); }
bool errorHookThrows() { return hookThrows.load(); }

}  // namespace zkhost

namespace matrix {
namespace detail {

void do_legacy_vx_error(const cx::except::IUserException& error) {
  // Built before the lock is taken, so the message is rendered without holding up other users of
  // the log.
  zkhost::ErrorHookEntry entry = zkhost::entryFor(error);
  // Copied now because entry is moved into the log below, and the throw still needs the id.
  const std::string shownId = entry.errorId;
  {
    zkhost::LogState& state = zkhost::logState();
    std::lock_guard<std::mutex> lock(state.mutex);
    // Makes room before adding, so the log stays within capacity and loses its oldest entry first.
    if (state.entries.size() == zkhost::ErrorHookLog::capacity) state.entries.pop_front();
    state.entries.push_back(std::move(entry));
    ++state.total;
  }
  // Runs after the inner block has released the lock, so the error is already logged when the hook
  // throws.
  if (zkhost::errorHookThrows()) {
    throw cx::except::HostError(zkhost::errorHookThrewId,
                                "The error hook was told to throw; it was shown " +
                                    (shownId.empty() ? std::string("an error") : shownId) + ".");
  }
}

}  // namespace detail
}  // namespace matrix
