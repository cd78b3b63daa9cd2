// inCallFcn: calling a host function by name.
//
// The called function writes into scratch slots of the interpreter's own; only when it returns
// normally are the first nlhs of them handed to the caller. So a failing function leaks nothing,
// and the caller never sees a half-filled output list or an answer it did not ask for. Whatever
// a function throws leaves inCallFcn as an error of the host: host errors and message-ID errors
// as they are, anything else as the host error "ZELKOR:host:functionFailed" (running out of
// memory as "ZELKOR:host:outOfMemory") carrying its text.
//
// Host functions may call back into plug-ins that call inCallFcn again, so a script can nest
// calls without end; each level takes stack. A call past the nesting limit is refused with
// "ZELKOR:host:recursionLimit" before the function runs, and unwinds like any failing call.
#include <exception>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "cx/except.hpp"
#include "internal/fault_points.hpp"
#include "interp/function_registry.hpp"
#include "interp/z_interpreter.hpp"
#include "zdyn/host_error.hpp"

using zdyndetail::raiseHostError;

namespace {

class ScratchOutputs {
 public:
  explicit ScratchOutputs(std::size_t n) : slots_(n, nullptr) {}
  ~ScratchOutputs() {
    for (vxArray* a : slots_) vxDestroyArray(a);
  }
  ScratchOutputs(const ScratchOutputs&) = delete;
  ScratchOutputs& operator=(const ScratchOutputs&) = delete;
  vxArray** data() noexcept { return slots_.data(); }
  vxArray* take(std::size_t i) noexcept { return std::exchange(slots_[i], nullptr); }

 private:
  std::vector<vxArray*> slots_;
};

// Counts one call as nested while it runs; a call that would nest past the limit is refused.
class CallNesting {
 public:
  CallNesting(std::size_t& depth, const char* name) : depth_(depth) {
    if (depth_ >= interpdetail::kCallDepthLimit) {
      raiseHostError("recursionLimit", std::string("calling ") + name + " would nest more than " +
                                           std::to_string(interpdetail::kCallDepthLimit) +
                                           " host function calls");
    }
    ++depth_;
  }
  ~CallNesting() { --depth_; }
  CallNesting(const CallNesting&) = delete;
  CallNesting& operator=(const CallNesting&) = delete;

 private:
  std::size_t& depth_;
};

}  // namespace

int inCallFcn(int nlhs, vxArray** plhs, int nrhs, vxArray** prhs, const char* name) {
  if (!name) raiseHostError("undefinedFunction", "inCallFcn without a function name");
  auto& registry = interpdetail::FunctionRegistry::instance();
  ++registry.calls[name];
  if (nlhs < 0 || nrhs < 0) {
    raiseHostError("badArgumentCount", std::string("a negative argument count for ") + name);
  }
  if (nlhs > 0 && !plhs)
    raiseHostError("badArgumentCount", std::string("no output slots for ") + name);
  if (nrhs > 0 && !prhs)
    raiseHostError("badArgumentCount", std::string("no input slots for ") + name);
  // Output slots are outputs only: they read empty when the function leaves them so.
  for (int i = 0; i < nlhs; ++i) plhs[i] = nullptr;
  for (int i = 0; i < nrhs; ++i) {
    if (!prhs[i]) {
      raiseHostError("nullArgument",
                     "input " + std::to_string(i + 1) + " of " + name + " is no array");
    }
  }
  if (zkfaultsdetail::faultAt(zkfaults::FaultSite::InterpreterCall)) {
    zkfaultsdetail::raiseInjectedFailure(name);
  }
  const auto fn = registry.find(name);  // kept alive for the call, whatever it unregisters
  if (!fn) raiseHostError("undefinedFunction", std::string("undefined function ") + name);

  // A host function may always produce a first answer, even when none was asked for.
  ScratchOutputs outputs(static_cast<std::size_t>(nlhs > 0 ? nlhs : 1));
  {
    const CallNesting nesting(registry.depth, name);
    try {
      (*fn)(nlhs, outputs.data(), nrhs, prhs);
    } catch (const cx::except::IException&) {
      throw;  // host errors and message-ID errors (of plug-ins called on the way) stay as they are
    } catch (const std::bad_alloc&) {
      raiseHostError("outOfMemory", std::string(name) + ": the host ran out of memory");
    } catch (const std::exception& e) {
      raiseHostError("functionFailed", std::string(name) + ": " + e.what());
    } catch (...) {
      raiseHostError("functionFailed", std::string(name) + ": an error of unknown kind");
    }
  }
  for (int i = 0; i < nlhs; ++i) plhs[i] = outputs.take(static_cast<std::size_t>(i));
  return 0;
}
