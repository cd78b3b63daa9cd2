// Value equality of arrays.
#include <functional>
#include <limits>

#include "host_test.hpp"
#include "vx_test_helpers.hpp"

namespace {

using vxtest::doubles;
using vxtest::Owned;
using vxtest::structOf;

class VxEquality : public zktest::HostTest {};

Owned cellOf(std::vector<vxArray*> members) {
  Owned c(vxCreateCellMatrix(1, members.size()));
  for (std::size_t i = 0; i < members.size(); ++i) vxSetCell(c.get(), i, members[i]);
  return c;
}

Owned pair(const char* first, const char* second, double a, double b) {
  Owned s = structOf({first, second});
  vxSetField(s.get(), 0, first, vxCreateDoubleScalar(a));
  vxSetField(s.get(), 0, second, vxCreateDoubleScalar(b));
  return s;
}

TEST_F(VxEquality, Cases) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* name;
    std::function<Owned()> a, b;
    bool equal;
  } cases[] = {
      {"same doubles",
       [] {
         return doubles(1, 2, {1, 2});
       },
       [] {
         return doubles(1, 2, {1, 2});
       },
       true},
      {"other element",
       [] {
         return doubles(1, 2, {1, 2});
       },
       [] {
         return doubles(1, 2, {1, 3});
       },
       false},
      {"other shape",
       [] {
         return doubles(1, 2, {1, 2});
       },
       [] {
         return doubles(2, 1, {1, 2});
       },
       false},
      {"other class", [] { return doubles(1, 1, {1}); },
       [] { return vxtest::scalarOf(vxINT32_CLASS, 1); }, false},
      {"NaN equals NaN", [&] { return doubles(1, 1, {nan}); }, [&] { return doubles(1, 1, {nan}); },
       true},
      {"minus zero equals zero", [] { return doubles(1, 1, {-0.0}); },
       [] { return doubles(1, 1, {0.0}); }, true},
      {"empty arrays of one shape", [] { return Owned(vxCreateDoubleMatrix(0, 3, vxREAL)); },
       [] { return Owned(vxCreateDoubleMatrix(0, 3, vxREAL)); }, true},
      {"empty arrays of other shapes", [] { return Owned(vxCreateDoubleMatrix(0, 3, vxREAL)); },
       [] { return Owned(vxCreateDoubleMatrix(0, 0, vxREAL)); }, false},
      {"texts", [] { return Owned(vxCreateString("ab")); },
       [] { return Owned(vxCreateString("ab")); }, true},
      {"nested cells",
       [] {
         return cellOf({vxCreateString("x"), cellOf({vxCreateDoubleScalar(1)}).release()});
       },
       [] {
         return cellOf({vxCreateString("x"), cellOf({vxCreateDoubleScalar(1)}).release()});
       },
       true},
      {"nested cells differing deep down",
       [] { return cellOf({cellOf({vxCreateDoubleScalar(1)}).release()}); },
       [] { return cellOf({cellOf({vxCreateDoubleScalar(2)}).release()}); }, false},
      {"unset member against an empty array", [] { return cellOf({nullptr}); },
       [] { return cellOf({vxCreateDoubleMatrix(0, 0, vxREAL)}); }, false},
      {"struct fields in another order", [] { return pair("a", "b", 1, 2); },
       [] { return pair("b", "a", 2, 1); }, true},
      {"struct field values differ", [] { return pair("a", "b", 1, 2); },
       [] { return pair("a", "b", 1, 3); }, false},
      {"struct field names differ", [] { return pair("a", "b", 1, 2); },
       [] { return pair("a", "c", 1, 2); }, false},
      {"struct with an extra field", [] { return structOf({"a"}); },
       [] {
         return structOf({"a", "b"});
       },
       false},
      {"form is not compared",
       [] {
         Owned a = doubles(1, 1, {1});
         a->internalForm = true;
         return a;
       },
       [] { return doubles(1, 1, {1}); }, true},
      {"function handles of one name", [] { return Owned(vxCreateFunctionHandle("f")); },
       [] { return Owned(vxCreateFunctionHandle("f")); }, true},
      {"function handles of other names", [] { return Owned(vxCreateFunctionHandle("f")); },
       [] { return Owned(vxCreateFunctionHandle("g")); }, false},
      {"logical", [] { return Owned(vxCreateLogicalScalar(true)); },
       [] { return Owned(vxCreateLogicalScalar(true)); }, true},
      {"null against an array", [] { return Owned(); }, [] { return doubles(1, 1, {1}); }, false},
      {"null against null", [] { return Owned(); }, [] { return Owned(); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Owned a = c.a();
    Owned b = c.b();
    EXPECT_EQ(vxArraysEqual(a.get(), b.get()), c.equal)
        << vxDescribe(a.get()) << " / " << vxDescribe(b.get());
    EXPECT_EQ(vxArraysEqual(b.get(), a.get()), c.equal);
  }
}

}  // namespace
