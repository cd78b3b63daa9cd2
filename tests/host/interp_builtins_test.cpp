// The built-in host functions: feval, str2func and the two search helpers.
#include <cmath>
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

using namespace zkhost;

// Calls the built-in functions by name through inCallFcn, as other host code would, and checks
// their answers and error identifiers. The fixture wraps the raw call: call1 answers the first
// output, and errorId turns a HostError into its identifier. Recorder plays the function at the
// far end, so a test can see what a built-in passed on and choose what comes back. Later tests
// chain the built-ins: a handle from str2func goes through predicateSatisfied to isUserDataEqual.
constexpr const char* kIsUserDataEqual = "zelkor.internal.container.graph.util.isUserDataEqual";
constexpr const char* kPredicateSatisfied = "zelkor.reqtrace.internal.predicateSatisfied";

class InterpBuiltins : public zktest::HostTest {
 protected:
  // Calls name with borrowed inputs; answers the first output (empty when none).
  static Array call1(const char* name, std::vector<ArrayRef> in) {
    // inCallFcn wants raw pointers in one contiguous block. The vector holds just the pointers;
    // the arrays stay with the caller.
    std::vector<vxArray*> inputs;
    for (ArrayRef a : in) inputs.push_back(a.mutableGet());
    // Starts as null, so a function that writes no output yields an empty Array rather than a
    // stray pointer.
    vxArray* out = nullptr;
    inCallFcn(1, &out, static_cast<int>(inputs.size()), inputs.data(), name);
    return Array(out);
  }
  // Runs the call for its error alone; an answer that comes back is dropped and destroyed. "no
  // error" matches no identifier, so an expected failure that does not happen shows up in readable
  // form. Exceptions other than HostError pass through and fail the test.
  static std::string errorId(const char* name, std::vector<ArrayRef> in) {
    try {
      call1(name, std::move(in));
    } catch (const cx::except::HostError& e) {
      return e.identifier();
    }
    return "no error";
  }
};

// A host function that records its inputs and answers a given value.
struct Recorder {
  std::vector<std::string> inputs;  // vxDescribe of each input of the last call
  // Stays -1 until the function has run, which keeps "not called" apart from a call that asked for
  // 0 outputs.
  int nlhs = -1;
  Array answer;
  // Declared last and therefore destroyed first, while the members the registered lambda uses
  // still exist.
  interp::FunctionRegistration reg;
  explicit Recorder(const char* name) {
    // The lambda holds this, so a Recorder has to stay where it was constructed; the tests keep it
    // as a local variable.
    reg = interp::registerFunction(name,
                                   [this](int n, vxArray** plhs, int nrhs, vxArray* const* prhs) {
                                     nlhs = n;
                                     inputs.clear();
                                     for (int i = 0; i < nrhs; ++i)
                                       inputs.push_back(vxDescribe(prhs[i]));
                                     // Hands out a copy, so the recorder keeps its answer for the
                                     // next call and the caller owns what it gets. With no answer
                                     // set, the output slot is left untouched.
                                     if (answer) plhs[0] = vxDuplicateArray(answer.get());
                                   });
  }
};

TEST_F(InterpBuiltins, FevalCallsAHandleOrANameWithTheRestOfTheInputs) {
  Recorder target("test.fevalTarget");
  target.answer = doubleScalar(8);
  Array a = doubleScalar(1), b = string("x");
  std::vector<Array> callees;
  callees.push_back(functionHandle("test.fevalTarget"));
  callees.push_back(string("test.fevalTarget"));
  for (const Array& f : callees) {
    SCOPED_TRACE(describe(f));
    Array out = call1("feval", {f, a, b});
    EXPECT_EQ(toDouble(out), 8);
    EXPECT_EQ(target.nlhs, 1);
    // feval uses up the first input as the callee, so of the three passed in the target sees just
    // a and b.
    EXPECT_EQ(target.inputs, (std::vector<std::string>{vxDescribe(a.get()), vxDescribe(b.get())}));
  }
}

TEST_F(InterpBuiltins, FevalPassesTheCallersOutputCountAndRefusesNonFunctions) {
  Recorder target("test.fevalCount");
  Array f = functionHandle("test.fevalCount");
  vxArray* fIn[] = {f.get()};
  vxArray* out[3] = {nullptr, nullptr, nullptr};
  // The target has no answer set, so the three slots stay null and nothing has to be freed. The
  // count it sees is the one given to feval, including 0 with a null output array.
  inCallFcn(3, out, 1, fIn, "feval");
  EXPECT_EQ(target.nlhs, 3);
  inCallFcn(0, nullptr, 1, fIn, "feval");
  EXPECT_EQ(target.nlhs, 0);
  // Three separate refusals: no callee at all, a callee that is neither a handle nor a name, and a
  // proper handle whose function is not registered.
  EXPECT_EQ(errorId("feval", {}), "ZELKOR:host:badArgumentCount");
  EXPECT_EQ(errorId("feval", {doubleScalar(1)}), "ZELKOR:host:notAFunction");
  EXPECT_EQ(errorId("feval", {functionHandle("test.noSuchFunction")}),
            "ZELKOR:host:undefinedFunction");
}

TEST_F(InterpBuiltins, Str2funcAnswersAHandleOnlyForKnownNames) {
  Array known = call1("str2func", {string(kIsUserDataEqual)});
  ASSERT_TRUE(known);
  EXPECT_STREQ(vxGetFunctionName(known.get()), kIsUserDataEqual);
  // An unknown name is not an error but an absent answer, so a caller has to test the output
  // before using it. An input of the wrong type does raise an error.
  EXPECT_FALSE(call1("str2func", {string("test.noSuchFunction")})) << "no output at all";
  EXPECT_EQ(errorId("str2func", {doubleScalar(1)}), "ZELKOR:host:notAFunction");
  EXPECT_EQ(errorId("str2func", {}), "ZELKOR:host:badArgumentCount");
}

TEST_F(InterpBuiltins, IsUserDataEqualComparesDataWithSearchData) {
  // id and value just fill the first two positions; the answer depends on the third and fourth
  // inputs.
  Array id = uint64Scalar(0), value = doubleScalar(0);
  Array s1 = structScalar({{"name", string("a")}, {"w", doubleScalar(1)}});
  // Equality looks at class and shape as well as values: the doubles [1 2] differ from the uint32
  // [1 2], and a 1-by-2 row differs from a 2-by-1 column. The order of struct fields does not
  // matter, but an additional field does, even one without a value.
  const struct {
    const char* name;
    Array data;
    Array search;
    bool equal;
  } cases[] = {
      {"equal structs", s1.duplicate(),
       structScalar({{"name", string("a")}, {"w", doubleScalar(1)}}), true},
      {"fields in another order", s1.duplicate(),
       structScalar({{"w", doubleScalar(1)}, {"name", string("a")}}), true},
      {"a field differs", s1.duplicate(),
       structScalar({{"name", string("b")}, {"w", doubleScalar(1)}}), false},
      {"a field more", s1.duplicate(),
       structScalar({{"name", string("a")}, {"w", doubleScalar(1)}, {"x", nullptr}}), false},
      {"equal cells", cellRow({doubleScalar(1), string("b")}),
       cellRow({doubleScalar(1), string("b")}), true},
      {"cells differ", cellRow({doubleScalar(1), string("b")}),
       cellRow({doubleScalar(1), string("c")}), false},
      {"equal numbers", doubleRow({1, 2}), doubleRow({1, 2}), true},
      {"numbers of another class", doubleRow({1, 2}), uint32Row({1, 2}), false},
      {"shapes differ", doubleRow({1, 2}), doubleMatrix({{1}, {2}}), false},
      {"no data", emptyDouble(1, 0), structScalar({{"name", string("a")}}), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Array out = call1(kIsUserDataEqual, {id, value, c.data, c.search});
    ASSERT_TRUE(out);
    // The answer must be a logical scalar; a number that merely converts to true would not do.
    EXPECT_TRUE(vxIsLogicalScalar(out.get()));
    EXPECT_EQ(toBool(out), c.equal);
  }
  EXPECT_EQ(errorId(kIsUserDataEqual, {id, value, s1}), "ZELKOR:host:badArgumentCount");
}

TEST_F(InterpBuiltins, IsUserDataEqualIgnoresTheInternalForm) {
  Array data = structScalar({{"name", string("a")}});
  // Just one side is converted, so a comparison that looked at the form instead of the contents
  // would answer false here.
  Array internal(zdynConvertArrayToInternal(data.get(), true));
  EXPECT_TRUE(toBool(call1(kIsUserDataEqual, {uint64Scalar(0), doubleScalar(0), internal, data})));
}

TEST_F(InterpBuiltins, PredicateSatisfiedCallsThePredicateWithTheInputsAfterIt) {
  Recorder predicate("test.predicate");
  predicate.answer = logicalScalar(true);
  Array f = functionHandle("test.predicate");
  Array id = uint64Scalar(3), value = doubleScalar(1.5), data = emptyDouble(1, 0);
  Array search = cellRow({string("k")});

  Array four = call1(kPredicateSatisfied, {f, id, value, data});
  EXPECT_TRUE(toBool(four));
  EXPECT_TRUE(vxIsLogicalScalar(four.get()));
  EXPECT_EQ(predicate.nlhs, 1);
  // The predicate's own handle is taken off the front: four inputs reach it as three, and the five
  // below as four, with the search data last at index 3.
  EXPECT_EQ(predicate.inputs,
            (std::vector<std::string>{vxDescribe(id.get()), vxDescribe(value.get()),
                                      vxDescribe(data.get())}));
  Array five = call1(kPredicateSatisfied, {f, id, value, data, search});
  EXPECT_TRUE(toBool(five));
  ASSERT_EQ(predicate.inputs.size(), 4u);
  EXPECT_EQ(predicate.inputs[3], vxDescribe(search.get()));
}

TEST_F(InterpBuiltins, PredicateSatisfiedConvertsTheAnswerToLogicalKeepingItsShape) {
  // The caller reads one truth value; an answer of several elements or none must reach it as
  // such, not be folded into true or false here.
  Recorder predicate("test.truth");
  Array f = functionHandle("test.truth");
  Array id = uint64Scalar(0), value = doubleScalar(0), data = emptyDouble(1, 0);
  // Elements are converted one by one and truth means non-zero, so -0.25 is true. The int8 column
  // [3; 0] becomes the logical column [1; 0], and the 0-by-0 and 1-by-0 answers keep their own
  // dimensions.
  const struct {
    const char* name;
    Array answer;
    std::vector<vxSize> dims;
    std::vector<double> truths;
  } cases[] = {
      {"true", logicalScalar(true), {1, 1}, {1}},
      {"false", logicalScalar(false), {1, 1}, {0}},
      {"non-zero number", doubleScalar(2), {1, 1}, {1}},
      {"negative fraction", doubleScalar(-0.25), {1, 1}, {1}},
      {"zero of an integer class", uint32Scalar(0), {1, 1}, {0}},
      {"several numbers", doubleRow({1, 0}), {1, 2}, {1, 0}},
      {"several logicals", logicalRow({true, true, false}), {1, 3}, {1, 1, 0}},
      {"column", numericMatrix(vxINT8_CLASS, {{3}, {0}}), {2, 1}, {1, 0}},
      {"empty", emptyDouble(), {0, 0}, {}},
      {"empty row", emptyDouble(1, 0), {1, 0}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The recorder gets a copy of its own, since the rows of the table are const and keep their
    // arrays.
    predicate.answer = c.answer.duplicate();
    Array out = call1(kPredicateSatisfied, {f, id, value, data});
    ASSERT_TRUE(out);
    EXPECT_EQ(className(out), "logical");
    EXPECT_EQ(dimensions(out), c.dims);
    EXPECT_EQ(toDoubles(out), c.truths);
  }
}

TEST_F(InterpBuiltins, PredicateSatisfiedRefusesBadPredicatesAndAnswers) {
  Recorder predicate("test.badAnswer");
  Array f = functionHandle("test.badAnswer");
  Array id = uint64Scalar(0), value = doubleScalar(0), data = emptyDouble(1, 0);
  // NaN is neither true nor false and has an error of its own. One NaN is enough to refuse a whole
  // row: [1 NaN] gives no partial answer.
  const struct {
    const char* name;
    Array answer;  // none: the predicate answers nothing
    const char* error;
  } answers[] = {
      {"no answer", Array(), "ZELKOR:host:noAnswer"},
      {"a cell", cellRow({logicalScalar(true)}), "ZELKOR:host:notConvertibleToLogical"},
      {"a struct", structScalar({{"ok", logicalScalar(true)}}),
       "ZELKOR:host:notConvertibleToLogical"},
      {"text", string("y"), "ZELKOR:host:notConvertibleToLogical"},
      {"a function handle", functionHandle("test.badAnswer"),
       "ZELKOR:host:notConvertibleToLogical"},
      {"NaN", doubleScalar(std::nan("")), "ZELKOR:host:nanToLogical"},
      {"NaN among numbers", doubleRow({1, std::nan("")}), "ZELKOR:host:nanToLogical"},
  };
  for (const auto& c : answers) {
    SCOPED_TRACE(c.name);
    // An empty Array makes the recorder leave its output unset, which is how the "no answer" row
    // comes about.
    predicate.answer = c.answer ? c.answer.duplicate() : Array();
    EXPECT_EQ(errorId(kPredicateSatisfied, {f, id, value, data}), c.error);
  }
  // Four and five inputs are accepted, so three and six test just outside both ends of the range.
  EXPECT_EQ(errorId(kPredicateSatisfied, {f, id, value}), "ZELKOR:host:badArgumentCount");
  EXPECT_EQ(errorId(kPredicateSatisfied, {f, id, value, data, data, data}),
            "ZELKOR:host:badArgumentCount");
  EXPECT_EQ(errorId(kPredicateSatisfied, {doubleScalar(1), id, value, data}),
            "ZELKOR:host:notAFunction");
}

TEST_F(InterpBuiltins, PredicateSatisfiedPassesThePredicatesErrorOn) {
  interp::FunctionRegistration failing =
      interp::registerFunction("test.failingPredicate", [](int, vxArray**, int, vxArray* const*) {
        // Already a HostError, so it reaches the caller with its identifier unchanged, unlike the
        // standard exceptions thrown in the last two tests.
        throw cx::except::HostError("ZELKOR:test:predicateFailed", "the predicate failed");
      });
  Array f = functionHandle("test.failingPredicate");
  Array id = uint64Scalar(0), value = doubleScalar(0), data = emptyDouble(1, 0);
  EXPECT_EQ(errorId(kPredicateSatisfied, {f, id, value, data}), "ZELKOR:test:predicateFailed");
}

TEST_F(InterpBuiltins, TheSearchHelpersWorkTogetherAsTheGraphUsesThem) {
  // addEdge finds a vertex by its user data: a handle to isUserDataEqual from str2func, called
  // through predicateSatisfied with the vertex's data and the search data.
  Array handle = call1("str2func", {string(kIsUserDataEqual)});
  Array data = structScalar({{"name", string("a")}});
  Array same = structScalar({{"name", string("a")}});
  Array other = structScalar({{"name", string("b")}});
  Array id = uint64Scalar(0), value = doubleScalar(0);
  EXPECT_TRUE(toBool(call1(kPredicateSatisfied, {handle, id, value, data, same})));
  EXPECT_FALSE(toBool(call1(kPredicateSatisfied, {handle, id, value, data, other})));
  // Four inputs are a valid count for predicateSatisfied, but it passes on three, and
  // isUserDataEqual needs four. The error therefore comes from the inner function and travels out
  // through the outer one.
  EXPECT_EQ(errorId(kPredicateSatisfied, {handle, id, value, data}),
            "ZELKOR:host:badArgumentCount");
}

// A traversal callback as the visitor calls it: feval with the callback, the part, the graph and
// a kept state, asking for two answers. An answer the callback does not give stays empty, and
// whatever the callback throws reaches the caller as a host error with nothing left behind.
TEST_F(InterpBuiltins, FevalOfACallbackLeavesUnansweredOutputsEmptyAndReportsItsErrors) {
  Array part = doubleScalar(1), graph = doubleScalar(2), state = cellRow({doubleScalar(0)});
  const struct {
    const char* name;
    int answers;  // how many outputs the callback writes
    bool throws;
    const char* id;
  } cases[] = {
      {"both answers", 2, false, nullptr},
      {"the value only", 1, false, nullptr},
      {"nothing", 0, false, nullptr},
      {"a failing callback", 2, true, "ZELKOR:host:functionFailed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int seenInputs = -1;
    auto reg = interp::registerFunction(
        "test.callback", [&](int nlhs, vxArray** plhs, int nrhs, vxArray* const* prhs) {
          seenInputs = nrhs;
          // Writes as many answers as the row asks for, bounded by the slots the caller offered.
          // The answers are copies of the inputs, so the first is the part and the second the
          // graph.
          for (int i = 0; i < c.answers && i < nlhs; ++i) plhs[i] = vxDuplicateArray(prhs[i]);
          // Thrown after the outputs were written, so the failing row leaves two finished arrays
          // that the host has to discard.
          if (c.throws) throw std::runtime_error("callback failed");
        });
    Array f = functionHandle("test.callback");
    vxArray* in[] = {f.get(), part.get(), graph.get(), state.get()};
    vxArray* out[2] = {nullptr, nullptr};
    try {
      inCallFcn(2, out, 4, in, "feval");
      EXPECT_EQ(c.id, nullptr) << "no error";
    } catch (const cx::except::HostError& e) {
      ASSERT_NE(c.id, nullptr) << e.what();
      EXPECT_EQ(e.identifier(), c.id);
      // The identifier becomes the host's, but the text of the original exception can still be
      // found in the message.
      EXPECT_NE(std::string(e.what()).find("callback failed"), std::string::npos);
    }
    // Takes ownership of whatever the call left in the slots, after an error as well as after a
    // normal return.
    Array value(out[0]), kept(out[1]);
    EXPECT_EQ(seenInputs, 3);
    // With one answer the value is set and the kept state is empty. In the failing row both are
    // empty, although the callback had written both.
    EXPECT_EQ(static_cast<bool>(value), c.answers >= 1 && !c.throws);
    EXPECT_EQ(static_cast<bool>(kept), c.answers >= 2 && !c.throws);
  }
}

// A standard exception from a predicate crosses two calls, the predicate's and the search
// helper's, and arrives as the host's functionFailed error.
TEST_F(InterpBuiltins, APredicateThatFailsEndsTheSearchCallWithAHostError) {
  auto reg = interp::registerFunction(
      "test.failingPredicate",
      [](int, vxArray**, int, vxArray* const*) { throw std::invalid_argument("bad part"); });
  Array f = functionHandle("test.failingPredicate");
  Array id = uint64Scalar(0), value = doubleScalar(0), data = emptyDouble(1, 0);
  EXPECT_EQ(errorId(kPredicateSatisfied, {f, id, value, data}), "ZELKOR:host:functionFailed");
}

}  // namespace
