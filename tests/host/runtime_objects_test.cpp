// The end of plug-in objects through the runtime: destroyInstance exactly once, whoever holds them.
#include "interp/interp_host.hpp"
#include "runtime_probe_fixture.hpp"
#include "vx/vx_host.hpp"

namespace {

using namespace zkhost;

class RuntimeObjects : public runtimetest::ProbeTest {};

TEST_F(RuntimeObjects, AnObjectEndsWithItsLastHolder) {
  const std::size_t destroyed = destroyCount();
  {
    Array p = session().construct("Probe");
    Array shared = p.sharedCopy();
    Array deep = p.duplicate();
    Array inCell = cellRow({p});
    p.reset();
    shared.reset();
    deep.reset();
    EXPECT_EQ(destroyCount(), destroyed) << "the cell still holds the object";
  }
  EXPECT_EQ(destroyCount(), destroyed + 1);
}

TEST_F(RuntimeObjects, ObjectsMadeByThePluginAreOwnedByTheHost) {
  const std::size_t destroyed = destroyCount();
  {
    Array p = session().construct("Probe", {doubleScalar(4)});
    auto child = session().call(p, "makeChild", 1);
    EXPECT_EQ(toDouble(session().get(child[0], "Count")), 5);
    p.reset();
    EXPECT_EQ(destroyCount(), destroyed + 1);
    EXPECT_EQ(toDouble(session().get(child[0], "Count")), 5) << "the child lives on its own";
  }
  EXPECT_EQ(destroyCount(), destroyed + 2);
}

// A host function called from inside the plug-in (as a callback is) may keep the objects it is
// given; they outlive the call and the plug-in's own references.
TEST_F(RuntimeObjects, AHostFunctionMayKeepTheObjectsItIsGiven) {
  const std::size_t destroyed = destroyCount();
  Array keptByCallback;
  auto reg =
      interp::registerFunction("test.keepInput", [&](int, vxArray**, int, vxArray* const* prhs) {
        keptByCallback = Array(vxCreateSharedDataCopy(prhs[0]));
      });
  {
    Array p = session().construct("Probe", {doubleScalar(2)});
    auto child = session().call(p, "makeChild", 1);
    session().call(p, "callHost", 0, {string("test.keepInput"), child[0]});
  }
  EXPECT_EQ(destroyCount(), destroyed + 1) << "only the probe that nobody keeps has gone";
  EXPECT_EQ(toDouble(session().get(keptByCallback, "Count")), 3);
  keptByCallback.reset();
  EXPECT_EQ(destroyCount(), destroyed + 2);
}

TEST_F(RuntimeObjects, ObjectsKeptInsideANativeObjectEndWithIt) {
  const std::size_t destroyed = destroyCount();
  {
    Array keeper = session().construct("Probe");
    Array kept = session().construct("Probe");
    session().call(keeper, "keep", 0, {cellRow({kept, kept})});
    kept.reset();
    EXPECT_EQ(destroyCount(), destroyed);
  }
  EXPECT_EQ(destroyCount(), destroyed + 2);
}

TEST_F(RuntimeObjects, AnObjectThatKeepsItselfLivesUntilItLetsGo) {
  const std::size_t destroyed = destroyCount();
  Array p = session().construct("Probe");
  session().call(p, "keep", 0, {p});  // a cycle: the native object holds its own object
  session().call(p, "keep", 0, {doubleScalar(0)});
  p.reset();
  EXPECT_EQ(destroyCount(), destroyed + 1);
}

}  // namespace
