// Visits started in visit callbacks and searches started in search predicates, nested as deeply
// as a script can: the host's limit on nested calls ends the deepest level with its error,
// which passes every level on the way out, or which a level catches and goes on. Either way
// the visitors, the graph and the host's live counts are as after any failing callback.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "cx/except.hpp"
#include "graph_class_fixture.hpp"
#include "host_error_of.hpp"
#include "interp/interp_host.hpp"
#include "scripted_predicate.hpp"

namespace zktest {
namespace {

using zkhost::Array;

constexpr const char* kCallback = "zktest.nesting.callback";
constexpr const char* kLimitError = "ZELKOR:host:recursionLimit";

// What each level of script function starts.
enum class Nesting { visits, searches, alternating };

// A script whose functions go one level deeper from vertex 0 of the path 0->1->2: a
// DiscoverVertex callback starts a visit with a visitor of its own (a visitor cannot visit
// twice at once), a predicate a search of the same graph. Every call into the library takes
// two nested host calls (feval and the callback, predicateSatisfied and the predicate), so
// the levels the limit allows are half of it.
class DeepNesting : public PathOfThreeTest {
 protected:
  void SetUp() override {
    PathOfThreeTest::SetUp();
    allowed = interp::callDepthLimit() / 2;
    callbackRegistration =
        interp::registerFunction(kCallback, [this](int, vxArray** plhs, int, vxArray* const* prhs) {
          const bool start = zkhost::toDouble(session().get(prhs[0], "ID")) == 0;
          if (start) descend();
          plhs[0] = vxCreateDoubleScalar(1);
        });
    Array callbacks = zkhost::structScalar({{"event", zkhost::string("DiscoverVertex")},
                                            {"state", Array()},
                                            {"callback", zkhost::functionHandle(kCallback)}});
    for (std::size_t k = 0; k <= allowed; ++k) {
      visitors.push_back(session().construct("DFSVisitor", {callbacks}));
    }
    vertexPart = zkhost::string("vertex");
  }
  void TearDown() override {
    visitors.clear();
    vertexPart.reset();
    callbackRegistration.reset();
    predicate.offers.clear();
    PathOfThreeTest::TearDown();
  }

  // The call of level `level` (0 for the script's own): a visit or a search of g.
  void startLevel(std::size_t level) {
    const bool visit =
        nesting == Nesting::visits || (nesting == Nesting::alternating && level % 2 == 0);
    if (visit) {
      call1(visitors.at(level), "visit", {g});
    } else {
      call1(g, "findIf", {predicate.handle(), vertexPart});
    }
  }

  // One level deeper, from the script function of level depth + 1.
  void descend() {
    const std::size_t level = ++depth;
    struct Leave {
      std::size_t& depth;
      ~Leave() { --depth; }
    } leave{depth};
    if (level > deepest) deepest = level;
    if (level == 1) stackTop = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    if (level == allowed)
      stackBottom = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    if (!goDeeper) return;
    try {
      startLevel(level);
    } catch (const cx::except::HostError& e) {
      if (level != catchAt) throw;
      caught = e.identifier();
    }
  }

  std::size_t allowed = 0;
  Nesting nesting = Nesting::visits;
  bool goDeeper = true;
  std::size_t catchAt = 0;  // the level whose function catches the error; 0: none does
  std::size_t depth = 0;
  std::size_t deepest = 0;
  std::string caught;
  std::uintptr_t stackTop = 0;
  std::uintptr_t stackBottom = 0;

  interp::FunctionRegistration callbackRegistration;
  std::vector<Array> visitors;  // visitors[k]: the visitor of level k
  ScriptedPredicate predicate{[this](const OfferedPart& part) {
    const bool start = part.id.at(0) == 0;  // read before the offers grow below
    if (start) descend();
    return truth(true);
  }};
  Array vertexPart;
};

TEST_F(DeepNesting, TheLimitEndsTheDeepestLevelAndEveryLevelEndsCleanly) {
  const struct {
    const char* name;
    Nesting nesting;
  } nestings[] = {
      {"visits in visit callbacks", Nesting::visits},
      {"searches in search predicates", Nesting::searches},
      {"visits and searches in turn", Nesting::alternating},
  };
  for (const auto& n : nestings) {
    for (const std::size_t catching : {std::size_t{0}, allowed / 2, allowed}) {
      SCOPED_TRACE(std::string(n.name) + (catching == 0
                                              ? ", not caught"
                                              : ", caught at level " + std::to_string(catching)));
      nesting = n.nesting;
      catchAt = catching;
      goDeeper = true;
      deepest = 0;
      caught.clear();

      const std::string raised = hostErrorOf([&] { startLevel(0); });
      EXPECT_EQ(raised, catching == 0 ? kLimitError : "no error");
      EXPECT_EQ(caught, catching == 0 ? "" : kLimitError);
      // The deepest level allowed ran; the one below it never started.
      EXPECT_EQ(deepest, allowed);
      EXPECT_EQ(interp::callDepth(), 0u);

      // No visitor still counts as visiting: each visits again, and records every event of it.
      goDeeper = false;
      for (std::size_t k = 0; k < visitors.size(); ++k) {
        SCOPED_TRACE("visitor " + std::to_string(k));
        const auto answers = [&] {
          return values(zkhost::fieldOf(call1(visitors[k], "visit", {g}), "DiscoverVertex"));
        };
        const std::size_t before = answers().size();
        EXPECT_EQ(answers().size(), before + 3);
      }
      // The graph's walks are over: it changes again.
      Array added = call1(g, "addVertex");
      session().call(g, "removeVertex", 0, {added});
      EXPECT_EQ(number(g, "VertexCount"), 3);
    }
  }
}

// The deepest nesting allowed keeps most of the stack to spare, in this build too: were
// frames to grow or the limit to rise, this fails before a script can run out of stack.
TEST_F(DeepNesting, TheDeepestNestingAllowedUsesLessThanHalfTheStack) {
  rlimit stack{};
  ASSERT_EQ(getrlimit(RLIMIT_STACK, &stack), 0);
  if (stack.rlim_cur == RLIM_INFINITY) GTEST_SKIP() << "the stack has no limit";
  for (const Nesting n : {Nesting::visits, Nesting::searches}) {
    nesting = n;
    catchAt = allowed;
    deepest = stackTop = stackBottom = 0;
    startLevel(0);
    ASSERT_EQ(deepest, allowed);
    const std::uintptr_t used = stackTop - stackBottom;
    EXPECT_LT(used, stack.rlim_cur / 2)
        << used / allowed << " bytes per level of " << stack.rlim_cur << " bytes of stack";
  }
}

}  // namespace
}  // namespace zktest
