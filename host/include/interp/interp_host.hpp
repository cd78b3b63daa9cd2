// Host side of the interpreter: the registry of host functions that inCallFcn calls by name.
//
// Tests, examples and the runtime register C++ callables; a registration lasts as long as its
// `FunctionRegistration` holder. Registering a name that already exists shadows the earlier
// function until the new registration goes (so a test can stand in for a built-in).
//
// Built in, registered for the life of the process:
//   "feval"      (f, args...) calls f, a function handle or a char name, with args and the
//                caller's outputs.
//   "str2func"   (name) answers a function handle when a function of that name is registered,
//                and no output at all for a name it does not know.
//   "zelkor.internal.container.graph.util.isUserDataEqual"
//                (id, value, data, searchData) answers true when data equals searchData element
//                by element and field by field.
//   "zelkor.reqtrace.internal.predicateSatisfied"
//                (predicate, id, value, data[, searchData]) calls the predicate with the inputs
//                after it and answers its first output converted to logical, in its own shape.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "host_api.hpp"
#include "vx/vx.hpp"

namespace interp {

// A host function. plhs has room for max(nlhs, 1) arrays, all null on entry; the function stores
// new arrays there (the caller of inCallFcn owns them) and may leave slots null. prhs holds nrhs
// borrowed inputs, none of them null.
using HostFunction = std::function<void(int nlhs, vxArray** plhs, int nrhs, vxArray* const* prhs)>;

class ZKHOST_API FunctionRegistration {
 public:
  FunctionRegistration() noexcept = default;
  FunctionRegistration(FunctionRegistration&& other) noexcept;
  FunctionRegistration& operator=(FunctionRegistration&& other) noexcept;
  FunctionRegistration(const FunctionRegistration&) = delete;
  FunctionRegistration& operator=(const FunctionRegistration&) = delete;
  ~FunctionRegistration();  // unregisters

  // Unregisters now; the holder is empty afterwards.
  void reset() noexcept;
  bool active() const noexcept { return token_ != 0; }

 private:
  friend ZKHOST_API FunctionRegistration registerFunction(const std::string&, HostFunction);
  explicit FunctionRegistration(std::size_t token) noexcept : token_(token) {}
  std::size_t token_ = 0;
};

// Registers fn under name. A call already running keeps the function it started with, so a
// function may unregister itself.
[[nodiscard]] ZKHOST_API FunctionRegistration registerFunction(const std::string& name,
                                                               HostFunction fn);
ZKHOST_API bool isFunctionRegistered(const std::string& name);

// How often inCallFcn was asked for name since the process started (also for unknown names).
ZKHOST_API std::size_t callCount(const std::string& name);
// How deeply inCallFcn calls are nested right now (0 outside any call).
ZKHOST_API std::size_t callDepth() noexcept;
// How deeply they may nest: a call made while this many run raises the host error
// "ZELKOR:host:recursionLimit" before the function starts.
ZKHOST_API std::size_t callDepthLimit() noexcept;

}  // namespace interp
