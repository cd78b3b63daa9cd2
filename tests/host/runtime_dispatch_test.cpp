// Which registration a call runs when a class registers one method name several times: shorter
// calls, exact and open input lists, and the requested outputs, on the probe's overloaded names
// (shaped as the graph classes register findIf, addEdge and visit).
#include <string>
#include <vector>

#include "runtime_probe_fixture.hpp"

namespace {

using namespace zkhost;
using zktest::hostErrorOf;

class RuntimeDispatch : public runtimetest::ProbeTest {};

struct DispatchCase {
  const char* method;
  std::size_t inputs;  // after the object
  int nargout;
  int registration;  // 1 = the first registration of the name
  int handlerNlhs;
};

TEST_F(RuntimeDispatch, TheClosestRegistrationRunsWithTheInputsTheCallGave) {
  Array p = session().construct("Probe");
  Array x = doubleScalar(1);
  const DispatchCase cases[] = {
      // findIf: 1-9 answer one output, 10-13 repeat the input lists of 1-4 with two.
      {"findIf", 0, 1, 1, 1},  // shorter than every list: the shortest one
      {"findIf", 0, 2, 10, 2},
      {"findIf", 1, 0, 1, 1},  // with answer: 0 outputs are 1
      {"findIf", 1, 1, 1, 1},
      {"findIf", 1, 2, 10, 2},
      {"findIf", 1, 3, 10, 3},  // none declares 3: the closest below
      {"findIf", 2, 1, 2, 1},
      {"findIf", 2, 2, 11, 2},
      {"findIf", 3, 1, 4, 1},
      {"findIf", 3, 2, 13, 2},
      {"findIf", 4, 1, 8, 1},
      {"findIf", 4, 2, 8, 2},  // the only list of four: outputs cannot win over inputs
      // addEdge: rows of 2, 3 and 4 inputs; the first row wins every tie.
      {"addEdge", 0, 1, 1, 1},
      {"addEdge", 1, 1, 1, 1},
      {"addEdge", 2, 1, 1, 1},
      {"addEdge", 3, 1, 2, 1},
      {"addEdge", 4, 0, 3, 1},
      // visit: two outputs registered first, one output second.
      {"visit", 0, 1, 2, 1},
      {"visit", 0, 2, 1, 2},
      {"visit", 1, 0, 2, 1},
      {"visit", 1, 1, 2, 1},
      {"visit", 1, 2, 1, 2},
      {"visit", 2, 1, 2, 1},
      {"visit", 2, 2, 1, 2},
      // spread: (any, any) fixed, then () open to more.
      {"spread", 0, 1, 2, 1},  // exact for the open list
      {"spread", 1, 1, 1, 1},  // a shorter call beats an open tail
      {"spread", 2, 1, 1, 1},
      {"spread", 5, 1, 2, 1},  // only the open list takes five
  };
  for (const DispatchCase& c : cases) {
    SCOPED_TRACE(std::string(c.method) + " with " + std::to_string(c.inputs) + " inputs, nargout " +
                 std::to_string(c.nargout));
    const Args args(c.inputs, x);
    std::vector<Array> out = session().call(p, c.method, c.nargout, args);
    ASSERT_TRUE(out[0]);
    EXPECT_EQ(toVector<int>(out[0]),
              (std::vector<int>{c.registration, c.handlerNlhs, static_cast<int>(c.inputs)}));
    EXPECT_EQ(out.size(), static_cast<std::size_t>(c.nargout > 0 ? c.nargout : 1));
  }
}

TEST_F(RuntimeDispatch, MoreInputsThanEveryRegistrationTakesAreRefused) {
  Array p = session().construct("Probe");
  Array x = doubleScalar(1);
  const struct {
    const char* method;
    std::size_t inputs;
  } cases[] = {{"findIf", 5}, {"addEdge", 5}, {"visit", 3}, {"keep", 2}, {"makeChild", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.method);
    EXPECT_EQ(hostErrorOf([&] { session().call(p, c.method, 1, Args(c.inputs, x)); }),
              "ZELKOR:runtime:noMatchingSignature");
  }
}

TEST_F(RuntimeDispatch, AShorterCallPassesOnlyWhatTheScriptGave) {
  Array p = session().construct("Probe");
  Array kept = session().construct("Probe");
  const std::size_t destroyed = destroyCount();
  session().call(p, "keep", 0, {kept});
  kept.reset();
  EXPECT_EQ(destroyCount(), destroyed) << "p keeps the object";
  session().call(p, "keep", 0);  // registered with one input, called with none
  EXPECT_EQ(toVector<int>(session().get(p, "LastCall")), (std::vector<int>{0, 0}));
  EXPECT_EQ(destroyCount(), destroyed + 1) << "keep() kept nothing, so the object went";
}

}  // namespace
