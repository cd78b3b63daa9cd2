// Objects of script-defined value classes: defined and made through the host-side API, read by
// the array library as structs whose fields are the properties, and still object arrays.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cx/except.hpp"
#include "host_error_of.hpp"
#include "vx/vx_host.hpp"
#include "zdyn/zdyn_host.hpp"
#include "zdyn_fixtures.hpp"
#include "zkhost/values.hpp"

namespace {

using namespace zkhost;
using zktest::hostErrorOf;

constexpr const char* kPoint = "zelkor.test.values.Point";

class ValueObjects : public zdyntest::ZdynTest {
 protected:
  static DYNClass* point() { return valueClass(kPoint, {"x", "y", "tag"}); }
  // (1, 2, "a") and (3, unset, "b").
  static Array twoPoints() {
    return valueObjectRow(point(), {{doubleScalar(1), doubleScalar(2), string("a")},
                                    {doubleScalar(3), nullptr, string("b")}});
  }
};

TEST_F(ValueObjects, AnObjectArrayReadsAsAStructOfItsProperties) {
  Array points = twoPoints();
  const vxArray* a = points.get();
  EXPECT_EQ(vxGetClassID(a), vxOBJECT_CLASS);
  EXPECT_STREQ(vxGetClassName(a), kPoint);
  ASSERT_EQ(a->get_number_of_struct_fields(), 3);
  EXPECT_STREQ(a->get_struct_field_name_by_number(0), "x");
  EXPECT_STREQ(a->get_struct_field_name_by_number(2), "tag");
  EXPECT_EQ(a->get_struct_field_name_by_number(3), nullptr);
  EXPECT_EQ(a->get_struct_field_name_by_number(-1), nullptr);
  EXPECT_EQ(vxGetFieldNumber(a, "y"), 1);
  EXPECT_EQ(vxGetFieldNumber(a, "z"), -1);
  EXPECT_EQ(vxGetFieldNumber(a, nullptr), -1);

  EXPECT_EQ(toDouble(a->get_struct_field_by_number(0, 0)), 1);
  EXPECT_EQ(toDouble(a->get_struct_field_by_number(1, 0)), 3);
  EXPECT_EQ(toString(vxGetField(a, 1, "tag")), "b");
  EXPECT_EQ(a->get_struct_field_by_number(1, 1), nullptr) << "an unset property reads as unset";
  // The object's own array, the same on every read and by number or by name.
  EXPECT_EQ(a->get_struct_field_by_number(0, 1), vxGetField(a, 0, "y"));
  EXPECT_EQ(a->get_struct_field_by_number(0, 1), a->get_struct_field_by_number(0, 1));
  EXPECT_EQ(toDouble(fieldOf(points, "y")), 2);
}

TEST_F(ValueObjects, BadFieldReadsAreHostErrors) {
  Array points = twoPoints();
  const vxArray* a = points.get();
  EXPECT_EQ(hostErrorOf([&] { a->get_struct_field_by_number(2, 0); }),
            "ZELKOR:host:indexOutOfBounds");
  EXPECT_EQ(hostErrorOf([&] { a->get_struct_field_by_number(0, 3); }),
            "ZELKOR:host:badFieldNumber");
  EXPECT_EQ(hostErrorOf([&] { vxGetField(a, 0, "z"); }), "ZELKOR:host:noSuchField");
  // Values are fixed when the object is made.
  EXPECT_EQ(hostErrorOf([&] { vxSetField(points.get(), 0, "x", vxCreateDoubleScalar(5)); }),
            "ZELKOR:host:wrongClass");
  EXPECT_EQ(hostErrorOf([&] { vxSetFieldByNumber(points.get(), 0, 0, vxCreateDoubleScalar(5)); }),
            "ZELKOR:host:wrongClass");
  EXPECT_EQ(toDouble(vxGetField(a, 0, "x")), 1);
}

TEST_F(ValueObjects, EmptyArraysAndEmptyElementsKeepTheFields) {
  Array none = valueObjectRow(point(), {});
  EXPECT_EQ(dimensions(none), (std::vector<vxSize>{1, 0}));
  EXPECT_TRUE(vxIsEmpty(none.get()));
  EXPECT_EQ(none->get_number_of_struct_fields(), 3);
  EXPECT_EQ(vxGetFieldNumber(none.get(), "tag"), 2);
  // An element that the array grew by holds no object, so no values.
  Array grown(omCreateZDYNMatrix(1, 2, point()->getNameID()));
  EXPECT_EQ(grown->get_struct_field_by_number(1, 0), nullptr);
}

TEST_F(ValueObjects, ObjectsOverNativeDataHaveNoFields) {
  DYNClass* cls = addClass("Native", std::make_shared<zdyntest::Tally>());
  Array object(scalarArray(cls, newObject(cls, 3)));
  EXPECT_EQ(object->get_number_of_struct_fields(), 0);
  EXPECT_EQ(object->get_struct_field_name_by_number(0), nullptr);
  EXPECT_EQ(vxGetFieldNumber(object.get(), "x"), -1);
  EXPECT_EQ(hostErrorOf([&] { object->get_struct_field_by_number(0, 0); }),
            "ZELKOR:host:wrongClass");
  // A value class without properties has none either, but reads without error.
  Array bare = valueObject(valueClass("zelkor.test.values.Bare", {}), {});
  EXPECT_EQ(bare->get_number_of_struct_fields(), 0);
}

TEST_F(ValueObjects, ASubscriptedReferenceAnswersTheElementAsAnObjectArray) {
  Array points = twoPoints();
  Array index = uint64Scalar(2);
  vxArray* subs[] = {index.get()};
  Array second(vxSubscriptedReference(points.get(), 1, subs));
  EXPECT_STREQ(vxGetClassName(second.get()), kPoint);
  EXPECT_EQ(dimensions(second), (std::vector<vxSize>{1, 1}));
  EXPECT_EQ(toString(vxGetField(second.get(), 0, "tag")), "b");
  // The same object: its property arrays are the ones of the whole array's element.
  EXPECT_EQ(vxGetField(second.get(), 0, "x"), vxGetField(points.get(), 1, "x"));
}

TEST_F(ValueObjects, AStructElementTakesAnObjectWithItsFieldNames) {
  Array points = twoPoints();
  Array index = uint64Scalar(1);
  vxArray* subs[] = {index.get()};
  Array first(vxSubscriptedReference(points.get(), 1, subs));

  const char* same[] = {"tag", "x", "y"};  // any order
  Array list(vxCreateStructMatrix(1, 1, 3, same));
  Array at2 = uint64Scalar(2);
  vxArray* subs2[] = {at2.get()};
  vxSubscriptedAssignment(list.get(), 1, subs2, first.get());  // grows to 1-by-2
  EXPECT_EQ(dimensions(list), (std::vector<vxSize>{1, 2}));
  EXPECT_EQ(toDouble(fieldOf(list, "x", 1)), 1);
  EXPECT_EQ(toString(fieldOf(list, "tag", 1)), "a");
  EXPECT_TRUE(vxSharesData(fieldOf(list, "y", 1), vxGetField(first.get(), 0, "y")));

  const char* other[] = {"x", "y"};
  Array narrow(vxCreateStructMatrix(1, 1, 2, other));
  EXPECT_EQ(hostErrorOf([&] { vxSubscriptedAssignment(narrow.get(), 1, subs, first.get()); }),
            "ZELKOR:host:fieldMismatch");
}

TEST_F(ValueObjects, EqualityComparesPropertyValues) {
  Array a = twoPoints();
  Array b = twoPoints();
  EXPECT_TRUE(vxArraysEqual(a.get(), b.get())) << describe(a) << " vs " << describe(b);
  Array c = valueObjectRow(point(), {{doubleScalar(1), doubleScalar(2), string("a")},
                                     {doubleScalar(3), doubleScalar(0), string("b")}});
  EXPECT_FALSE(vxArraysEqual(a.get(), c.get())) << "unset is not 0";
  DYNClass* other = valueClass("zelkor.test.values.OtherPoint", {"x", "y", "tag"});
  Array d = valueObjectRow(other, {{doubleScalar(1), doubleScalar(2), string("a")},
                                   {doubleScalar(3), nullptr, string("b")}});
  EXPECT_FALSE(vxArraysEqual(a.get(), d.get())) << "another class";
  EXPECT_NE(describe(a).find("tag: char [1x1] 'b'"), std::string::npos) << describe(a);
}

TEST_F(ValueObjects, PropertiesAreReadAsCopiesAndNeverWritten) {
  Array p = valueObject(point(), {doubleScalar(4), doubleRow({1, 2}), nullptr});
  DYNInterfacePtr object = omGetArrayElement(p.get(), 0);
  DYNPropT* y = zdynFindProperty(point(), "y");
  ASSERT_NE(y, nullptr);
  EXPECT_STREQ(zdynDataTypeName(y->getDataType()), "any");
  const DYNValue slot = y->getPropertyValue(object.get());
  EXPECT_EQ(slot.array(), vxGetField(p.get(), 0, "y"));
  y->releasePropertyValue(object.get(), slot);  // nothing to give back: the object keeps it
  EXPECT_EQ(toDoubles(vxGetField(p.get(), 0, "y")), (std::vector<double>{1, 2}));
  EXPECT_EQ(hostErrorOf([&] { y->setPropertyValue(object.get(), slot); }),
            "ZELKOR:host:readOnlyProperty");
}

TEST_F(ValueObjects, TheObjectsKeepCopiesOfTheirValuesAndEndWithTheirArrays) {
  const std::size_t objects = zdynLiveObjectCount();
  Array x = doubleScalar(9);
  Array p = valueObject(point(), {x, nullptr, nullptr});
  EXPECT_NE(vxGetField(p.get(), 0, "x"), x.get()) << "a copy";
  EXPECT_FALSE(vxSharesData(vxGetField(p.get(), 0, "x"), x.get()));
  Array shared = p.sharedCopy();
  EXPECT_EQ(zdynLiveObjectCount(), objects + 1);
  p.reset();
  EXPECT_EQ(toDouble(vxGetField(shared.get(), 0, "x")), 9);
  shared.reset();
  EXPECT_EQ(zdynLiveObjectCount(), objects);  // HostTest checks the arrays too
}

TEST_F(ValueObjects, DefinitionsAndCreationsAreChecked) {
  EXPECT_EQ(point(), point()) << "the same definition again answers the class";
  EXPECT_TRUE(zdynIsValueClass(point()));
  EXPECT_EQ(hostErrorOf([] { valueClass(kPoint, {"x", "y"}); }), "ZELKOR:host:duplicateClass");
  EXPECT_EQ(hostErrorOf([] { valueClass("Point", {"x"}); }), "ZELKOR:host:badClassName");
  EXPECT_EQ(hostErrorOf([] { valueClass("zelkor.test.values.", {"x"}); }),
            "ZELKOR:host:badClassName");
  EXPECT_EQ(hostErrorOf([] {
              valueClass("zelkor.test.values.Twice", {"x", "x"});
            }),
            "ZELKOR:host:badPropertyName");
  EXPECT_EQ(hostErrorOf([] { valueClass("zelkor.test.values.Blank", {""}); }),
            "ZELKOR:host:badPropertyName");
  EXPECT_EQ(hostErrorOf([] { valueObject(point(), {doubleScalar(1)}); }),
            "ZELKOR:host:badValueCount");
  EXPECT_EQ(hostErrorOf([] {
              zdynCreateValueObjectArray(point(), 2, 1, {{nullptr, nullptr, nullptr}});
            }),
            "ZELKOR:host:badValueCount");
  EXPECT_EQ(hostErrorOf([] { zdynCreateValueObjectArray(nullptr, 0, 0, {}); }),
            "ZELKOR:host:notAValueClass");
  // The class exists in its package as any class does, but nobody constructs it.
  EXPECT_EQ(DYNClass::getClass(DYNNameID(kPoint)), point());
  EXPECT_EQ(point()->getClassInfo()->newInstance(nullptr), nullptr);
}

}  // namespace
