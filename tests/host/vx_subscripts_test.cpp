// Subscripted reference and assignment with one linear 1-based subscript.
#include <cmath>
#include <functional>
#include <limits>

#include "host_test.hpp"
#include "vx_test_helpers.hpp"

namespace {

using vxtest::doubles;
using vxtest::hostErrorOf;
using vxtest::index1;
using vxtest::Owned;
using vxtest::scalarOf;
using vxtest::structOf;

class VxSubscripts : public zktest::HostTest {
 protected:
  static Owned ref(const vxArray* a, const vxArray* sub) {
    vxArray* subs[] = {const_cast<vxArray*>(sub)};
    return Owned(vxSubscriptedReference(a, 1, subs));
  }
  static Owned ref(const vxArray* a, std::uint64_t k) { return ref(a, index1(k).get()); }
  static void assign(vxArray* a, std::uint64_t k, const vxArray* value) {
    Owned sub = index1(k);
    vxArray* subs[] = {sub.get()};
    vxSubscriptedAssignment(a, 1, subs, value);
  }
};

TEST_F(VxSubscripts, ReferenceOfANumericElement) {
  Owned a(vxCreateNumericMatrix(2, 2, vxINT16_CLASS, vxREAL));
  auto* d = static_cast<std::int16_t*>(vxGetData(a.get()));
  d[0] = 1, d[1] = 2, d[2] = 3, d[3] = -4;
  Owned e = ref(a.get(), 4);
  EXPECT_EQ(vxDescribe(e.get()), "int16 [1x1] {-4}");
  EXPECT_FALSE(vxSharesData(a.get(), e.get()));
}

TEST_F(VxSubscripts, ReferenceOfACellElementIsAOneByOneCell) {
  Owned c(vxCreateCellMatrix(1, 2));
  vxSetCell(c.get(), 1, vxCreateString("two"));
  Owned e = ref(c.get(), 2);
  EXPECT_EQ(vxDescribe(e.get()), "cell [1x1] {char [1x3] 'two'}");
  Owned unset = ref(c.get(), 1);
  EXPECT_EQ(vxDescribe(unset.get()), "cell [1x1] {unset}");
  e.reset();
  c.reset();  // the element copy and the cell go their own ways
}

TEST_F(VxSubscripts, ReferenceOfAStructElementKeepsTheFields) {
  Owned s = structOf({"id", "name"}, 1, 2);
  vxSetField(s.get(), 1, "id", vxCreateDoubleScalar(7));
  vxSetField(s.get(), 1, "name", vxCreateString("b"));
  vxSetField(s.get(), 0, "id", vxCreateDoubleScalar(6));
  Owned e = ref(s.get(), 2);
  EXPECT_EQ(vxDescribe(e.get()), "struct [1x1] {id: double [1x1] {7}, name: char [1x1] 'b'}");
  s.reset();
  EXPECT_EQ(*static_cast<double*>(vxGetData(vxGetField(e.get(), 0, "id"))), 7);
}

TEST_F(VxSubscripts, ReferenceKeepsTheFormFlag) {
  Owned a = doubles(1, 2, {1, 2});
  a->internalForm = true;
  EXPECT_TRUE(vxIsInternalForm(ref(a.get(), 1).get()));
}

TEST_F(VxSubscripts, AnySubscriptClassHoldingAPositiveIntegerIsAccepted) {
  Owned a = doubles(1, 3, {10, 20, 30});
  const std::function<Owned()> subscripts[] = {
      [] { return scalarOf(vxUINT64_CLASS, std::uint64_t{2}); },
      [] { return scalarOf(vxDOUBLE_CLASS, 2.0); },
      [] { return scalarOf(vxSINGLE_CLASS, 2.0f); },
      [] { return scalarOf(vxINT8_CLASS, std::int8_t{2}); },
      [] { return scalarOf(vxUINT32_CLASS, std::uint32_t{2}); },
      [] { return scalarOf(vxINT64_CLASS, std::int64_t{2}); },
  };
  for (const auto& make : subscripts) {
    Owned sub = make();
    SCOPED_TRACE(vxDescribe(sub.get()));
    EXPECT_EQ(*static_cast<double*>(vxGetData(ref(a.get(), sub.get()).get())), 20);
  }
}

TEST_F(VxSubscripts, BadSubscriptsAreHostErrors) {
  Owned a = doubles(1, 3, {10, 20, 30});
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    const char* name;
    std::function<Owned()> sub;
    const char* error;
  } cases[] = {
      {"zero", [] { return index1(0); }, "ZELKOR:host:badSubscript"},
      {"fraction", [] { return scalarOf(vxDOUBLE_CLASS, 1.5); }, "ZELKOR:host:badSubscript"},
      {"negative", [] { return scalarOf(vxINT32_CLASS, -1); }, "ZELKOR:host:badSubscript"},
      {"NaN", [&] { return scalarOf(vxDOUBLE_CLASS, nan); }, "ZELKOR:host:badSubscript"},
      {"infinity", [&] { return scalarOf(vxDOUBLE_CLASS, inf); }, "ZELKOR:host:badSubscript"},
      {"2^64", [] { return scalarOf(vxDOUBLE_CLASS, 18446744073709551616.0); },
       "ZELKOR:host:badSubscript"},
      {"char", [] { return Owned(vxCreateString("1")); }, "ZELKOR:host:badSubscript"},
      {"logical", [] { return Owned(vxCreateLogicalScalar(true)); }, "ZELKOR:host:badSubscript"},
      {"not a scalar",
       [] {
         return doubles(1, 2, {1, 1});
       },
       "ZELKOR:host:badSubscript"},
      {"empty", [] { return Owned(vxCreateDoubleMatrix(0, 0, vxREAL)); },
       "ZELKOR:host:badSubscript"},
      {"null", [] { return Owned(); }, "ZELKOR:host:badSubscript"},
      {"past the end", [] { return index1(4); }, "ZELKOR:host:indexOutOfBounds"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Owned sub = c.sub();
    vxArray* subs[] = {sub.get()};
    EXPECT_EQ(hostErrorOf([&] { vxSubscriptedReference(a.get(), 1, subs); }), c.error);
    if (std::string(c.error) == "ZELKOR:host:badSubscript") {
      Owned v(vxCreateDoubleScalar(1));
      EXPECT_EQ(hostErrorOf([&] { vxSubscriptedAssignment(a.get(), 1, subs, v.get()); }), c.error);
    }
  }
  Owned k = index1(1);
  vxArray* two[] = {k.get(), k.get()};
  EXPECT_EQ(hostErrorOf([&] { vxSubscriptedReference(a.get(), 2, two); }),
            "ZELKOR:host:badSubscriptCount");
  EXPECT_EQ(hostErrorOf([&] { vxSubscriptedReference(a.get(), 0, nullptr); }),
            "ZELKOR:host:badSubscriptCount");
  EXPECT_EQ(vxtest::elementsOf<double>(a.get()), (std::vector<double>{10, 20, 30}));
}

TEST_F(VxSubscripts, AssignmentPastTheEndGrowsWithZeros) {
  Owned a = doubles(1, 1, {5});
  Owned v(vxCreateDoubleScalar(8));
  assign(a.get(), 3, v.get());
  EXPECT_EQ(vxDescribe(a.get()), "double [1x3] {5 0 8}");
}

TEST_F(VxSubscripts, GrowthShapes) {
  const struct {
    const char* name;
    vxSize rows, cols;
    std::uint64_t k;
    std::vector<vxSize> dims;
  } cases[] = {
      {"row", 1, 2, 4, {1, 4}},
      {"column", 3, 1, 5, {5, 1}},
      {"scalar grows as a row", 1, 1, 2, {1, 2}},
      {"0-by-0 grows to a row", 0, 0, 3, {1, 3}},
      {"0-by-1 grows to a row", 0, 1, 2, {1, 2}},
      {"within the elements keeps the shape", 2, 2, 4, {2, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Owned a(vxCreateNumericMatrix(c.rows, c.cols, vxUINT32_CLASS, vxREAL));
    Owned v(vxCreateDoubleScalar(1));
    assign(a.get(), c.k, v.get());
    EXPECT_EQ(vxtest::dimsOf(a.get()), c.dims);
    const auto e = vxtest::elementsOf<std::uint32_t>(a.get());
    ASSERT_EQ(e.size(), c.dims[0] * c.dims[1]);
    for (std::size_t i = 0; i < e.size(); ++i) EXPECT_EQ(e[i], i + 1 == c.k ? 1u : 0u) << i;
  }
}

TEST_F(VxSubscripts, CellsStructsAndObjectsGrowWithUnsetElements) {
  Owned c(vxCreateCellMatrix(0, 0));
  Owned wrapped(vxCreateCellMatrix(1, 1));
  vxSetCell(wrapped.get(), 0, vxCreateDoubleScalar(2));
  assign(c.get(), 2, wrapped.get());
  EXPECT_EQ(vxDescribe(c.get()), "cell [1x2] {unset, double [1x1] {2}}");
  EXPECT_NE(vxGetCell(c.get(), 1), vxGetCell(wrapped.get(), 0));

  Owned s = structOf({"a", "b"});
  Owned e = structOf({"b", "a"});  // the same fields in another order
  vxSetField(e.get(), 0, "a", vxCreateDoubleScalar(1));
  vxSetField(e.get(), 0, "b", vxCreateString("x"));
  assign(s.get(), 3, e.get());
  EXPECT_EQ(vxDescribe(s.get()),
            "struct [1x3] {a: unset, b: unset; a: unset, b: unset; "
            "a: double [1x1] {1}, b: char [1x1] 'x'}");
}

TEST_F(VxSubscripts, NumericValuesConvertToTheTargetClass) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* name;
    vxClassID target;
    std::function<Owned()> value;
    const char* expected;
  } cases[] = {
      {"double into int32 rounds", vxINT32_CLASS, [] { return Owned(vxCreateDoubleScalar(2.5)); },
       "int32 [1x1] {3}"},
      {"negative half rounds away from zero", vxINT32_CLASS,
       [] { return Owned(vxCreateDoubleScalar(-2.5)); }, "int32 [1x1] {-3}"},
      {"double into uint8 saturates", vxUINT8_CLASS,
       [] { return Owned(vxCreateDoubleScalar(300)); }, "uint8 [1x1] {255}"},
      {"negative into unsigned is 0", vxUINT32_CLASS,
       [] { return Owned(vxCreateDoubleScalar(-4)); }, "uint32 [1x1] {0}"},
      {"NaN into an integer is 0", vxINT16_CLASS, [&] { return Owned(vxCreateDoubleScalar(nan)); },
       "int16 [1x1] {0}"},
      {"int64 into int8 saturates", vxINT8_CLASS,
       [] { return scalarOf(vxINT64_CLASS, std::int64_t{-1000}); }, "int8 [1x1] {-128}"},
      {"uint64 into int64 saturates", vxINT64_CLASS,
       [] { return scalarOf(vxUINT64_CLASS, ~std::uint64_t{0}); },
       "int64 [1x1] {9223372036854775807}"},
      {"logical into double", vxDOUBLE_CLASS, [] { return Owned(vxCreateLogicalScalar(true)); },
       "double [1x1] {1}"},
      {"uint32 into double", vxDOUBLE_CLASS,
       [] { return scalarOf(vxUINT32_CLASS, std::uint32_t{4000000000u}); },
       "double [1x1] {4000000000}"},
      {"huge double into single is infinite", vxSINGLE_CLASS,
       [] { return Owned(vxCreateDoubleScalar(1e300)); }, "single [1x1] {inf}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Owned a(vxCreateNumericMatrix(1, 1, c.target, vxREAL));
    Owned v = c.value();
    assign(a.get(), 1, v.get());
    EXPECT_EQ(vxDescribe(a.get()), c.expected);
  }
}

TEST_F(VxSubscripts, RefusedAssignmentsLeaveTheTargetUnchanged) {
  const struct {
    const char* name;
    std::function<Owned()> target;
    std::uint64_t k;
    std::function<Owned()> value;
    const char* error;
  } cases[] = {
      {"matrix beyond its elements",
       [] {
         return doubles(2, 2, {1, 2, 3, 4});
       },
       5, [] { return Owned(vxCreateDoubleScalar(1)); }, "ZELKOR:host:cannotGrow"},
      {"3-d array beyond its elements",
       [] {
         const vxSize dims[] = {1, 1, 2};
         return Owned(vxCreateNumericArray(3, dims, vxDOUBLE_CLASS, vxREAL));
       },
       3, [] { return Owned(vxCreateDoubleScalar(1)); }, "ZELKOR:host:cannotGrow"},
      {"value not a scalar", [] { return doubles(1, 1, {1}); }, 1,
       [] {
         return doubles(1, 2, {1, 2});
       },
       "ZELKOR:host:notScalarValue"},
      {"char into double", [] { return doubles(1, 1, {1}); }, 1,
       [] { return Owned(vxCreateString("a")); }, "ZELKOR:host:classMismatch"},
      {"double into logical", [] { return Owned(vxCreateLogicalScalar(false)); }, 1,
       [] { return Owned(vxCreateDoubleScalar(1)); }, "ZELKOR:host:classMismatch"},
      {"double into char", [] { return Owned(vxCreateString("a")); }, 1,
       [] { return Owned(vxCreateDoubleScalar(65)); }, "ZELKOR:host:classMismatch"},
      {"double into cell", [] { return Owned(vxCreateCellMatrix(1, 1)); }, 1,
       [] { return Owned(vxCreateDoubleScalar(1)); }, "ZELKOR:host:classMismatch"},
      {"cell into double", [] { return doubles(1, 1, {1}); }, 1,
       [] { return Owned(vxCreateCellMatrix(1, 1)); }, "ZELKOR:host:classMismatch"},
      {"struct into double", [] { return doubles(1, 1, {1}); }, 2, [] { return structOf({"a"}); },
       "ZELKOR:host:classMismatch"},
      {"struct of other fields",
       [] {
         return structOf({"a", "b"});
       },
       2,
       [] {
         return structOf({"a", "c"});
       },
       "ZELKOR:host:fieldMismatch"},
      {"struct of fewer fields",
       [] {
         return structOf({"a", "b"});
       },
       1, [] { return structOf({"a"}); }, "ZELKOR:host:fieldMismatch"},
      {"into a function handle", [] { return Owned(vxCreateFunctionHandle("f")); }, 1,
       [] { return Owned(vxCreateFunctionHandle("g")); }, "ZELKOR:host:classMismatch"},
      {"null value", [] { return doubles(1, 1, {1}); }, 1, [] { return Owned(); },
       "ZELKOR:host:nullArgument"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Owned target = c.target();
    Owned before(vxDuplicateArray(target.get()));
    Owned value = c.value();
    EXPECT_EQ(hostErrorOf([&] { assign(target.get(), c.k, value.get()); }), c.error);
    EXPECT_TRUE(vxArraysEqual(target.get(), before.get())) << vxDescribe(target.get());
  }
}

TEST_F(VxSubscripts, AssigningAnArrayIntoItself) {
  Owned c(vxCreateCellMatrix(1, 1));
  vxSetCell(c.get(), 0, vxCreateDoubleScalar(1));
  assign(c.get(), 2, c.get());  // c(2) = c(1)'s cell, read before c grows
  EXPECT_EQ(vxDescribe(c.get()), "cell [1x2] {double [1x1] {1}, double [1x1] {1}}");
  Owned a = doubles(1, 1, {4});
  assign(a.get(), 3, a.get());
  EXPECT_EQ(vxDescribe(a.get()), "double [1x3] {4 0 4}");
}

TEST_F(VxSubscripts, ResultsGrownOneCallAtATime) {
  // How callback records collect results: start from one value, then assign at a counter.
  Owned results(vxCreateDoubleScalar(0));
  for (std::uint64_t k = 1; k <= 4; ++k) {
    Owned v(vxCreateDoubleScalar(static_cast<double>(k) / 2));
    assign(results.get(), k, v.get());
  }
  EXPECT_EQ(vxDescribe(results.get()), "double [1x4] {0.5 1 1.5 2}");
}

}  // namespace
