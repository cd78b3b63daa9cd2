// The library's struct readers on objects of a script-defined value class, which the host reads
// as structs of their properties: field names, fields by name, the required-field check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/struct_fields.hpp"
#include "expect_graph_error.hpp"
#include "host_test.hpp"
#include "vx/vx_host.hpp"
#include "zkhost/values.hpp"

namespace {

using zkhost::Array;

class ValueObjectFields : public zktest::HostTest {
 protected:
  // A saved graph's shape as a value class: the library's loader reads it as it reads the struct.
  static DYNClass* savedGraph() {
    // The order of these names matters: valueObject takes its values by position, so the first
    // value becomes props and the last becomes directed.
    return zkhost::valueClass("zelkor.test.lib.SavedGraph",
                              {"props", "vdata", "edata", "directed"});
  }
};

TEST_F(ValueObjectFields, TheReadersSeeThePropertiesAsFields) {
  Array data = zkhost::doubleRow({1, 2});
  Array saved =
      zkhost::valueObject(savedGraph(), {data, nullptr, nullptr, zkhost::logicalScalar(true)});
  EXPECT_EQ(structFieldNames(saved.get()),
            (std::vector<std::string>{"props", "vdata", "edata", "directed"}));
  const StructElementCursor first = StructElementCursor::begin(saved.get());
  const vxArray* props = getStructField(first, "props");
  ASSERT_NE(props, nullptr);
  EXPECT_TRUE(vxArraysEqual(props, data.get()));
  // Compares addresses, not contents. A reader that handed back a copy would pass the check above
  // and fail here.
  EXPECT_EQ(props, saved->get_struct_field_by_number(0, 0)) << "the object's own array";
  // A known property without a value reads as null, while a name the class lacks raises
  // NoSuchStructField.
  EXPECT_EQ(getStructField(first, "vdata"), nullptr);
  EXPECT_GRAPH_ERROR(getStructField(first, "id"), "NoSuchStructField", "id");

  // "graph" is the name the error carries as its first argument.
  const RequiredFieldCheck check(saved.get(), "graph");
  // vdata and edata are null in this object and the check still passes, so required means that the
  // field exists, not that it holds a value.
  const std::vector<const char*> required = {"props", "vdata", "edata", "directed"};
  EXPECT_NO_THROW(checkRequiredFields(required.begin(), required.end(), check));
  // props exists, so the error has to name the second entry.
  const std::vector<const char*> more = {"props", "vertices"};
  EXPECT_GRAPH_ERROR(checkRequiredFields(more.begin(), more.end(), check), "InitDataMissingField",
                     "graph", "vertices");
}

TEST_F(ValueObjectFields, TheCursorWalksEveryObjectOfARow) {
  DYNClass* callback =
      zkhost::valueClass("zelkor.test.lib.Callback", {"event", "state", "callback"});
  Array specs = zkhost::valueObjectRow(
      callback, {{zkhost::string("DiscoverVertex"), nullptr, zkhost::functionHandle("f")},
                 {zkhost::string("FinishVertex"), zkhost::doubleScalar(0), nullptr}});
  std::vector<std::string> events;
  const auto end = StructElementCursor::end(specs.get());
  for (auto at = StructElementCursor::begin(specs.get()); at != end; ++at) {
    events.push_back(zkhost::toString(getStructField(at, "event")));
  }
  EXPECT_EQ(events, (std::vector<std::string>{"DiscoverVertex", "FinishVertex"}));
  // A cursor can also start at an index. The object at index 0 has a function handle in callback,
  // so reading the wrong object would not give null.
  EXPECT_EQ(getStructField(StructElementCursor(specs.get(), 1), "callback"), nullptr);
}

}  // namespace
