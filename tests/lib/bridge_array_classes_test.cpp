// The element-type table against the host's own arrays, and the class predicates.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bridge/array_classes.hpp"
#include "bridge_test_arrays.hpp"
#include "host_test.hpp"
#include "vx/vx_host.hpp"

namespace {

using zktest::arrayOfDims;
using zktest::emptyOf;

// Holds the element-type table to what the host reports for real arrays, then checks the
// predicates that classify an array. The table is reached in three ways that have to agree: by
// iterating its rows, by looking up a class ID at run time, and through the compile-time trait.
// Numeric dispatch turns a run-time class ID into a C++ type and is checked against the same
// trait. The predicate tests run a set of sample arrays through a matrix of expected answers and
// add null arrays and unusual shapes.
class ElementTypeTable : public zktest::HostTest {};

TEST_F(ElementTypeTable, EveryRowMatchesTheHostsArraysOfItsClass) {
  for (const vxElementTypeRow& row : vxElementTypeTable) {
    SCOPED_TRACE(row.typeName);
    OwnedArray a = emptyOf(row.classId, 1, 1);
    ASSERT_TRUE(a);
    EXPECT_EQ(vxGetClassID(a.get()), row.classId);
    EXPECT_EQ(vxGetElementSize(a.get()), row.size);
    EXPECT_EQ(vxIsNumeric(a.get()), row.numeric);
    // Compares addresses: the lookup has to answer the row inside the table, not a copy. Two rows
    // with the same class would fail here too, since a lookup by class can answer just one of
    // them.
    EXPECT_EQ(vxElementTypeOf(row.classId), &row);
  }
}

TEST_F(ElementTypeTable, HoldsTheIteratorTypeNamesAndClassNames) {
  struct Expected {
    vxClassID classId;
    const char* typeName;
    const char* className;
  };
  const Expected expected[] = {
      {vxDOUBLE_CLASS, "double", "double"}, {vxSINGLE_CLASS, "float", "float"},
      {vxINT8_CLASS, "int8_t", "int8"},     {vxUINT8_CLASS, "uint8_t", "uint8"},
      {vxINT16_CLASS, "int16_t", "int16"},  {vxUINT16_CLASS, "uint16_t", "uint16"},
      {vxINT32_CLASS, "int32_t", "int32"},  {vxUINT32_CLASS, "uint32_t", "uint32"},
      {vxINT64_CLASS, "int64_t", "int64"},  {vxUINT64_CLASS, "uint64_t", "uint64"},
      {vxLOGICAL_CLASS, "bool", "logical"},
  };
  // The equal sizes rule out additional rows. The loop below then finds a row for each of the
  // eleven distinct classes, so together they fix the full content of the table.
  ASSERT_EQ(std::size(vxElementTypeTable), std::size(expected));
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.typeName);
    const vxElementTypeRow* row = vxElementTypeOf(e.classId);
    ASSERT_NE(row, nullptr);
    EXPECT_STREQ(row->typeName, e.typeName);
    EXPECT_STREQ(row->className, e.className);
  }
  // The compile-time trait is keyed by C++ type, not by class ID, and must give the same class
  // name as the uint32 row.
  EXPECT_STREQ(vxElementType<std::uint32_t>::className, "uint32");
}

TEST_F(ElementTypeTable, ClassesWithoutPlainElementsHaveNoRow) {
  // Char arrays are among the refused classes, so code that looks up a row must handle nullptr for
  // text as well as for containers.
  for (vxClassID id : {vxCELL_CLASS, vxSTRUCT_CLASS, vxCHAR_CLASS, vxOBJECT_CLASS, vxFUNCTION_CLASS,
                       vxUNKNOWN_CLASS}) {
    EXPECT_EQ(vxElementTypeOf(id), nullptr) << id;
  }
}

TEST_F(ElementTypeTable, NumericDispatchReachesExactlyTheTenNumericClasses) {
  std::vector<vxClassID> reached;
  // Tries raw IDs in ascending order, including ones that are not numeric, so that the fallback is
  // exercised as well. The IDs reached are collected in that order, which is why the expected list
  // below must be in ascending ID order too.
  for (int id = 0; id <= 18; ++id) {
    const auto classId = static_cast<vxClassID>(id);
    // The first callable receives a tag whose nested type is the element type; the second answers
    // for classes that are not numeric. Both return bool to match the template argument.
    const bool numeric = vxDispatchNumericType<bool>(
        classId,
        [&](auto tag) {
          // Maps the dispatched type back to its class ID, so a branch wired to the wrong type
          // fails even though it was reached.
          EXPECT_EQ(vxElementType<typename decltype(tag)::type>::classId, classId);
          return true;
        },
        [] { return false; });
    if (numeric) reached.push_back(classId);
  }
  const std::vector<vxClassID> numericClasses = {
      vxDOUBLE_CLASS, vxSINGLE_CLASS, vxINT8_CLASS,   vxUINT8_CLASS, vxINT16_CLASS,
      vxUINT16_CLASS, vxINT32_CLASS,  vxUINT32_CLASS, vxINT64_CLASS, vxUINT64_CLASS};
  EXPECT_EQ(reached, numericClasses);
}

class ClassPredicates : public zktest::HostTest {};

TEST_F(ClassPredicates, AnswerByClass) {
  struct Case {
    const char* name;
    OwnedArray array;
  };
  const char* fields[] = {"a"};
  // Paired with answers by position, so a new case needs its row at the same place there. The
  // uint64 array is 0-by-0 to show that the class answers do not depend on having elements.
  Case cases[] = {
      {"cell", OwnedArray(vxCreateCellMatrix(1, 1))},
      {"struct", OwnedArray(vxCreateStructMatrix(1, 1, 1, fields))},
      {"logical", emptyOf(vxLOGICAL_CLASS, 1, 1)},
      {"char", OwnedArray(vxCreateString("ab"))},
      {"double", emptyOf(vxDOUBLE_CLASS, 1, 1)},
      {"single", emptyOf(vxSINGLE_CLASS, 1, 1)},
      {"int8", emptyOf(vxINT8_CLASS, 1, 1)},
      {"int32", emptyOf(vxINT32_CLASS, 1, 1)},
      {"uint32", emptyOf(vxUINT32_CLASS, 1, 1)},
      {"uint64", emptyOf(vxUINT64_CLASS, 0, 0)},
      {"function", OwnedArray(vxCreateFunctionHandle("feval"))},
  };
  struct Answers {
    bool cell, logical, chr, dbl, i32, u32, u64, structOrObject, numeric, integer;
  };
  // Columns follow the field order of Answers. The int32 row, for example, sets i32, numeric and
  // integer. Single sets numeric alone and int8 sets numeric and integer, because neither has a
  // column of its own; logical does not count as numeric.
  const Answers answers[] = {
      {true, false, false, false, false, false, false, false, false, false},
      {false, false, false, false, false, false, false, true, false, false},
      {false, true, false, false, false, false, false, false, false, false},
      {false, false, true, false, false, false, false, false, false, false},
      {false, false, false, true, false, false, false, false, true, false},
      {false, false, false, false, false, false, false, false, true, false},
      {false, false, false, false, false, false, false, false, true, true},
      {false, false, false, false, true, false, false, false, true, true},
      {false, false, false, false, false, true, false, false, true, true},
      {false, false, false, false, false, false, true, false, true, true},
      {false, false, false, false, false, false, false, false, false, false},
  };
  // Catches a case added without its answers at compile time; it cannot notice rows in a different
  // order.
  static_assert(std::size(cases) == std::size(answers));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    const vxArray* a = cases[i].array.get();
    // Stops before the predicates, because they answer false for null and a failed creation would
    // otherwise look like wrong answers.
    ASSERT_NE(a, nullptr);
    const Answers& want = answers[i];
    EXPECT_EQ(vxIsClass<vxCELL_CLASS>(a), want.cell);
    EXPECT_EQ(vxIsClass<vxLOGICAL_CLASS>(a), want.logical);
    EXPECT_EQ(vxIsClass<vxCHAR_CLASS>(a), want.chr);
    EXPECT_EQ(vxIsClass<vxDOUBLE_CLASS>(a), want.dbl);
    EXPECT_EQ(vxIsClass<vxINT32_CLASS>(a), want.i32);
    EXPECT_EQ(vxIsClass<vxUINT32_CLASS>(a), want.u32);
    EXPECT_EQ(vxIsClass<vxUINT64_CLASS>(a), want.u64);
    EXPECT_EQ(vxIsStructOrObject(a), want.structOrObject);
    EXPECT_EQ(vxIsNumericFlag(a), want.numeric);
    EXPECT_EQ(isIntegerClass(a), want.integer);
    EXPECT_EQ(vxClassIdOf(a), vxGetClassID(a));
  }
}

// The predicates accept a null array and answer false, so callers may ask before checking the
// pointer.
TEST_F(ClassPredicates, NoArrayIsNoClass) {
  EXPECT_FALSE(vxIsClass<vxDOUBLE_CLASS>(nullptr));
  EXPECT_FALSE(vxIsStructOrObject(nullptr));
  EXPECT_FALSE(vxIsNumericFlag(nullptr));
  EXPECT_FALSE(isIntegerClass(nullptr));
  EXPECT_FALSE(isVector(nullptr));
}

TEST_F(ClassPredicates, IsVectorAllowsAtMostOneDimensionOtherThanOne) {
  struct Case {
    std::vector<vxSize> dims;
    bool vector;
  };
  // Counts the dimensions that differ from 1 and allows one at most. {1, 0} has one, the zero, and
  // is a vector although it is empty; {0, 0} has two and is not. {1, 1, 5} passes with one, while
  // {2, 1, 3} fails with two.
  const Case cases[] = {
      {{1, 1}, true},    {{1, 5}, true},     {{5, 1}, true},    {{1, 0}, true},
      {{0, 1}, true},    {{0, 0}, false},    {{2, 3}, false},   {{1, 1, 5}, true},
      {{1, 3, 1}, true}, {{2, 1, 3}, false}, {{1, 1, 1}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.dims));
    OwnedArray a = arrayOfDims(vxDOUBLE_CLASS, c.dims);
    EXPECT_EQ(isVector(a.get()), c.vector);
  }
}

TEST_F(ClassPredicates, ClassNameStringIsTheHostsName) {
  EXPECT_EQ(vxClassNameString(vxUINT32_CLASS), "uint32");
  EXPECT_EQ(vxClassNameString(vxDOUBLE_CLASS), "double");
  // Cell has no row in the element-type table, so its name cannot come from there; the expected
  // value is asked of the host.
  EXPECT_EQ(vxClassNameString(vxCELL_CLASS), vxArrayClassIDName(vxCELL_CLASS));
}

}  // namespace
