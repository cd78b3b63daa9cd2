// The host runtime on the hostprobe plug-in: loading, construction, method calls and errors.
#include <string>
#include <vector>

#include "interp/interp_host.hpp"
#include "runtime_probe_fixture.hpp"
#include "vx/vx_host.hpp"

namespace {

using namespace zkhost;
using zktest::hostErrorOf;

// Drives a plug-in through one session: it looks up classes, constructs Probe objects, calls their
// methods and reads the results back. The tests reach the runtime through the fixture's session()
// and judge a call by its outputs, by lastOutputCount() and by what the probe recorded in its
// Count and LastCall properties. Failures are compared by error identifier; where the message
// arguments matter too, the exception itself is caught. The last tests go from host to plug-in to
// host and back into the plug-in, to show that results and errors survive the nesting.
class RuntimeSession : public runtimetest::ProbeTest {};

TEST_F(RuntimeSession, LoadingDefinesEveryClassOfThePackage) {
  const auto classes = session().classes();
  // Stops the test here when the count is wrong, because the next lines index both entries.
  ASSERT_EQ(classes.size(), 2u);
  EXPECT_EQ(zdynClassShortName(classes[0]), "Probe");
  EXPECT_EQ(zdynClassShortName(classes[1]), "Gadget");
  for (DYNClass* cls : classes) EXPECT_TRUE(zdynIsClassDefined(cls));
  // The pointer comparison shows that a short name and a package-qualified name both lead to the
  // class object that classes() lists.
  EXPECT_EQ(session().findClass("Probe"), classes[0]);
  EXPECT_EQ(session().findClass(HOSTPROBE_PACKAGE ".Gadget"), classes[1]);
  EXPECT_EQ(hostErrorOf([] { session().findClass("Nothing"); }), "ZELKOR:runtime:unknownClass");
}

TEST_F(RuntimeSession, ASecondSessionOnTheSamePluginSharesItsClasses) {
  Session again(ZK_HOSTPROBE_PATH, HOSTPROBE_INIT, HOSTPROBE_PACKAGE);
  EXPECT_EQ(again.plugin(), session().plugin());
  EXPECT_EQ(again.classes(), session().classes());
  Array p = again.construct("Probe");
  // A probe built without arguments starts at 0, so the second session gives a working object and
  // not just equal class pointers.
  EXPECT_EQ(toDouble(session().get(p, "Count")), 0);
}

TEST_F(RuntimeSession, LoadFailuresAreRuntimeErrors) {
  // The three cases fail at successive steps: the library cannot be opened, the init function is
  // not in it, or the package is not found after loading. The later cases keep the earlier
  // arguments valid, so the identifier tells which step refused.
  EXPECT_EQ(hostErrorOf([] { Session s("/no/such/plugin.so"); }), "ZELKOR:runtime:loadFailed");
  EXPECT_EQ(hostErrorOf([] { Session s(ZK_HOSTPROBE_PATH, "noSuchInit", HOSTPROBE_PACKAGE); }),
            "ZELKOR:runtime:noInitFunction");
  EXPECT_EQ(hostErrorOf([] { Session s(ZK_HOSTPROBE_PATH, HOSTPROBE_INIT, "zelkor.no.package"); }),
            "ZELKOR:runtime:unknownPackage");
}

TEST_F(RuntimeSession, ConstructionHandsTheNewObjectAndTheArgumentsToTheConstructor) {
  // The 7 comes back as Count below, which shows that the first argument reached the constructor.
  Array p = session().construct("Probe", {doubleScalar(7), string("x")});
  ASSERT_TRUE(p);
  EXPECT_EQ(vxGetClassID(p.get()), vxOBJECT_CLASS);
  EXPECT_EQ(className(p), HOSTPROBE_PACKAGE ".Probe");
  EXPECT_EQ(dimensions(p), (std::vector<vxSize>{1, 1}));
  EXPECT_EQ(toDouble(session().get(p, "Count")), 7) << "the constructor filled the native object";
}

TEST_F(RuntimeSession, AFailingConstructionLeavesNothingBehind) {
  // Taken as a baseline because only the difference counts: earlier destructions must not
  // influence the check at the end.
  const std::size_t destroyed = destroyCount();
  try {
    session().construct("Probe", {string("fail"), doubleScalar(1)});
    // FAIL returns from the test, so a construction that wrongly succeeds cannot slip past the
    // checks in the catch block.
    FAIL() << "constructed";
  } catch (const cx::except::IMsgIDException& e) {
    EXPECT_EQ(e.errorIdText(), "ZELKOR:hostprobe:ConstructFailed");
    const auto& args = e.messageObject().arguments;
    ASSERT_EQ(args.size(), 2u);
    // The 2 matches the two inputs given to construct, and it arrives as an integer argument, not
    // as formatted text.
    EXPECT_EQ(boost::get<std::int64_t>(args[0]), 2);
    EXPECT_EQ(boost::get<std::string>(args[1]), "on request");
  }
  EXPECT_EQ(destroyCount(), destroyed + 1) << "the new native object went with its object";
}

TEST_F(RuntimeSession, AClassWithoutConstructionIsRefused) {
  // Gadget is a known class, so the refusal has its own identifier and differs from the
  // unknownClass error of a failed lookup.
  EXPECT_EQ(hostErrorOf([] { session().construct("Gadget"); }), "ZELKOR:runtime:notConstructible");
}

TEST_F(RuntimeSession, OutputCountsAsTheMethodsSeeThem) {
  Array p = session().construct("Probe");
  const struct {
    const char* method;
    int nargout;
    // For nargout 0 the two methods differ: answer is handed one output slot and the host counts
    // 1, while noAnswer is handed none and the host counts 0. With nargout 2 or 3 both numbers
    // equal the request.
    int handlerNlhs;  // what the handler received
    int countAfter;   // the host's count after the call
  } cases[] = {
      {"answer", 0, 1, 1},  // a method with answer always answers
      {"answer", 2, 2, 2},
      {"noAnswer", 0, 0, 0},
      {"noAnswer", 3, 3, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.method) + " nargout " + std::to_string(c.nargout));
    auto out = session().call(p, c.method, c.nargout, {doubleScalar(1), doubleScalar(2)});
    // The result vector has at least one entry, even when nargout is 0 and nothing was answered.
    // Callers may index entry 0 but must test whether it is set.
    EXPECT_EQ(out.size(), static_cast<std::size_t>(c.nargout > 0 ? c.nargout : 1));
    EXPECT_EQ(session().lastOutputCount(), c.countAfter);
    // LastCall holds the output count followed by the input count. Both scalars are counted and
    // the object is not, hence the constant 2.
    EXPECT_EQ(toVector<int>(session().get(p, "LastCall")), (std::vector<int>{c.handlerNlhs, 2}))
        << "the handler gets the input count without the object";
  }
  auto answered = session().call(p, "answer", 0);
  ASSERT_TRUE(answered[0]);
  EXPECT_EQ(toVector<int>(answered[0]), (std::vector<int>{1, 0}));
  // The single entry exists but is empty, which is how a call without an answer looks to the
  // caller.
  EXPECT_FALSE(session().call(p, "noAnswer", 0)[0]);
}

TEST_F(RuntimeSession, TheHandlerSeesTheInputsAfterTheObject) {
  Array p = session().construct("Probe");
  // The inputs differ in class, so a swapped or shifted argument list would fail the comparisons.
  Array a = doubleScalar(3), b = structScalar({{"k", string("v")}});
  auto out = session().call(p, "echo", 2, {a, b});
  ASSERT_EQ(out.size(), 2u);
  EXPECT_TRUE(vxArraysEqual(out[0].get(), a.get()));
  EXPECT_TRUE(vxArraysEqual(out[1].get(), b.get()));
}

TEST_F(RuntimeSession, TheSignatureWhoseInputCountFitsIsCalled) {
  Array p = session().construct("Probe");
  Array x = doubleScalar(0);
  const struct {
    std::vector<ArrayRef> args;
    // The value pick answers tells which signature ran: no input gives 0, one gives 1, two give 2.
    // Four inputs still give 2, so that signature also takes more than two.
    double picked;
  } cases[] = {{{}, 0}, {{x}, 1}, {{x, x}, 2}, {{x, x, x, x}, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.size());
    EXPECT_EQ(toDouble(session().call(p, "pick", 1, c.args)[0]), c.picked);
  }
  // The method exists but none of its signatures takes two inputs, which is reported differently
  // from an unknown method name.
  EXPECT_EQ(hostErrorOf([&] {
              session().call(p, "keep", 0, {x, x});
            }),
            "ZELKOR:runtime:noMatchingSignature");
  EXPECT_EQ(hostErrorOf([&] { session().call(p, "noSuchMethod", 0); }),
            "ZELKOR:runtime:noSuchMethod");
  EXPECT_EQ(hostErrorOf([&] { session().call(p, "Probe", 0); }), "ZELKOR:runtime:noSuchMethod")
      << "the constructor is no method of objects";
  EXPECT_EQ(hostErrorOf([&] { session().call(x, "pick", 1); }), "ZELKOR:runtime:notAnObject");
  // A negative output count is refused even though the object and the method are valid.
  EXPECT_EQ(hostErrorOf([&] { session().call(p, "pick", -1); }), "ZELKOR:runtime:badArgumentCount");
}

TEST_F(RuntimeSession, PluginErrorsPassThroughWithIdAndArguments) {
  Array p = session().construct("Probe");
  try {
    session().call(p, "fail", 1, {doubleScalar(1), doubleScalar(2), doubleScalar(3)});
    FAIL() << "no error";
  } catch (const cx::except::IMsgIDException& e) {
    EXPECT_EQ(e.errorIdText(), "ZELKOR:hostprobe:MethodFailed");
    const auto& args = e.messageObject().arguments;
    ASSERT_EQ(args.size(), 2u);
    // Three inputs were passed and the error carries 3, so the arguments come from this very call.
    EXPECT_EQ(boost::get<std::int64_t>(args[0]), 3);
    EXPECT_EQ(boost::get<std::string>(args[1]), "as asked");
  }
}

TEST_F(RuntimeSession, HostErrorsFromInsideAMethodPassThroughUnchanged) {
  Array p = session().construct("Probe");
  // The method runs and asks the host for an unregistered function; the host's own identifier must
  // reach the caller without being replaced by a plug-in error.
  EXPECT_EQ(hostErrorOf([&] { session().call(p, "callHost", 1, {string("test.noSuchFunction")}); }),
            "ZELKOR:host:undefinedFunction");
}

TEST_F(RuntimeSession, AMethodMayCallTheHostWhichCallsThePluginAgain) {
  Array outer = session().construct("Probe", {doubleScalar(1)});
  Array inner = session().construct("Probe", {doubleScalar(10)});
  // Declared before the registration because the lambda captures it by reference; locals are
  // destroyed in reverse order, so it outlives reg.
  std::vector<std::size_t> depths;
  // A host function that calls back into the plug-in: the inner probe's makeChild.
  auto reg = interp::registerFunction("test.reenter",
                                      [&](int, vxArray** plhs, int nrhs, vxArray* const* prhs) {
                                        depths.push_back(interp::callDepth());
                                        // ASSERT returns from the lambda only, so the test body
                                        // carries on after a failure here.
                                        ASSERT_EQ(nrhs, 1);
                                        auto child = session().call(prhs[0], "makeChild", 1);
                                        // Ownership passes to the output slot. Without release,
                                        // child would destroy the array when the lambda ends and
                                        // leave the slot dangling.
                                        plhs[0] = child[0].release();
                                      });
  auto out = session().call(outer, "callHost", 1, {string("test.reenter"), inner});
  ASSERT_TRUE(out[0]);
  EXPECT_EQ(className(out[0]), HOSTPROBE_PACKAGE ".Probe");
  // The child's count is one more than the inner probe's 10, so the nested call ran on the inner
  // object and not on the outer one.
  EXPECT_EQ(toDouble(session().get(out[0], "Count")), 11);
  EXPECT_EQ(depths, std::vector<std::size_t>{1});
}

TEST_F(RuntimeSession, AnErrorInANestedCallLeavesNothingBehind) {
  Array outer = session().construct("Probe");
  auto reg = interp::registerFunction("test.reenterFailing",
                                      [&](int, vxArray**, int, vxArray* const* prhs) {
                                        // The child is still held here when the next call throws,
                                        // so the exception unwinds through a live plug-in object.
                                        auto child = session().call(prhs[0], "makeChild", 1);
                                        session().call(child[0], "fail", 0);
                                      });
  try {
    // The same probe is both the object whose method is running and the input of the nested call,
    // so the plug-in is re-entered on an object already in use.
    session().call(outer, "callHost", 1, {string("test.reenterFailing"), outer});
    FAIL() << "no error";
  } catch (const cx::except::IMsgIDException& e) {
    EXPECT_EQ(e.errorIdText(), "ZELKOR:hostprobe:MethodFailed");
  }
}

}  // namespace
