// Host side of the error hook matrix::detail::do_legacy_vx_error: every error a plug-in raises
// is shown to the hook before it is thrown. The stand-in host records what the hook saw in a
// log that tests read, and a test can make the hook throw, to check that a plug-in builds the
// error, shows it, and only then throws it. Plug-in code does not include this header.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "cx/resource_core.hpp"
#include "host_api.hpp"

namespace zkhost {

// One error as the hook saw it.
struct ErrorHookEntry {
  std::string errorId;  // "ZELKOR:graphs:EmptyGraph"; a host error's identifier; else empty
  std::string message;  // what() of the error
  std::vector<resource_core::MessageArgument> arguments;  // a message-ID error's arguments
};

// The errors the hook has seen, oldest first. Only the newest `capacity` entries are kept, so
// a long run that raises many errors does not grow without bound; `total` counts them all.
class ZKHOST_API ErrorHookLog {
 public:
  static constexpr std::size_t capacity = 1024;

  static std::vector<ErrorHookEntry> entries();
  static std::size_t size();
  static std::size_t total();    // errors seen since the process started, cleared or not
  static ErrorHookEntry last();  // an empty entry when the log is empty
  static void clear();
};

// The error the hook throws while it is switched to throwing.
inline constexpr const char* errorHookThrewId = "ZELKOR:host:errorHookThrew";

// Makes the hook throw (after recording the error) a cx::except::HostError with the identifier
// errorHookThrewId, or return normally again. Off at start.
ZKHOST_API void setErrorHookThrows(bool throws);
ZKHOST_API bool errorHookThrows();

// Switches the hook to throwing for the life of the guard.
class ErrorHookThrowsGuard {
 public:
  ErrorHookThrowsGuard() : before_(errorHookThrows()) { setErrorHookThrows(true); }
  ~ErrorHookThrowsGuard() { setErrorHookThrows(before_); }
  ErrorHookThrowsGuard(const ErrorHookThrowsGuard&) = delete;
  ErrorHookThrowsGuard& operator=(const ErrorHookThrowsGuard&) = delete;

 private:
  bool before_;
};

}  // namespace zkhost
