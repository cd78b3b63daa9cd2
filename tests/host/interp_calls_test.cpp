// inCallFcn and the registry of host functions.
#include <algorithm>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "cx/except.hpp"
#include "host_test.hpp"
#include "interp/interp_host.hpp"
#include "interp/z_interpreter.hpp"
#include "vx/vx_host.hpp"
#include "zkhost/values.hpp"

namespace {

using zkhost::Array;

class InterpCalls : public zktest::HostTest {};

// Calls name and answers its nlhs outputs as owned arrays.
std::vector<Array> call(const char* name, int nlhs, std::vector<vxArray*> in) {
  std::vector<vxArray*> out(static_cast<std::size_t>(nlhs > 0 ? nlhs : 1),
                            reinterpret_cast<vxArray*>(0x1));  // garbage the call must clear
  inCallFcn(nlhs, out.data(), static_cast<int>(in.size()), in.data(), name);
  std::vector<Array> owned;
  for (int i = 0; i < nlhs; ++i) owned.emplace_back(out[static_cast<std::size_t>(i)]);
  return owned;
}

TEST_F(InterpCalls, ARegisteredFunctionGetsTheInputsAndTheCallerOwnsItsOutputs) {
  int seenNlhs = -1, seenNrhs = -1;
  auto reg = interp::registerFunction(
      "test.sum", [&](int nlhs, vxArray** plhs, int nrhs, vxArray* const* prhs) {
        seenNlhs = nlhs;
        seenNrhs = nrhs;
        double sum = 0;
        for (int i = 0; i < nrhs; ++i) sum += zkhost::toDouble(prhs[i]);
        plhs[0] = vxCreateDoubleScalar(sum);
      });
  Array a = zkhost::doubleScalar(2), b = zkhost::doubleScalar(3);
  auto out = call("test.sum", 2, {a.get(), b.get()});
  EXPECT_EQ(seenNlhs, 2);
  EXPECT_EQ(seenNrhs, 2);
  EXPECT_EQ(zkhost::toDouble(out[0]), 5);
  EXPECT_FALSE(out[1]) << "an output the function did not produce stays null";
}

TEST_F(InterpCalls, AnAnswerNobodyAskedForIsDropped) {
  auto reg = interp::registerFunction("test.answer", [](int, vxArray** plhs, int, vxArray* const*) {
    plhs[0] = vxCreateDoubleScalar(1);
  });
  inCallFcn(0, nullptr, 0, nullptr, "test.answer");
}

// Whatever a function throws leaves inCallFcn as an error of the host; the answers it wrote
// before failing are destroyed and the caller's slots stay empty.
TEST_F(InterpCalls, AFunctionsErrorLeavesAsAHostErrorAndItsOutputsAreDestroyed) {
  struct ThrownHostError : cx::except::HostError {
    ThrownHostError() : cx::except::HostError("test:alreadyAHostError", "kept as it is") {}
  };
  const struct {
    const char* name;
    std::function<void()> raise;
    const char* id;
    const char* textPart;
  } cases[] = {
      {"a standard error", [] { throw std::logic_error("failed inside"); },
       "ZELKOR:host:functionFailed", "failed inside"},
      {"an allocation failure", [] { throw std::bad_alloc(); }, "ZELKOR:host:outOfMemory",
       "test.fail"},
      {"something else", [] { throw 7; }, "ZELKOR:host:functionFailed", "test.fail"},
      {"a host error", [] { throw ThrownHostError(); }, "test:alreadyAHostError", "kept as it is"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto reg =
        interp::registerFunction("test.fail", [&](int, vxArray** plhs, int, vxArray* const*) {
          plhs[0] = vxCreateDoubleScalar(1);  // written before failing: must not leak
          plhs[1] = vxCreateDoubleScalar(2);
          c.raise();
        });
    vxArray* out[2] = {nullptr, nullptr};
    try {
      inCallFcn(2, out, 0, nullptr, "test.fail");
      ADD_FAILURE() << "no error";
    } catch (const cx::except::HostError& e) {
      EXPECT_EQ(e.identifier(), c.id);
      EXPECT_NE(std::string(e.what()).find(c.textPart), std::string::npos) << e.what();
    }
    EXPECT_EQ(out[0], nullptr);
    EXPECT_EQ(out[1], nullptr);
  }
}

TEST_F(InterpCalls, BadCallsAreHostErrors) {
  Array x = zkhost::doubleScalar(1);
  vxArray* nullInput[] = {x.get(), nullptr};
  vxArray* out[1] = {nullptr};
  const struct {
    const char* name;
    int nlhs;
    vxArray** plhs;
    int nrhs;
    vxArray** prhs;
    const char* fn;
    const char* id;
  } cases[] = {
      {"unknown function", 1, out, 0, nullptr, "test.noSuchFunction",
       "ZELKOR:host:undefinedFunction"},
      {"no name", 1, out, 0, nullptr, nullptr, "ZELKOR:host:undefinedFunction"},
      {"negative nlhs", -1, out, 0, nullptr, "feval", "ZELKOR:host:badArgumentCount"},
      {"missing outputs", 1, nullptr, 0, nullptr, "feval", "ZELKOR:host:badArgumentCount"},
      {"missing inputs", 1, out, 1, nullptr, "feval", "ZELKOR:host:badArgumentCount"},
      {"null input", 1, out, 2, nullInput, "feval", "ZELKOR:host:nullArgument"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      inCallFcn(c.nlhs, c.plhs, c.nrhs, c.prhs, c.fn);
      ADD_FAILURE() << "accepted";
    } catch (const cx::except::HostError& e) {
      EXPECT_EQ(e.identifier(), c.id);
    }
  }
}

TEST_F(InterpCalls, ALaterRegistrationShadowsAnEarlierOneUntilItGoes) {
  auto answerWith = [](double v) {
    return [v](int, vxArray** plhs, int, vxArray* const*) { plhs[0] = vxCreateDoubleScalar(v); };
  };
  auto first = interp::registerFunction("test.shadowed", answerWith(1));
  {
    auto second = interp::registerFunction("test.shadowed", answerWith(2));
    EXPECT_EQ(zkhost::toDouble(call("test.shadowed", 1, {})[0]), 2);
  }
  EXPECT_EQ(zkhost::toDouble(call("test.shadowed", 1, {})[0]), 1);
  interp::FunctionRegistration moved = std::move(first);
  EXPECT_FALSE(first.active());
  EXPECT_TRUE(interp::isFunctionRegistered("test.shadowed"));
  moved.reset();
  EXPECT_FALSE(interp::isFunctionRegistered("test.shadowed"));
  EXPECT_THROW(interp::registerFunction("test.empty", interp::HostFunction()),
               cx::except::HostError);
}

TEST_F(InterpCalls, CallsNestAndAFunctionMayUnregisterItselfWhileRunning) {
  interp::FunctionRegistration self;
  std::vector<std::size_t> depths;
  auto inner =
      interp::registerFunction("test.inner", [&](int, vxArray** plhs, int, vxArray* const*) {
        depths.push_back(interp::callDepth());
        plhs[0] = vxCreateDoubleScalar(42);
      });
  self =
      interp::registerFunction("test.outer", [&](int nlhs, vxArray** plhs, int, vxArray* const*) {
        depths.push_back(interp::callDepth());
        self.reset();  // the running call keeps its function
        inCallFcn(nlhs, plhs, 0, nullptr, "test.inner");
      });
  const std::size_t before = interp::callCount("test.inner");
  EXPECT_EQ(zkhost::toDouble(call("test.outer", 1, {})[0]), 42);
  EXPECT_EQ(depths, (std::vector<std::size_t>{1, 2}));
  EXPECT_EQ(interp::callDepth(), 0u);
  EXPECT_EQ(interp::callCount("test.inner"), before + 1);
  EXPECT_FALSE(interp::isFunctionRegistered("test.outer"));
}

// Calls nest up to the limit and no further: the call past it never starts and leaves as the
// host error recursionLimit through every level, which frees what it held. Through feval each
// level is two calls deep. A caller that catches the error goes on, and so does the next call.
TEST_F(InterpCalls, CallsNestUpToTheLimitAndTheCallPastItIsAHostError) {
  const std::size_t limit = interp::callDepthLimit();
  ASSERT_GT(limit, 2u);
  Array self = zkhost::functionHandle("test.recurse");
  const struct {
    const char* name;
    bool throughFeval;
    std::size_t levels;  // calls of test.recurse that the limit allows
  } cases[] = {
      {"calling itself", false, limit},
      {"through feval", true, limit / 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::size_t entered = 0;
    std::size_t deepest = 0;
    std::size_t stopAt = 0;   // the level that answers instead of going deeper; 0: none
    std::size_t catchAt = 0;  // the level that catches the error of the level below; 0: none
    std::string caught;       // what it caught
    const auto start = [&] {
      return zkhost::toDouble(c.throughFeval ? call("feval", 1, {self.get()})[0]
                                             : call("test.recurse", 1, {})[0]);
    };
    auto recurse = interp::registerFunction(
        "test.recurse", [&](int nlhs, vxArray** plhs, int, vxArray* const*) {
          const std::size_t level = ++entered;
          deepest = std::max(deepest, interp::callDepth());
          const Array held = zkhost::doubleScalar(1);  // must be freed on the way out
          if (level == stopAt) {
            plhs[0] = vxCreateDoubleScalar(static_cast<double>(level));
            return;
          }
          vxArray* viaFeval[] = {self.get()};
          try {
            if (c.throughFeval) {
              inCallFcn(nlhs, plhs, 1, viaFeval, "feval");
            } else {
              inCallFcn(nlhs, plhs, 0, nullptr, "test.recurse");
            }
          } catch (const cx::except::HostError& e) {
            if (level != catchAt) throw;
            caught = e.identifier();
            plhs[0] = vxCreateDoubleScalar(-1);
          }
        });

    // The deepest nesting allowed runs and answers.
    stopAt = c.levels;
    EXPECT_EQ(start(), static_cast<double>(c.levels));
    EXPECT_EQ(entered, c.levels);
    EXPECT_EQ(deepest, limit);

    // One level more is refused before it starts; the outermost caller gets the error.
    entered = deepest = stopAt = 0;
    try {
      start();
      ADD_FAILURE() << "nested without end";
    } catch (const cx::except::HostError& e) {
      EXPECT_EQ(e.identifier(), "ZELKOR:host:recursionLimit");
      const std::string expected = std::string("calling ") +
                                   (c.throughFeval ? "feval" : "test.recurse") +
                                   " would nest more than " + std::to_string(limit);
      EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
    }
    EXPECT_EQ(entered, c.levels);
    EXPECT_EQ(deepest, limit);
    EXPECT_EQ(interp::callDepth(), 0u);

    // A level that catches it answers, and the levels above it finish normally.
    entered = 0;
    catchAt = c.levels / 2;
    EXPECT_EQ(start(), -1.0);
    EXPECT_EQ(caught, "ZELKOR:host:recursionLimit");
    EXPECT_EQ(entered, c.levels);
    EXPECT_EQ(interp::callDepth(), 0u);

    // The depth starts from nothing again.
    entered = catchAt = 0;
    stopAt = 1;
    EXPECT_EQ(start(), 1.0);
  }
}

}  // namespace
