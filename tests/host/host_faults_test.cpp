// Fault injection on the stand-in host: which calls count at each site, how a failing call
// fails, arming, counting and disarming, and a sweep that fails every point of a small script.
#include <exception>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "cx/except.hpp"
#include "fault_sweep.hpp"
#include "faults/host_faults.hpp"
#include "interp/interp_host.hpp"
#include "interp/z_interpreter.hpp"
#include "runtime_probe_fixture.hpp"
#include "vx/vx_host.hpp"
#include "zdyn_fixtures.hpp"
#include "zkhost/zkhost.hpp"

namespace {

using namespace zkhost;
using zkfaults::FaultSite;

// How a call ended.
enum class Outcome { Made, Null, BadAlloc, OutOfMemory, OtherError };

// Names an outcome for failure messages, where an enum class would otherwise print as a bare
// value. There is no default label, so a compiler can warn about an enumerator without a case; the
// final "?" covers a value outside the enumeration.
const char* outcomeName(Outcome o) {
  switch (o) {
    case Outcome::Made:
      return "made";
    case Outcome::Null:
      return "null";
    case Outcome::BadAlloc:
      return "bad_alloc";
    case Outcome::OutOfMemory:
      return "outOfMemory";
    case Outcome::OtherError:
      return "other error";
  }
  return "?";
}

// Runs a call that answers a new array (destroyed here) and tells how it ended.
Outcome outcomeOf(const std::function<vxArray*()>& call) {
  try {
    Array made(call());
    return made ? Outcome::Made : Outcome::Null;
  } catch (const std::bad_alloc&) {
    return Outcome::BadAlloc;
  } catch (const cx::except::HostError& e) {
    // An argument refused by the host also arrives as a HostError, so the identifier decides
    // whether this was a failed allocation. Exceptions of other types are not caught here and end
    // the test.
    return e.identifier() == "ZELKOR:host:outOfMemory" ? Outcome::OutOfMemory : Outcome::OtherError;
  }
}

// Base of the tests that arm fault sites directly. The armed state belongs to no test object, so
// it is cleared before the base class tears down; otherwise a site left armed could fail work done
// there or in a later test.
class HostFaults : public zdyntest::ZdynTest {
 protected:
  void TearDown() override {
    zkfaults::disarmAll();
    zdyntest::ZdynTest::TearDown();
  }
};

// Every array-creating function of the interface counts once and fails as its callers expect:
// the creators and copies answer null, the others throw the host's allocation error.
TEST_F(HostFaults, EachArrayCreationCountsOnceAndFailsItsOwnWay) {
  // The inputs are made before the loop arms the site, because building them creates arrays as
  // well. The lambdas below refer to them, so they have to live as long as the table.
  Array source = structScalar({{"a", cellRow({doubleScalar(1)})}});
  Array index = uint64Scalar(1);
  vxArray* subs[] = {index.get()};
  const char* fields[] = {"a", "b"};
  const vxSize dims[] = {2, 3};
  DYNClass* cls = addClass("Element", std::make_shared<zdyntest::Tally>());
  // Each row pairs a creating call with the way it must end when it is made to fail. A 1-by-0
  // matrix counts like a full one, and copying the nested source counts as one creation although a
  // struct, a cell and a number are involved.
  const struct {
    const char* name;
    std::function<vxArray*()> call;
    Outcome failed;
  } cases[] = {
      {"vxCreateNumericMatrix", [] { return vxCreateNumericMatrix(2, 2, vxUINT32_CLASS, vxREAL); },
       Outcome::Null},
      {"vxCreateNumericArray", [&] { return vxCreateNumericArray(2, dims, vxINT8_CLASS, vxREAL); },
       Outcome::Null},
      {"vxCreateDoubleMatrix", [] { return vxCreateDoubleMatrix(1, 0, vxREAL); }, Outcome::Null},
      {"vxCreateDoubleScalar", [] { return vxCreateDoubleScalar(1.5); }, Outcome::Null},
      {"vxCreateLogicalScalar", [] { return vxCreateLogicalScalar(true); }, Outcome::Null},
      {"vxCreateString", [] { return vxCreateString("text"); }, Outcome::Null},
      {"vxCreateCellMatrix", [] { return vxCreateCellMatrix(1, 2); }, Outcome::Null},
      {"vxCreateCellArray", [&] { return vxCreateCellArray(2, dims); }, Outcome::Null},
      {"vxCreateStructArray", [&] { return vxCreateStructArray(2, dims, 2, fields); },
       Outcome::Null},
      {"vxCreateStructMatrix", [&] { return vxCreateStructMatrix(1, 1, 2, fields); },
       Outcome::Null},
      {"vxCreateFunctionHandle", [] { return vxCreateFunctionHandle("feval"); }, Outcome::Null},
      {"vxDuplicateArray", [&] { return vxDuplicateArray(source.get()); }, Outcome::Null},
      {"vxCreateSharedDataCopy", [&] { return vxCreateSharedDataCopy(source.get()); },
       Outcome::Null},
      {"deep_copy", [&] { return matrix::detail::deep_copy(source.get()); }, Outcome::Null},
      {"shared_copy", [&] { return matrix::detail::shared_copy(source.get()); }, Outcome::Null},
      {"vxSubscriptedReference", [&] { return vxSubscriptedReference(source.get(), 1, subs); },
       Outcome::BadAlloc},
      {"zdynConvertArrayToInternal", [&] { return zdynConvertArrayToInternal(source.get(), true); },
       Outcome::BadAlloc},
      {"omCreateZDYNMatrix", [&] { return omCreateZDYNMatrix(1, 2, cls->getNameID()); },
       Outcome::BadAlloc},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts from zero, so that neither the setup nor the previous row is part of the count.
    zkfaults::resetCount(FaultSite::ArrayCreation);
    EXPECT_EQ(outcomeOf(c.call), Outcome::Made);
    EXPECT_EQ(zkfaults::calls(FaultSite::ArrayCreation), 1u) << "counted once, inner work not";
    // Arming restarts the count: the next call is number 1 and fails, and the one after it is
    // number 2 and succeeds.
    zkfaults::failNth(FaultSite::ArrayCreation, 1);
    const Outcome failed = outcomeOf(c.call);
    EXPECT_EQ(failed, c.failed) << outcomeName(failed);
    EXPECT_EQ(zkfaults::failures(FaultSite::ArrayCreation), 1u);
    EXPECT_EQ(outcomeOf(c.call), Outcome::Made) << "only the first call after arming fails";
    zkfaults::disarm(FaultSite::ArrayCreation);
  }
}

TEST_F(HostFaults, CallsThatMakeNoArrayAreNotCounted) {
  Array text = string("abc");
  zkfaults::failAfter(FaultSite::ArrayCreation, 0);  // every creation would fail
  // A null input is answered with null before a creation is counted, so even a site that fails
  // from its first call sees nothing.
  EXPECT_EQ(vxDuplicateArray(nullptr), nullptr);
  EXPECT_EQ(zdynConvertArrayToInternal(nullptr, true), nullptr);
  vxFree(vxArrayToString(text.get()));  // a text, not an array
  // A call refused for its arguments fails with its own error before it would count.
  EXPECT_EQ(outcomeOf([] { return vxCreateNumericMatrix(1, 1, vxCELL_CLASS, vxREAL); }),
            Outcome::OtherError);
  EXPECT_EQ(outcomeOf([] { return vxCreateString(nullptr); }), Outcome::OtherError);
  // The arguments are checked before the fault counter moves. A refused call therefore uses up no
  // failure point, and arming by call number stays predictable.
  EXPECT_EQ(zkfaults::calls(FaultSite::ArrayCreation), 0u);
  EXPECT_EQ(zkfaults::failures(FaultSite::ArrayCreation), 0u);
}

TEST_F(HostFaults, ObjectCreationFailsWithAHostErrorAndLeavesTheNativeDataToItsCaller) {
  auto tally = std::make_shared<zdyntest::Tally>();
  DYNClass* cls = addClass("Wrapped", tally);
  // The trace: wrapping the first int is call 1 and succeeds, wrapping the second is call 2 and
  // fails, and the object made for scalarArray is call 3 and succeeds. That gives three calls and
  // one failure.
  zkfaults::failNth(FaultSite::ObjectCreation, 2);
  // This int stays with the unique_ptr, since the wrap it is passed to is the one that fails. Had
  // that wrap destroyed the data or kept it, the int would be deleted twice.
  std::unique_ptr<int> native(new int(5));
  DYNInterfacePtr first = omWrapData(new int(1), cls);
  try {
    omWrapData(native.get(), cls);
    ADD_FAILURE() << "made";
  } catch (const cx::except::HostError& e) {
    EXPECT_EQ(e.identifier(), "ZELKOR:host:outOfMemory");
  }
  EXPECT_EQ(tally->destroyed, 0) << "the failed wrap destroyed nothing";
  EXPECT_EQ(outcomeOf([&] { return scalarArray(cls, cls->newObject()); }), Outcome::Made);
  EXPECT_EQ(zkfaults::calls(FaultSite::ObjectCreation), 3u);
  EXPECT_EQ(zkfaults::failures(FaultSite::ObjectCreation), 1u);
  // Object creation fails with the host's outOfMemory error, unlike the throwing array functions
  // above, which end with bad_alloc.
  zkfaults::failNth(FaultSite::ObjectCreation, 1);
  EXPECT_EQ(outcomeOf([&] { return scalarArray(cls, cls->newObject()); }), Outcome::OutOfMemory);
}

TEST_F(HostFaults, AnInterpreterCallFailsBeforeItsFunctionRunsAndNestedCallsCount) {
  int runs = 0;
  auto reg = interp::registerFunction("test.faults.answer",
                                      [&](int, vxArray** plhs, int, vxArray* const*) {
                                        ++runs;
                                        plhs[0] = vxCreateDoubleScalar(1);
                                      });
  Array f = functionHandle("test.faults.answer");
  vxArray* in[] = {f.get()};
  vxArray* out[1] = {reinterpret_cast<vxArray*>(0x1)};  // garbage the call must clear
  zkfaults::resetCount(FaultSite::InterpreterCall);
  // Counts as two interpreter calls: the one to feval made here and the one feval makes to the
  // function behind the handle.
  inCallFcn(1, out, 1, in, "feval");
  Array answer(out[0]);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(zkfaults::calls(FaultSite::InterpreterCall), 2u) << "feval and the call it makes";

  // With 1 the call to feval itself fails; with 2 feval starts and its inner call fails. In
  // neither case is the function reached, so runs keeps the 1 from the call above.
  for (std::size_t n : {1u, 2u}) {
    SCOPED_TRACE(n);
    zkfaults::ScopedFault fault(FaultSite::InterpreterCall, n);
    // The slot gets a garbage pointer again, so the null check below proves that a failing call
    // clears its outputs too.
    out[0] = reinterpret_cast<vxArray*>(0x1);
    try {
      inCallFcn(1, out, 1, in, "feval");
      ADD_FAILURE() << "called";
    } catch (const cx::except::HostError& e) {
      EXPECT_EQ(e.identifier(), "ZELKOR:host:outOfMemory");
    }
    EXPECT_EQ(out[0], nullptr);
    EXPECT_EQ(runs, 1) << "the function never ran";
  }
  EXPECT_FALSE(zkfaults::isArmed(FaultSite::InterpreterCall)) << "the scope disarmed it";
}

// The built-in functions report an answer they could not make as the host's out-of-memory
// error, rather than answering nothing.
TEST_F(HostFaults, TheBuiltInFunctionsReportAnAnswerTheyCouldNotMake) {
  // Made ahead of the faults, so that the duplicate taken inside the predicate is the one creation
  // the predicate adds.
  Array truth = logicalScalar(true);
  auto reg = interp::registerFunction(
      "test.faults.predicate",
      [&](int, vxArray** plhs, int, vxArray* const*) { plhs[0] = vxDuplicateArray(truth.get()); });
  Array functionName = string("test.faults.predicate");
  Array predicate = functionHandle("test.faults.predicate");
  Array id = uint64Scalar(1), value = doubleScalar(0), data = doubleScalar(2);
  // The failing number depends on what is created before the answer. The first two functions
  // create nothing earlier, so it is 1. predicateSatisfied first runs the predicate, whose
  // duplicate is creation 1, which makes its own logical answer creation 2. The inputs are
  // borrowed from the arrays above.
  const struct {
    const char* function;
    std::vector<vxArray*> inputs;
    std::size_t failing;  // the creation that makes the built-in's answer
  } cases[] = {
      {"str2func", {functionName.get()}, 1},
      {"zelkor.internal.container.graph.util.isUserDataEqual",
       {id.get(), value.get(), data.get(), data.get()},
       1},
      {"zelkor.reqtrace.internal.predicateSatisfied",
       {predicate.get(), id.get(), value.get(), data.get()},
       2},  // after the predicate's own answer
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.function);
    zkfaults::ScopedFault fault(FaultSite::ArrayCreation, c.failing);
    vxArray* out[1] = {nullptr};
    // Returning out[0] gives outcomeOf an answer made against expectation, so that it is
    // destroyed. The null check afterwards just compares the pointer and does not read through it.
    const Outcome outcome = outcomeOf([&] {
      inCallFcn(1, out, static_cast<int>(c.inputs.size()), const_cast<vxArray**>(c.inputs.data()),
                c.function);
      return out[0];
    });
    EXPECT_EQ(outcome, Outcome::OutOfMemory) << outcomeName(outcome);
    EXPECT_EQ(out[0], nullptr);
  }
}

TEST_F(HostFaults, ArmingCountingAndDisarming) {
  const FaultSite site = FaultSite::ArrayCreation;
  auto attempt = [] { return outcomeOf([] { return vxCreateDoubleScalar(0); }); };
  // Makes n creations in a row and collects how each ended, so a whole pattern can be compared at
  // once.
  auto attempts = [&](int n) {
    std::vector<Outcome> out;
    for (int i = 0; i < n; ++i) out.push_back(attempt());
    return out;
  };
  using O = Outcome;
  // failNth hits a single call: of five, the third fails and the fourth succeeds again.
  zkfaults::failNth(site, 3);
  EXPECT_TRUE(zkfaults::isArmed(site));
  EXPECT_EQ(attempts(5), (std::vector<O>{O::Made, O::Made, O::Null, O::Made, O::Made}));
  EXPECT_EQ(zkfaults::calls(site), 5u);
  EXPECT_EQ(zkfaults::failures(site), 1u);

  // failAfter lets the given number through and fails whatever follows: with 2, calls 3 and 4 both
  // fail, which makes two failures.
  zkfaults::failAfter(site, 2);
  EXPECT_EQ(zkfaults::calls(site), 0u) << "arming starts a new count";
  EXPECT_EQ(attempts(4), (std::vector<O>{O::Made, O::Made, O::Null, O::Null}));
  EXPECT_EQ(zkfaults::failures(site), 2u);

  zkfaults::disarm(site);
  EXPECT_FALSE(zkfaults::isArmed(site));
  EXPECT_EQ(attempts(2), (std::vector<O>{O::Made, O::Made}));
  // Four calls while armed and two after disarming make six.
  EXPECT_EQ(zkfaults::calls(site), 6u) << "disarming keeps counting";

  // Zero means opposite things to the two functions: failAfter fails from the first call on, while
  // failNth turns the site off.
  zkfaults::failAfter(site, 0);
  EXPECT_EQ(attempts(2), (std::vector<O>{O::Null, O::Null}));
  zkfaults::failNth(site, 0);
  EXPECT_FALSE(zkfaults::isArmed(site)) << "failing the 0th call disarms";
  zkfaults::resetCount(site);
  EXPECT_EQ(zkfaults::calls(site), 0u);
  EXPECT_EQ(zkfaults::failures(site), 0u);

  // The sites count apart.
  zkfaults::failAfter(FaultSite::ObjectCreation, 0);
  // Object creation is armed to fail from its first call, yet making an array still succeeds.
  EXPECT_EQ(attempt(), O::Made);
  zkfaults::disarmAll();
  for (FaultSite s : zktest::kEveryFaultSite) EXPECT_FALSE(zkfaults::isArmed(s));
}

// A script through the runtime and the probe plug-in, failed at every point of each site in
// turn: every run either completes or ends with an error, and nothing is left behind.
class HostFaultSweep : public runtimetest::ProbeTest {
 protected:
  // The faults go first, so that the probe and its session are torn down without injected
  // failures.
  void TearDown() override {
    zkfaults::disarmAll();
    runtimetest::ProbeTest::TearDown();
  }
};

TEST_F(HostFaultSweep, EveryFailurePointOfAScriptEndsCleanly) {
  auto reg = interp::registerFunction(
      "test.faults.increment", [](int, vxArray** plhs, int nrhs, vxArray* const* prhs) {
        plhs[0] = vxCreateDoubleScalar(nrhs > 0 ? toDouble(prhs[0]) + 1 : 0);
      });
  // The script creates objects and arrays and calls the interpreter, giving the sweep points at
  // several depths. The arrays it builds as arguments are created on each run and so are failure
  // points as well.
  const auto script = [&] {
    Array p = session().construct("Probe", {doubleScalar(2)});
    Array child = std::move(session().call(p, "makeChild", 1)[0]);
    Array count = session().get(child, "Count");
    session().call(p, "callHost", 1,
                   {string("feval"), functionHandle("test.faults.increment"), count});
    // Puts the child into the parent's Data inside a cell inside a struct, so a failure here has
    // to unwind a half-built nested value that refers to a live object.
    session().set(p, "Data", structScalar({{"kept", cellRow({child})}}));
  };
  for (FaultSite site : zktest::kEveryFaultSite) {
    const std::size_t points = zktest::sweepFaults(site, script, [](const zktest::FaultRun& run) {
      // Point 0 is left out of the checks. In the other runs exactly one failure must have been
      // injected, because a run whose fault did not fire would prove nothing.
      if (run.point == 0) return;
      EXPECT_EQ(run.failures, 1u);
      // A run may also complete despite its fault, for instance when the code that met it can go
      // on.
      if (!run.error) return;
      try {
        // An exception_ptr has to be rethrown before its type can be examined. The two empty
        // handlers accept the permitted types and the last one reports the rest.
        std::rethrow_exception(run.error);
      } catch (const cx::except::HostError&) {
      } catch (const std::bad_alloc&) {
      } catch (...) {
        ADD_FAILURE() << "neither the host's error nor its allocation error";
      }
    });
    // Without this, a site the script does not reach would pass with no point tried.
    EXPECT_GT(points, 0u) << zktest::faultSiteName(site);
  }
}

}  // namespace
