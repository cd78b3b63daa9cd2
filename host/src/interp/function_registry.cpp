// The registry of host functions and its RAII registrations.
#include "interp/function_registry.hpp"

#include <algorithm>
#include <utility>

#include "interp/builtins.hpp"
#include "zdyn/host_error.hpp"

namespace interpdetail {
namespace {

struct Builtin {
  const char* name;
  void (*fn)(int, vxArray**, int, vxArray* const*);
};
constexpr Builtin kBuiltins[] = {
    {"feval", feval},
    {"str2func", str2func},
    {"zelkor.internal.container.graph.util.isUserDataEqual", isUserDataEqual},
    {"zelkor.reqtrace.internal.predicateSatisfied", predicateSatisfied},
};

}  // namespace

FunctionRegistry& FunctionRegistry::instance() {
  // Never destroyed: registrations held by static objects may end after any other destructor.
  static FunctionRegistry* registry = new FunctionRegistry;
  return *registry;
}

FunctionRegistry::FunctionRegistry() {
  for (const Builtin& b : kBuiltins) add(b.name, b.fn);
}

std::size_t FunctionRegistry::add(const std::string& name, interp::HostFunction fn) {
  const std::size_t token = nextToken_++;
  functions_[name].push_back({token, std::make_shared<const interp::HostFunction>(std::move(fn))});
  return token;
}

void FunctionRegistry::remove(std::size_t token) noexcept {
  for (auto it = functions_.begin(); it != functions_.end(); ++it) {
    auto& entries = it->second;
    auto found = std::find_if(entries.begin(), entries.end(),
                              [token](const Entry& e) { return e.token == token; });
    if (found == entries.end()) continue;
    entries.erase(found);
    if (entries.empty()) functions_.erase(it);
    return;
  }
}

std::shared_ptr<const interp::HostFunction> FunctionRegistry::find(const std::string& name) const {
  auto found = functions_.find(name);
  if (found == functions_.end() || found->second.empty()) return nullptr;
  return found->second.back().fn;
}

}  // namespace interpdetail

namespace interp {

using interpdetail::FunctionRegistry;

FunctionRegistration::FunctionRegistration(FunctionRegistration&& other) noexcept
    : token_(std::exchange(other.token_, 0)) {}

FunctionRegistration& FunctionRegistration::operator=(FunctionRegistration&& other) noexcept {
  if (this != &other) {
    reset();
    token_ = std::exchange(other.token_, 0);
  }
  return *this;
}

FunctionRegistration::~FunctionRegistration() { reset(); }

void FunctionRegistration::reset() noexcept {
  if (token_ != 0) FunctionRegistry::instance().remove(std::exchange(token_, 0));
}

FunctionRegistration registerFunction(const std::string& name, HostFunction fn) {
  if (!fn) zdyndetail::raiseHostError("badFunction", "no function to register as " + name);
  return FunctionRegistration(FunctionRegistry::instance().add(name, std::move(fn)));
}

bool isFunctionRegistered(const std::string& name) {
  return FunctionRegistry::instance().find(name) != nullptr;
}

std::size_t callCount(const std::string& name) {
  const auto& calls = FunctionRegistry::instance().calls;
  auto found = calls.find(name);
  return found == calls.end() ? 0 : found->second;
}

std::size_t callDepth() noexcept { return FunctionRegistry::instance().depth; }

std::size_t callDepthLimit() noexcept { return interpdetail::kCallDepthLimit; }

}  // namespace interp
