// Struct fields by name, field names, and the required-field check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/struct_fields.hpp"
#include "bridge_test_arrays.hpp"
#include "expect_graph_error.hpp"
#include "host_test.hpp"
#include "vx/vx_host.hpp"

namespace {

class StructFields : public zktest::HostTest {
 protected:
  // A 1-by-2 struct with the fields "id" and "value"; element 0's "id" holds 7, the rest is
  // unset.
  void SetUp() override {
    // The base set-up comes first, before any array is created, and TearDown undoes the two in
    // reverse.
    zktest::HostTest::SetUp();
    const char* names[] = {"id", "value"};
    records_.reset(vxCreateStructMatrix(1, 2, 2, names));
    vxSetField(records_.get(), 0, "id", vxCreateDoubleScalar(7));
  }
  void TearDown() override {
    // Freed by hand because a member would otherwise live until the fixture is destroyed, which is
    // after the base TearDown has run.
    records_.reset();
    zktest::HostTest::TearDown();
  }
  OwnedArray records_;
};

TEST_F(StructFields, GetStructFieldAnswersTheStructsOwnArray) {
  const StructElementCursor first = StructElementCursor::begin(records_.get());
  const vxArray* id = getStructField(first, "id");
  ASSERT_NE(id, nullptr);
  EXPECT_EQ(id, vxGetField(records_.get(), 0, "id"));  // not a copy
  EXPECT_EQ(getStructField(first, std::string("id")), id);
  // Present but never set.
  EXPECT_EQ(getStructField(first, "value"), nullptr);
  // A copied cursor moves on its own: advancing it leaves the first at element 0.
  StructElementCursor second = first;
  ++second;
  EXPECT_EQ(second.index(), 1u);
  EXPECT_EQ(getStructField(second, "id"), nullptr);
}

// A field the struct does not have raises an error, while one that exists but was never set
// answers null. Names are case-sensitive: "ID" does not find "id".
TEST_F(StructFields, MissingFieldRaisesNoSuchStructField) {
  const StructElementCursor first = StructElementCursor::begin(records_.get());
  EXPECT_GRAPH_ERROR(getStructField(first, "props"), "NoSuchStructField", "props");
  EXPECT_GRAPH_ERROR(getStructField(first, std::string("ID")), "NoSuchStructField", "ID");
}

TEST_F(StructFields, CursorWalksTheElementsAndNothingPast) {
  std::vector<vxIndex> seen;
  const auto end = StructElementCursor::end(records_.get());
  for (auto at = StructElementCursor::begin(records_.get()); at != end; ++at) {
    seen.push_back(at.index());
  }
  EXPECT_EQ(seen, (std::vector<vxIndex>{0, 1}));
  EXPECT_EQ(end.index(), 2u);
  // The field name is valid for the struct, so the result past the last element is null and not
  // NoSuchStructField.
  EXPECT_EQ(getStructField(end, "id"), nullptr);  // no element there
  EXPECT_EQ(StructElementCursor::end(nullptr).index(), 0u);
  // For a null array begin equals end, so a loop like the one above runs zero times.
  EXPECT_TRUE(StructElementCursor::begin(nullptr) == StructElementCursor::end(nullptr));
}

TEST_F(StructFields, FieldNamesInFieldOrder) {
  EXPECT_EQ(structFieldNames(records_.get()), (std::vector<std::string>{"id", "value"}));
  // A struct without fields gives an empty list; only an array that is no struct raises
  // InternalNoFields, with its class name.
  OwnedArray none(vxCreateStructMatrix(1, 1, 0, nullptr));
  EXPECT_TRUE(structFieldNames(none.get()).empty());
  OwnedArray number(vxCreateDoubleScalar(1));
  EXPECT_GRAPH_ERROR(structFieldNames(number.get()), "InternalNoFields", "double");
  OwnedArray cell(vxCreateCellMatrix(1, 1));
  EXPECT_GRAPH_ERROR(structFieldNames(cell.get()), "InternalNoFields", "cell");
  EXPECT_GRAPH_ERROR(structFieldNames(nullptr), "InternalNullPtr", "structFieldNames", "a");
}

TEST_F(StructFields, RequiredFieldsReportTheFirstMissingNameInTheirOrder) {
  const char* fields[] = {"props", "directed"};
  OwnedArray graph(vxCreateStructMatrix(1, 1, 2, fields));
  // A callable tied to one struct: it answers true for a field that exists and raises an error
  // naming the context and the field otherwise.
  const RequiredFieldCheck check(graph.get(), "graph");
  EXPECT_TRUE(check("props"));
  EXPECT_TRUE(check(std::string("directed")));
  // Both vdata and edata are missing, and only the first in this list is reported. The reversed
  // list below reports edata for the same struct, so the order comes from the list and not from
  // the struct's fields.
  const std::vector<const char*> required = {"props", "vdata", "edata", "directed"};
  EXPECT_GRAPH_ERROR(checkRequiredFields(required.begin(), required.end(), check),
                     "InitDataMissingField", "graph", "vdata");
  const std::vector<std::string> reversed = {"directed", "edata", "vdata", "props"};
  EXPECT_GRAPH_ERROR(checkRequiredFields(reversed, check), "InitDataMissingField", "graph",
                     "edata");
  const std::vector<std::string> present = {"directed", "props"};
  EXPECT_NO_THROW(checkRequiredFields(present, check));
  // The context is the check's own copy.
  std::string context = "vertex";
  const RequiredFieldCheck vertexCheck(graph.get(), context);
  context = "changed";
  // The error still says "vertex" although the caller's string now reads "changed".
  EXPECT_GRAPH_ERROR(vertexCheck("id"), "InitDataMissingField", "vertex", "id");
}

}  // namespace
