// The class binding as the host drives it: the binding probe's class (built from the library's
// own adaptors and registered through the library's start-up loop) constructed, called and read
// through the host runtime.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cx/except.hpp"
#include "host_test.hpp"
#include "interp/interp_host.hpp"
#include "plugins/bindingprobe/probe_state.hpp"
#include "vx/vx_host.hpp"
#include "zdyn/zdyn_host.hpp"
#include "zkhost/zkhost.hpp"

namespace {

using zkhost::Array;

zkhost::Session& probeSession() {
  // The static local runs this once, so the whole test process shares one session. The package is
  // created before the session that is given its name.
  static zkhost::Session session = [] {
    zdynCreatePackage(kProbePackage);
    return zkhost::Session(ZK_BINDINGPROBE_PATH, kProbeInit, kProbePackage);
  }();
  return session;
}

// Resolves the library's own accessor by name, so the tests read the very counters that the
// probe's handlers write.
BindingProbeState& probeState() {
  auto fn = reinterpret_cast<BindingProbeStateFunction>(probeSession().symbol("bindingProbeState"));
  EXPECT_NE(fn, nullptr);
  return *fn();
}

// Fills all 64 bits of a raw property value, which lets a test choose the high word as well as the
// low one.
DYNValue slot(std::uint64_t bits) {
  DYNValue v;
  v.bits = bits;
  return v;
}

// Message arguments as texts, so that a mismatch prints readably: 7 and "Probe".
struct ArgumentText : boost::static_visitor<std::string> {
  // Numbers stay bare and texts get quotes, so the number 1 and the text "1" do not compare equal.
  std::string operator()(std::int64_t v) const { return std::to_string(v); }
  std::string operator()(const std::string& v) const { return '"' + v + '"'; }
  std::string operator()(const std::wstring&) const { return "<wide text>"; }
};
std::vector<std::string> argumentTexts(const std::vector<resource_core::MessageArgument>& args) {
  std::vector<std::string> texts;
  for (const auto& a : args) texts.push_back(boost::apply_visitor(ArgumentText(), a));
  return texts;
}

// The id and the argument list of a graph error that `call` raises.
template <class Call>
void expectGraphError(Call call, const char* id,
                      const std::vector<resource_core::MessageArgument>& arguments) {
  try {
    call();
    // This records a failure without throwing, so it cannot be taken for the awaited error. An
    // exception of another type leaves the function and fails the test by itself.
    ADD_FAILURE() << "no error; expected " << id;
  } catch (const cx::except::IMsgIDException& e) {
    EXPECT_EQ(e.errorIdText(), std::string("ZELKOR:graphs:") + id);
    EXPECT_EQ(argumentTexts(e.messageObject().arguments), argumentTexts(arguments));
  }
}

class BindingProbeTest : public zktest::HostTest {
 protected:
  void SetUp() override {
    zktest::HostTest::SetUp();
    session = &probeSession();
    // The state lives in the library and outlasts each test, so it is reset here; the exact counts
    // in the tests rely on that.
    state = &probeState();
    *state = BindingProbeState();
  }

  Array newProbe(const zkhost::Args& args = {}) { return session->construct("Probe", args); }
  // Gives access to the getter and setter themselves, for tests that pass raw slots instead of
  // host arrays.
  DYNPropT* property(const char* name) {
    return zdynFindProperty(session->findClass("Probe"), name);
  }

  zkhost::Session* session = nullptr;
  BindingProbeState* state = nullptr;
};

// --- Construction and destruction ----------------------------------------------------------------

TEST_F(BindingProbeTest, ConstructionFillsTheNativeObjectThatNewInstanceMade) {
  Array probe = newProbe({zkhost::doubleScalar(2.5)});
  EXPECT_EQ(state->newInstances, 1);
  EXPECT_EQ(state->constructions, 1);
  EXPECT_EQ(state->constructionInputs, 1);
  EXPECT_EQ(state->constructedNative, state->lastNewNative);
  EXPECT_EQ(zkhost::className(probe), kProbeClass);
  EXPECT_EQ(zkhost::toDouble(session->get(probe, "Value")), 2.5);

  // The input count describes the latest construction and is not a sum, so a second probe made
  // without arguments brings it from 1 to 0.
  Array empty = newProbe();
  EXPECT_EQ(state->constructionInputs, 0);
}

TEST_F(BindingProbeTest, DestroyInstanceRunsOnceWhenTheLastReferenceGoes) {
  Array probe = newProbe();
  Array holder = zkhost::cellRow({probe});  // a second reference to the same object
  // The cell still refers to the object, so dropping this handle destroys nothing. The single
  // destruction comes with the cell.
  probe.reset();
  EXPECT_EQ(state->destroyed, 0);
  holder.reset();
  EXPECT_EQ(state->destroyed, 1);
}

TEST_F(BindingProbeTest, AFailingConstructionPassesItsErrorAndLeavesNothing) {
  expectGraphError([&] { newProbe({zkhost::string("x")}); }, "WrongNumberConstructorArgs",
                   {std::string("Probe"), std::string("0 or 1"), std::int64_t{1}});
  // The native object already existed when the constructor refused the text, so it has to be
  // destroyed again: one made, one destroyed.
  EXPECT_EQ(state->newInstances, 1);
  EXPECT_EQ(state->destroyed, 1);
}

// --- Methods
// ----------------------------------------------------------------------------------------

TEST_F(BindingProbeTest, AMethodWithAnswerCalledForNoOutputStillAnswersOne) {
  Array probe = newProbe();
  // No output is asked for, yet the handler is told 1 and its answer comes back, because echo is
  // registered as a method with an answer.
  std::vector<Array> out = session->call(probe, "echo", 0);
  EXPECT_EQ(state->handlerOutputs, 1);
  EXPECT_EQ(session->lastOutputCount(), 1);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(zkhost::className(out[0]), "cell");
}

TEST_F(BindingProbeTest, AMethodWithoutAnswerKeepsTheOutputCount) {
  Array probe = newProbe();
  session->call(probe, "touch", 0);
  EXPECT_EQ(state->handlerOutputs, 0);
  EXPECT_EQ(session->lastOutputCount(), 0);
  // The object itself is not counted among the inputs. Count reading 1 afterwards shows that the
  // handler did run.
  EXPECT_EQ(state->handlerInputs, 0);
  EXPECT_EQ(zkhost::toDouble(session->get(probe, "Count")), 1.0);
}

TEST_F(BindingProbeTest, TheHandlerSeesTheInputsAfterTheObject) {
  Array probe = newProbe();
  // Moves each value into the list, where a braced initializer list would copy its elements. The
  // comma fold keeps them in argument order.
  auto argList = [](auto... values) {
    std::vector<Array> list;
    (list.push_back(std::move(values)), ...);
    return list;
  };
  struct Case {
    const char* name;
    std::vector<Array> args;
  };
  const Case cases[] = {
      {"none", argList()},
      {"one", argList(zkhost::doubleScalar(1))},
      {"two", argList(zkhost::string("two"), zkhost::uint32Scalar(3))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    zkhost::Args args(c.args.begin(), c.args.end());
    std::vector<Array> out = session->call(probe, "echo", 1, args);
    EXPECT_EQ(state->handlerInputs, static_cast<int>(c.args.size()));
    EXPECT_EQ(state->handlerNative, state->constructedNative);
    ASSERT_EQ(out.size(), 1u);
    // The echoed cell has one slot per input, so "two" gives 2 slots. A wrong size ends the test
    // here, before the loop could index past the end.
    ASSERT_EQ(vxGetNumberOfElements(out[0].get()), c.args.size());
    for (std::size_t i = 0; i < c.args.size(); ++i) {
      EXPECT_TRUE(vxArraysEqual(zkhost::cellAt(out[0], i), c.args[i].get()))
          << "slot " << i << ": " << zkhost::describe(zkhost::cellAt(out[0], i));
    }
  }
}

TEST_F(BindingProbeTest, AShorterCallReachesTheHandlerWithTheInputsGiven) {
  Array probe = newProbe();
  // fail is registered with one input; called with none, its handler sees none.
  expectGraphError(
      [&] { session->call(probe, "fail", 1); }, "UnexpectedArgType",
      {std::int64_t{0}, std::string("Probe"), std::string("nothing"), std::string("none")});
  // The absent input is not filled in: the handler sees 0 inputs, and its error carries position 0
  // and the type text "none".
  EXPECT_EQ(state->handlerInputs, 0);
  EXPECT_EQ(state->handlerOutputs, 1);
}

TEST_F(BindingProbeTest, AHandlerErrorReachesTheHostWithIdAndArguments) {
  Array probe = newProbe();
  // With an input present, the same error names position 1, counted after the object, and the
  // class of the value passed.
  expectGraphError(
      [&] { session->call(probe, "fail", 1, {zkhost::uint32Scalar(3)}); }, "UnexpectedArgType",
      {std::int64_t{1}, std::string("Probe"), std::string("nothing"), std::string("uint32")});
}

TEST_F(BindingProbeTest, AHandlerMayCallTheHostWhichCallsBackIntoTheLibrary) {
  Array probe = newProbe();
  std::size_t depthInside = 0;
  // Declared after the locals that the lambda captures by reference, so it is destroyed before
  // they are.
  interp::FunctionRegistration reenter = interp::registerFunction(
      "zktest.binding.reenter", [&](int, vxArray** plhs, int nrhs, vxArray* const* prhs) {
        depthInside = interp::callDepth();
        std::vector<Array> inner = session->call(probe, "echo", 1, {nrhs > 0 ? prhs[0] : nullptr});
        // Hands the array over to the host as the output. Without the release, the local vector
        // would free it on return and leave plhs[0] dangling.
        plhs[0] = inner[0].release();
      });
  std::vector<Array> out = session->call(
      probe, "callHost", 1, {zkhost::string("zktest.binding.reenter"), zkhost::doubleScalar(4)});
  // Measured before the inner echo starts, so it counts just the host call made by callHost. The
  // two handler calls are callHost and that echo.
  EXPECT_EQ(depthInside, 1u);
  EXPECT_EQ(state->handlerCalls, 2);
  ASSERT_EQ(out.size(), 1u);
  // The 4 travels through callHost to the host function, on to echo, which wraps it in a cell, and
  // back out unchanged.
  ASSERT_EQ(vxGetNumberOfElements(out[0].get()), 1u);
  EXPECT_EQ(zkhost::toDouble(zkhost::cellAt(out[0], 0)), 4.0);
}

TEST_F(BindingProbeTest, AnErrorRaisedInANestedCallPassesBothAdaptorsIntact) {
  Array probe = newProbe();
  interp::FunctionRegistration failing = interp::registerFunction(
      "zktest.binding.failInside", [&](int, vxArray**, int, vxArray* const*) {
        session->call(probe, "fail", 1, {zkhost::logicalScalar(true)});
      });
  // The error starts in the inner fail, leaves the library into the host function, then passes
  // through callHost to the test. The class "logical" shows that the inner call's arguments
  // survived both crossings.
  expectGraphError(
      [&] { session->call(probe, "callHost", 1, {zkhost::string("zktest.binding.failInside")}); },
      "UnexpectedArgType",
      {std::int64_t{1}, std::string("Probe"), std::string("nothing"), std::string("logical")});
}

// --- Properties
// --------------------------------------------------------------------------------------

TEST_F(BindingProbeTest, EveryValueTypeRoundTripsThroughItsProperty) {
  Array probe = newProbe();
  struct Case {
    const char* property;
    Array value;
  };
  // All cases share one probe, so each set has to replace what the case before left, as with Flag
  // going from true to false. 4294967295 is the largest uint32 and would not survive a signed
  // 32-bit step.
  Case cases[] = {
      {"Flag", zkhost::logicalScalar(true)},
      {"Flag", zkhost::logicalScalar(false)},
      {"Count", zkhost::uint32Scalar(4294967295u)},
      {"Count", zkhost::uint32Scalar(0)},
      {"Value", zkhost::doubleScalar(-1.5)},
      {"Label", zkhost::string("hello, host")},
      {"Label", zkhost::string("")},
      {"Stored", zkhost::structScalar({{"a", zkhost::doubleScalar(1)}})},
      {"Stored", zkhost::cellRow({zkhost::string("x")})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.property) + " = " + zkhost::describe(c.value));
    session->set(probe, c.property, c.value);
    Array got = session->get(probe, c.property);
    EXPECT_TRUE(vxArraysEqual(got.get(), c.value.get())) << zkhost::describe(got);
  }
}

TEST_F(BindingProbeTest, FreshValuesAreReleasedExactlyOncePerRead) {
  Array probe = newProbe({zkhost::doubleScalar(0.5)});
  session->set(probe, "Count", zkhost::uint32Scalar(3));
  for (int read = 1; read <= 3; ++read) {
    SCOPED_TRACE(read);
    EXPECT_EQ(zkhost::toString(session->get(probe, "Label")), "probe");
    // Checking the total after every read, 1, 2 and then 3, shows a missed or doubled release in
    // the round where it happens.
    EXPECT_EQ(state->labelReleases, read);
    Array items = session->get(probe, "Items");
    // Items is put together from Count and Value, here 3 and 0.5.
    EXPECT_EQ(zkhost::toDoubles(items), (std::vector<double>{3, 0.5}));
    EXPECT_EQ(state->itemsReleases, read);
    EXPECT_EQ(state->lastReleasedItems, state->lastIssuedItems);
  }
  // Reads of properties without a release give nothing back.
  session->get(probe, "Stored");
  session->get(probe, "Fixed");
  EXPECT_EQ(state->labelReleases, 3);
  EXPECT_EQ(state->itemsReleases, 3);
}

// A read hands the caller a copy: a fresh value goes back through its release, a value the
// object keeps stays the object's. The live-array count shows that exactly one array (the copy)
// is left with the caller either way.
TEST_F(BindingProbeTest, AReadLeavesTheCallerOneCopyAndTheObjectItsOwnValue) {
  Array probe = newProbe({zkhost::doubleScalar(0.5)});
  session->set(probe, "Stored", zkhost::doubleRow({1, 2, 3}));
  const struct {
    const char* property;
    int releases;  // itemsReleases after the read
  } cases[] = {{"Items", 1}, {"Stored", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.property);
    *state = BindingProbeState();
    // Taken after Stored was set, so the array the object keeps is part of the baseline and just
    // the read can change the number.
    const std::size_t live = vxLiveArrayCount();
    Array got = session->get(probe, c.property);
    EXPECT_EQ(vxLiveArrayCount(), live + 1) << "the copy and nothing else";
    EXPECT_EQ(state->itemsReleases, c.releases);
    got.reset();
    EXPECT_EQ(vxLiveArrayCount(), live);
  }
  // The kept array survived the reads: it is still the object's, unchanged.
  EXPECT_EQ(zkhost::toDoubles(session->get(probe, "Stored")), (std::vector<double>{1, 2, 3}));
  // The fresh array was the one the getter issued, and the caller's copy is another.
  Array items = session->get(probe, "Items");
  EXPECT_EQ(state->lastReleasedItems, state->lastIssuedItems);
  // The issued array went back through its release, so the caller has to hold a different one.
  EXPECT_NE(static_cast<const void*>(items.get()), state->lastIssuedItems);
}

TEST_F(BindingProbeTest, SetsOfPropertiesWithoutSetterAreIgnored) {
  Array probe = newProbe();
  // The set raises no error and changes nothing: the value stays 7 and keeps its class.
  session->set(probe, "Fixed", zkhost::uint64Scalar(99));
  EXPECT_EQ(zkhost::toDouble(session->get(probe, "Fixed")), 7.0);
  EXPECT_EQ(zkhost::className(session->get(probe, "Fixed")), "uint64");
  session->set(probe, "Items", zkhost::doubleRow({1, 2}));
  // A new probe has Count 0 and Value 0, so Items still reads {0, 0} instead of the {1, 2} that
  // was passed.
  EXPECT_EQ(zkhost::toDoubles(session->get(probe, "Items")), (std::vector<double>{0, 0}));
}

TEST_F(BindingProbeTest, ABoolSlotWithOnlyItsHighWordSetReadsTrue) {
  Array probe = newProbe();
  DYNInterfacePtr object = omGetArrayElement(probe.get(), 0);
  // The low word is 0 here, so code that looked at just 32 bits would read false. A flag is true
  // when any of the 64 bits is set.
  property("Flag")->setPropertyValue(object.get(), slot(0xFFFFFFFF00000000ull));
  EXPECT_TRUE(zkhost::toBool(session->get(probe, "Flag")));
  property("Flag")->setPropertyValue(object.get(), slot(0));
  EXPECT_FALSE(zkhost::toBool(session->get(probe, "Flag")));
}

TEST_F(BindingProbeTest, UnsignedSlotsIgnoreTheirHighWord) {
  Array probe = newProbe();
  DYNInterfacePtr object = omGetArrayElement(probe.get(), 0);
  // The low word 0x2A is 42, and the high word is filled with ones that must not reach the stored
  // count.
  property("Count")->setPropertyValue(object.get(), slot(0xFFFFFFFF0000002Aull));
  EXPECT_EQ(zkhost::toDouble(session->get(probe, "Count")), 42.0);
  // The raw slot is compared in full, so the getter has to deliver a zero high word and cannot
  // leave the trimming to a later conversion.
  EXPECT_EQ(property("Count")->getPropertyValue(object.get()).bits, 42u);
}

}  // namespace
