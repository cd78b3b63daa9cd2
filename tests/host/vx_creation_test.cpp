// Creation functions: class, class name, shape, numeric flag, element size and initial
// contents of what each one answers, and the arguments they refuse.
#include <functional>

#include "host_test.hpp"
#include "vx_test_helpers.hpp"

namespace {

using vxtest::dimsOf;
using vxtest::hostErrorOf;
using vxtest::Owned;

// Runs the creation functions from tables and compares what each call answers with the expected
// class, shape, flags and contents. Bad input falls into two groups: arguments that make no sense
// raise a host error with an identifier, while sizes that cannot be allocated answer null. Further
// tests cover class names, shape predicates and the treatment of null arrays. Arrays that are
// created successfully go into an Owned holder, so they are released even when a check ends a test
// early.
class VxCreation : public zktest::HostTest {};

// One row of the creation table. The call is stored as a function so that it runs inside the loop,
// under the trace that names the row.
struct CreationCase {
  const char* name;
  std::function<vxArray*()> create;
  vxClassID classId;
  const char* className;
  // The shape after the host has normalized it, not the one passed in. It has at least two
  // entries, and the loop relies on there being a first one.
  std::vector<vxSize> dims;
  // False for logical and char as well as for containers and handles, although the first two store
  // plain elements.
  bool numeric;
  // Zero for cells, structs and function handles; the loop uses that to expect no data pointer
  // from them.
  vxSize elementSize;
};

const char* kFields[] = {"a", "b"};

TEST_F(VxCreation, EveryFunctionAnswersItsClassAndShape) {
  // Passed with count 4, this becomes 2 by 3 because trailing ones are dropped.
  const vxSize dims4[] = {2, 3, 1, 1};
  // The 1 in the middle has a real dimension after it, so all three entries are kept.
  const vxSize dims3[] = {2, 1, 4};
  // A single dimension of 5 is completed to a column, 5 by 1.
  const vxSize dims1[] = {5};
  const CreationCase cases[] = {
      {"double matrix",
       [] { return vxCreateDoubleMatrix(2, 3, vxREAL); },
       vxDOUBLE_CLASS,
       "double",
       {2, 3},
       true,
       8},
      {"double scalar",
       [] { return vxCreateDoubleScalar(2.5); },
       vxDOUBLE_CLASS,
       "double",
       {1, 1},
       true,
       8},
      {"logical scalar",
       [] { return vxCreateLogicalScalar(true); },
       vxLOGICAL_CLASS,
       "logical",
       {1, 1},
       false,
       1},
      {"logical matrix",
       [] { return vxCreateNumericMatrix(3, 1, vxLOGICAL_CLASS, vxREAL); },
       vxLOGICAL_CLASS,
       "logical",
       {3, 1},
       false,
       1},
      {"char matrix",
       [] { return vxCreateNumericMatrix(2, 2, vxCHAR_CLASS, vxREAL); },
       vxCHAR_CLASS,
       "char",
       {2, 2},
       false,
       1},
      {"string", [] { return vxCreateString("abc"); }, vxCHAR_CLASS, "char", {1, 3}, false, 1},
      {"empty string", [] { return vxCreateString(""); }, vxCHAR_CLASS, "char", {1, 0}, false, 1},
      {"single",
       [] { return vxCreateNumericMatrix(1, 2, vxSINGLE_CLASS, vxREAL); },
       vxSINGLE_CLASS,
       "single",
       {1, 2},
       true,
       4},
      {"int8",
       [] { return vxCreateNumericMatrix(1, 1, vxINT8_CLASS, vxREAL); },
       vxINT8_CLASS,
       "int8",
       {1, 1},
       true,
       1},
      {"uint8",
       [] { return vxCreateNumericMatrix(1, 1, vxUINT8_CLASS, vxREAL); },
       vxUINT8_CLASS,
       "uint8",
       {1, 1},
       true,
       1},
      {"int16",
       [] { return vxCreateNumericMatrix(1, 1, vxINT16_CLASS, vxREAL); },
       vxINT16_CLASS,
       "int16",
       {1, 1},
       true,
       2},
      {"uint16",
       [] { return vxCreateNumericMatrix(1, 1, vxUINT16_CLASS, vxREAL); },
       vxUINT16_CLASS,
       "uint16",
       {1, 1},
       true,
       2},
      {"int32",
       [] { return vxCreateNumericMatrix(1, 1, vxINT32_CLASS, vxREAL); },
       vxINT32_CLASS,
       "int32",
       {1, 1},
       true,
       4},
      {"uint32",
       [] { return vxCreateNumericMatrix(4, 2, vxUINT32_CLASS, vxREAL); },
       vxUINT32_CLASS,
       "uint32",
       {4, 2},
       true,
       4},
      {"int64",
       [] { return vxCreateNumericMatrix(1, 1, vxINT64_CLASS, vxREAL); },
       vxINT64_CLASS,
       "int64",
       {1, 1},
       true,
       8},
      {"uint64",
       [] { return vxCreateNumericMatrix(1, 1, vxUINT64_CLASS, vxREAL); },
       vxUINT64_CLASS,
       "uint64",
       {1, 1},
       true,
       8},
      {"numeric array, trailing singletons dropped",
       [&] { return vxCreateNumericArray(4, dims4, vxUINT32_CLASS, vxREAL); },
       vxUINT32_CLASS,
       "uint32",
       {2, 3},
       true,
       4},
      {"numeric array, inner singleton kept",
       [&] { return vxCreateNumericArray(3, dims3, vxINT16_CLASS, vxREAL); },
       vxINT16_CLASS,
       "int16",
       {2, 1, 4},
       true,
       2},
      {"numeric array of one dimension is a column",
       [&] { return vxCreateNumericArray(1, dims1, vxDOUBLE_CLASS, vxREAL); },
       vxDOUBLE_CLASS,
       "double",
       {5, 1},
       true,
       8},
      {"numeric array of no dimensions is a scalar",
       [] { return vxCreateNumericArray(0, nullptr, vxDOUBLE_CLASS, vxREAL); },
       vxDOUBLE_CLASS,
       "double",
       {1, 1},
       true,
       8},
      {"cell matrix",
       [] { return vxCreateCellMatrix(2, 0); },
       vxCELL_CLASS,
       "cell",
       {2, 0},
       false,
       0},
      {"cell array",
       [&] { return vxCreateCellArray(3, dims3); },
       vxCELL_CLASS,
       "cell",
       {2, 1, 4},
       false,
       0},
      {"struct array",
       [&] { return vxCreateStructArray(4, dims4, 2, kFields); },
       vxSTRUCT_CLASS,
       "struct",
       {2, 3},
       false,
       0},
      {"struct matrix",
       [] { return vxCreateStructMatrix(1, 1, 0, nullptr); },
       vxSTRUCT_CLASS,
       "struct",
       {1, 1},
       false,
       0},
      {"function handle",
       [] { return vxCreateFunctionHandle("feval"); },
       vxFUNCTION_CLASS,
       "function_handle",
       {1, 1},
       false,
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Owned a(c.create());
    // The queries below raise an error on a null array, so a failed creation has to end the test
    // here.
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(vxGetClassID(a.get()), c.classId);
    EXPECT_TRUE(vxIsClass(a.get(), c.classId));
    EXPECT_STREQ(vxGetClassName(a.get()), c.className);
    EXPECT_EQ(dimsOf(a.get()), c.dims);
    EXPECT_EQ(vxIsNumeric(a.get()), c.numeric);
    EXPECT_EQ(vxGetElementSize(a.get()), c.elementSize);
    EXPECT_FALSE(vxIsInternalForm(a.get()));
    // The host folds the dimensions after the first into the column count. For {2, 1, 4} this
    // gives 1 * 4 = 4 columns and 2 * 4 = 8 elements; for the 2 by 0 cell both products are 0.
    vxSize columns = 1;
    for (std::size_t i = 1; i < c.dims.size(); ++i) columns *= c.dims[i];
    const vxSize n = c.dims[0] * columns;
    EXPECT_EQ(vxGetNumberOfElements(a.get()), n);
    EXPECT_EQ(vxGetM(a.get()), c.dims[0]);
    EXPECT_EQ(vxGetN(a.get()), columns);
    // Plain classes expose zero-filled elements (except where the function sets them);
    // containers expose no plain data.
    if (c.elementSize && n) {
      EXPECT_NE(vxGetData(a.get()), nullptr);
    } else {
      // This branch also covers the empty string: its element size is 1, but with no elements
      // there is no data pointer. Callers must therefore check the element count before they
      // dereference.
      EXPECT_EQ(vxGetData(a.get()), nullptr);
    }
  }
}

TEST_F(VxCreation, PlainElementsStartAtZeroAndScalarsHoldTheirValue) {
  Owned m(vxCreateNumericMatrix(3, 2, vxINT32_CLASS, vxREAL));
  // Three rows by two columns give the six zeros expected here, so callers need not clear a new
  // numeric matrix themselves.
  EXPECT_EQ(vxtest::elementsOf<std::int32_t>(m.get()), std::vector<std::int32_t>(6, 0));
  Owned d(vxCreateDoubleScalar(-4.25));
  EXPECT_EQ(*static_cast<double*>(vxGetData(d.get())), -4.25);
  Owned t(vxCreateLogicalScalar(true));
  Owned f(vxCreateLogicalScalar(false));
  EXPECT_TRUE(vxIsLogicalScalarTrue(t.get()));
  EXPECT_FALSE(vxIsLogicalScalarTrue(f.get()));
  // A false value is still a logical scalar; only the query for true depends on the value. The
  // double scalar below fails on its class.
  EXPECT_TRUE(vxIsLogicalScalar(f.get()));
  EXPECT_FALSE(vxIsLogicalScalar(d.get()));
  Owned h(vxCreateFunctionHandle("zelkor.internal.container.graph.util.isUserDataEqual"));
  EXPECT_STREQ(vxGetFunctionName(h.get()), "zelkor.internal.container.graph.util.isUserDataEqual");
  // Asking a non-handle for its function name answers null and raises no error.
  EXPECT_EQ(vxGetFunctionName(d.get()), nullptr);
}

TEST_F(VxCreation, StructsKeepTheirFieldNamesWithEveryFieldUnset) {
  Owned s(vxCreateStructMatrix(1, 2, 2, kFields));
  EXPECT_EQ(s->get_number_of_struct_fields(), 2);
  EXPECT_STREQ(s->get_struct_field_name_by_number(0), "a");
  EXPECT_STREQ(s->get_struct_field_name_by_number(1), "b");
  // Visits the 2 * 2 = 4 slots of two elements with two fields. An unset field reads as null, so a
  // reader must not take a known field name as proof of a value.
  for (vxIndex e = 0; e < 2; ++e) {
    for (int f = 0; f < 2; ++f) EXPECT_EQ(s->get_struct_field_by_number(e, f), nullptr);
  }
}

TEST_F(VxCreation, RefusedArguments) {
  const char* dup[] = {"a", "a"};
  const char* withNull[] = {"a", nullptr};
  const char* withEmpty[] = {""};
  // Null pointers are refused only where something has to be read from them: no dimensions with
  // count 2 is an error here, whereas count 0 made a scalar above. In the same way a null name
  // list fails for one field but is accepted for none. A negative field count is reported as a bad
  // field name even though the list is null too.
  const struct {
    const char* name;
    std::function<void()> call;
    const char* error;
  } cases[] = {
      {"complex", [] { vxCreateDoubleMatrix(1, 1, vxCOMPLEX); }, "ZELKOR:host:complexNotSupported"},
      {"numeric of class cell", [] { vxCreateNumericMatrix(1, 1, vxCELL_CLASS, vxREAL); },
       "ZELKOR:host:badClass"},
      {"numeric of class object", [] { vxCreateNumericMatrix(1, 1, vxOBJECT_CLASS, vxREAL); },
       "ZELKOR:host:badClass"},
      {"numeric of an unknown class",
       [] { vxCreateNumericMatrix(1, 1, static_cast<vxClassID>(42), vxREAL); },
       "ZELKOR:host:badClass"},
      {"no dimensions", [] { vxCreateNumericArray(2, nullptr, vxDOUBLE_CLASS, vxREAL); },
       "ZELKOR:host:nullArgument"},
      {"null text", [] { vxCreateString(nullptr); }, "ZELKOR:host:nullArgument"},
      {"duplicate field", [&] { vxCreateStructMatrix(1, 1, 2, dup); }, "ZELKOR:host:badFieldName"},
      {"null field", [&] { vxCreateStructMatrix(1, 1, 2, withNull); }, "ZELKOR:host:badFieldName"},
      {"empty field", [&] { vxCreateStructMatrix(1, 1, 1, withEmpty); },
       "ZELKOR:host:badFieldName"},
      {"negative field count", [] { vxCreateStructMatrix(1, 1, -1, nullptr); },
       "ZELKOR:host:badFieldName"},
      {"field names missing", [] { vxCreateStructMatrix(1, 1, 1, nullptr); },
       "ZELKOR:host:nullArgument"},
      {"function handle without name", [] { vxCreateFunctionHandle(nullptr); },
       "ZELKOR:host:nullArgument"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Compares the whole identifier, so a call refused for the wrong reason fails as well.
    EXPECT_EQ(hostErrorOf(c.call), c.error);
  }
}

TEST_F(VxCreation, SizesThatCannotExistAnswerNull) {
  // With 2^40 rows and columns the element count would be 2^80, more than 64 bits hold. With 1024
  // columns the count is 2^50 and the size 2^53 bytes, which can be computed but not allocated.
  // Both ways must end in null, so callers have to test the result.
  const vxSize huge = vxSize(1) << 40;
  EXPECT_EQ(vxCreateDoubleMatrix(huge, huge, vxREAL), nullptr);  // count overflows
  EXPECT_EQ(vxCreateDoubleMatrix(huge, 1024, vxREAL), nullptr);  // bytes beyond any memory
  // Containers follow the same rule, although they report an element size of 0.
  EXPECT_EQ(vxCreateCellMatrix(huge, huge), nullptr);
  const char* f[] = {"a"};
  EXPECT_EQ(vxCreateStructMatrix(huge, huge, 1, f), nullptr);
}

TEST_F(VxCreation, ClassIdNames) {
  // The ids are plain integers so that values outside the enumeration can be tried. Not only the
  // ends, such as -1 and 19, are unknown: 5 and 16 are gaps inside the range and must not shift
  // the names after them.
  const struct {
    int id;
    const char* name;
  } cases[] = {
      {0, "unknown"}, {1, "cell"},     {2, "struct"},           {3, "logical"}, {4, "char"},
      {5, "unknown"}, {6, "double"},   {7, "single"},           {8, "int8"},    {9, "uint8"},
      {10, "int16"},  {11, "uint16"},  {12, "int32"},           {13, "uint32"}, {14, "int64"},
      {15, "uint64"}, {16, "unknown"}, {17, "function_handle"}, {18, "object"}, {19, "unknown"},
      {-1, "unknown"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_STREQ(vxArrayClassIDName(static_cast<vxClassID>(c.id)), c.name);
  }
}

TEST_F(VxCreation, ShapePredicates) {
  // Scalar means exactly one by one, and one zero dimension is enough for empty. So 1 by 0 is
  // empty and not scalar, while 2 by 3 is neither.
  const struct {
    vxSize rows, cols;
    bool scalar, empty;
  } cases[] = {{1, 1, true, false},
               {0, 0, false, true},
               {1, 0, false, true},
               {0, 3, false, true},
               {2, 3, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.rows) + "x" + std::to_string(c.cols));
    Owned a(vxCreateCellMatrix(c.rows, c.cols));
    EXPECT_EQ(vxIsScalar(a.get()), c.scalar);
    EXPECT_EQ(vxIsEmpty(a.get()), c.empty);
    // The column count survives in an empty array: 0 by 3 still answers 3.
    EXPECT_EQ(vxGetN(a.get()), c.cols);
  }
  const vxSize dims[] = {2, 3, 4};
  Owned nd(vxCreateNumericArray(3, dims, vxDOUBLE_CLASS, vxREAL));
  // For 2 by 3 by 4 the columns are 3 * 4 = 12, and with the two rows that makes 24 elements.
  EXPECT_EQ(vxGetN(nd.get()), 12u);  // every dimension after the first
  EXPECT_EQ(vxGetNumberOfElements(nd.get()), 24u);
}

TEST_F(VxCreation, NullArraysAreRefusedByQueriesAndIgnoredByDestroy) {
  EXPECT_EQ(hostErrorOf([] { vxGetNumberOfElements(nullptr); }), "ZELKOR:host:nullArray");
  EXPECT_EQ(hostErrorOf([] { vxGetClassName(nullptr); }), "ZELKOR:host:nullArray");
  // The copy functions pass null through, so an unset cell or field can be copied without a check
  // beforehand, unlike the queries above, which raise an error.
  EXPECT_EQ(vxDuplicateArray(nullptr), nullptr);
  EXPECT_EQ(vxCreateSharedDataCopy(nullptr), nullptr);
  EXPECT_EQ(matrix::detail::deep_copy(nullptr), nullptr);
  EXPECT_EQ(matrix::detail::shared_copy(nullptr), nullptr);
  vxDestroyArray(nullptr);
}

}  // namespace
