// Library loading. The stand-in has no libraries of its own to load: it records each request
// so that tests can see what a plug-in asked for, and reports success.
#include <string>
#include <vector>

#include "ux/ux.hpp"
#include "ux/ux_host.hpp"

namespace {

std::vector<std::string>& requestLog() {
  static std::vector<std::string> log;
  return log;
}

}  // namespace

int uxLoadLibrary(const char* name, std::uint32_t* status) {
  // A request without a name is refused; there is nothing to record.
  if (!name) {
    if (status) *status = kUxStatusNoName;
    return 1;
  }
  requestLog().emplace_back(name);
  if (status) *status = kUxStatusLoaded;
  return 0;
}

std::vector<std::string> uxLoadLibraryRequests() { return requestLog(); }

void uxClearLoadLibraryRequests() { requestLog().clear(); }
