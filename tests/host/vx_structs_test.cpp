// Struct field numbers, names and members.
#include <functional>

#include "host_test.hpp"
#include "vx_test_helpers.hpp"

namespace {

using vxtest::hostErrorOf;
using vxtest::Owned;
using vxtest::structOf;

class VxStructs : public zktest::HostTest {};

TEST_F(VxStructs, FieldNumbersAndNames) {
  Owned s = structOf({"props", "vdata", "edata", "directed"});
  const struct {
    const char* name;
    int number;
  } cases[] = {{"props", 0},  {"vdata", 1},    {"edata", 2}, {"directed", 3},
               {"Props", -1}, {"missing", -1}, {"", -1},     {nullptr, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name ? c.name : "null");
    EXPECT_EQ(vxGetFieldNumber(s.get(), c.name), c.number);
    if (c.number >= 0) {
      EXPECT_STREQ(s->get_struct_field_name_by_number(c.number), c.name);
    }
  }
  EXPECT_EQ(s->get_struct_field_name_by_number(4), nullptr);
  EXPECT_EQ(s->get_struct_field_name_by_number(-1), nullptr);
  Owned d(vxCreateDoubleScalar(1));
  EXPECT_EQ(vxGetFieldNumber(d.get(), "props"), -1);
  EXPECT_EQ(d->get_number_of_struct_fields(), 0);
  EXPECT_EQ(d->get_struct_field_name_by_number(0), nullptr);
}

TEST_F(VxStructs, FieldByNumberAnswersTheStoredArray) {
  Owned s = structOf({"a", "b"}, 2, 1);
  vxArray* v = vxCreateDoubleScalar(3);
  vxSetFieldByNumber(s.get(), 1, 1, v);
  EXPECT_EQ(s->get_struct_field_by_number(1, 1), v);
  EXPECT_EQ(vxGetField(s.get(), 1, "b"), v);
  EXPECT_EQ(s->get_struct_field_by_number(0, 1), nullptr);
  EXPECT_EQ(s->get_struct_field_by_number(1, 0), nullptr);
  const struct {
    const char* name;
    std::function<void()> call;
    const char* error;
  } errors[] = {
      {"element past the end", [&] { s->get_struct_field_by_number(2, 0); },
       "ZELKOR:host:indexOutOfBounds"},
      {"field past the end", [&] { s->get_struct_field_by_number(0, 2); },
       "ZELKOR:host:badFieldNumber"},
      {"unknown field by name", [&] { vxGetField(s.get(), 0, "c"); }, "ZELKOR:host:noSuchField"},
      {"not a struct",
       [] {
         Owned c(vxCreateCellMatrix(1, 1));
         c->get_struct_field_by_number(0, 0);
       },
       "ZELKOR:host:wrongClass"},
  };
  for (const auto& c : errors) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(hostErrorOf(c.call), c.error);
  }
}

TEST_F(VxStructs, AddFieldKeepsTheOtherMembers) {
  Owned s = structOf({"a"}, 1, 3);
  for (vxIndex e = 0; e < 3; ++e) {
    vxSetField(s.get(), e, "a", vxCreateDoubleScalar(static_cast<double>(e)));
  }
  EXPECT_EQ(vxAddField(s.get(), "b"), 1);
  EXPECT_EQ(vxAddField(s.get(), "a"), 0);  // an existing name answers its number
  EXPECT_EQ(s->get_number_of_struct_fields(), 2);
  for (vxIndex e = 0; e < 3; ++e) {
    EXPECT_EQ(*static_cast<double*>(vxGetData(vxGetField(s.get(), e, "a"))), e);
    EXPECT_EQ(vxGetField(s.get(), e, "b"), nullptr);
  }
  vxSetField(s.get(), 2, "b", vxCreateString("z"));
  EXPECT_EQ(vxDescribe(s.get()),
            "struct [1x3] {a: double [1x1] {0}, b: unset; a: double [1x1] {1}, b: unset; "
            "a: double [1x1] {2}, b: char [1x1] 'z'}");
  EXPECT_EQ(hostErrorOf([&] { vxAddField(s.get(), ""); }), "ZELKOR:host:badFieldName");
  Owned c(vxCreateCellMatrix(1, 1));
  EXPECT_EQ(hostErrorOf([&] { vxAddField(c.get(), "a"); }), "ZELKOR:host:wrongClass");
}

TEST_F(VxStructs, EmptyStructArraysHaveFieldsButNoElements) {
  Owned s = structOf({"a"}, 1, 0);
  EXPECT_EQ(s->get_number_of_struct_fields(), 1);
  EXPECT_EQ(hostErrorOf([&] { vxSetField(s.get(), 0, "a", vxCreateDoubleScalar(1)); }),
            "ZELKOR:host:indexOutOfBounds");
}

}  // namespace
