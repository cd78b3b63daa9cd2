// The registry of host functions behind inCallFcn.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "interp/interp_host.hpp"

namespace interpdetail {

// How deeply inCallFcn calls may nest; the call that would go deeper is refused. Every call
// counts, the built-ins too, so a visit callback (feval, then the callback) and a search
// predicate (predicateSatisfied, then the predicate) take two levels each: visits nested in
// visit callbacks, or searches in search predicates, stop after 128 steps.
//
// The figure comes from the stack one such step uses on the main thread (x86-64, GCC 12):
//   visit -> callback -> visit     2,880 bytes (RelWithDebInfo), 16,000 (ASan + UBSan)
//   findIf -> predicate -> findIf  2,512 bytes (RelWithDebInfo), 11,344 (ASan + UBSan)
// The deepest nesting allowed thus takes about 370 KB of the default 8 MB stack in the plain
// build and 2.0 MB in the sanitizer build, which leaves three quarters of the stack (6 MB, the
// room for some 380 more steps) to the frames of the host code around and between the calls.
inline constexpr std::size_t kCallDepthLimit = 256;

class FunctionRegistry {
 public:
  static FunctionRegistry& instance();

  std::size_t add(const std::string& name, interp::HostFunction fn);
  void remove(std::size_t token) noexcept;
  // The function a call of name runs now (the latest registration); null when there is none.
  std::shared_ptr<const interp::HostFunction> find(const std::string& name) const;

  std::map<std::string, std::size_t> calls;  // by name, since the start
  std::size_t depth = 0;

 private:
  FunctionRegistry();
  struct Entry {
    std::size_t token;
    std::shared_ptr<const interp::HostFunction> fn;
  };
  // Per name the registrations in order; the last one shadows the others.
  std::map<std::string, std::vector<Entry>> functions_;
  std::size_t nextToken_ = 1;
};

}  // namespace interpdetail
