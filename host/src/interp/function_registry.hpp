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
// The figure comes from the stack one such step takes on the main thread (x86-64, GCC 12;
// the distance between the frames of the script function at the first and the last of over
// a hundred levels):
//   visit -> callback -> visit     2,880 to 3,040 bytes (RelWithDebInfo), 16,000 to 17,200
//                                  (ASan + UBSan), whatever the event and the visit's outputs
//   findIf -> predicate -> findIf  2,500 bytes (RelWithDebInfo), 11,350 (ASan + UBSan)
// The deepest nesting allowed thus takes about 390 KB of the default 8 MB stack in the plain
// build and 2.2 MB in the sanitizer build: more than 5.8 MB (70%) stays to spare, room for
// frames of host code larger than the tests' and for what the first call stood on already.
// (A Debug build with the sanitizers takes less, 11,600 bytes per visit step.) The end-to-end
// test of deep nesting fails in any build where the deepest nesting takes half the stack.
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
