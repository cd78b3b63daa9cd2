// Property reads and writes through the runtime: conversion by type text, and the release
// called exactly once after every read.
#include <cstdint>
#include <string>
#include <vector>

#include "runtime_probe_fixture.hpp"
#include "vx/vx_host.hpp"

namespace {

using namespace zkhost;
using zktest::hostErrorOf;

class RuntimeProperties : public runtimetest::ProbeTest {};

TEST_F(RuntimeProperties, EveryTypeTextReadsAsItsHostValueAndIsReleasedOnce) {
  Array p = session().construct("Probe", {doubleScalar(3)});
  session().set(p, "Ratio", doubleScalar(2.5));
  session().set(p, "Flag", logicalScalar(true));
  session().set(p, "Label", string("hello"));
  const struct {
    const char* property;
    Array expected;
  } cases[] = {
      {"Count", uint32Scalar(3)},        {"Big", uint64Scalar(0)},
      {"Ratio", doubleScalar(2.5)},      {"Flag", logicalScalar(true)},
      {"HighFlag", logicalScalar(true)},                           // any non-zero byte reads true
      {"HighCount", uint32Scalar(7)},                              // only the low word counts
      {"Label", string("hello")},        {"Data", emptyDouble()},  // no array at all
      {"Fresh", uint32Row({3, 4, 5})},   {"LastCall", doubleRow({-1, -1})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.property);
    const std::size_t released = releaseCount(c.property);
    Array value = session().get(p, c.property);
    EXPECT_TRUE(vxArraysEqual(value.get(), c.expected.get()))
        << describe(value) << " is not " << describe(c.expected);
    EXPECT_EQ(releaseCount(c.property), released + 1);
  }
}

TEST_F(RuntimeProperties, AClassTypedPropertyReadsAsACopyOfItsObjectArray) {
  Array p = session().construct("Probe", {doubleScalar(6)});
  const std::size_t released = releaseCount("Gadget");
  const std::size_t destroyed = destroyCount();
  Array gadget = session().get(p, "Gadget");
  EXPECT_EQ(releaseCount("Gadget"), released + 1);
  EXPECT_EQ(className(gadget), HOSTPROBE_PACKAGE ".Gadget");
  EXPECT_EQ(destroyCount(), destroyed) << "the copy keeps the gadget alive after the release";
  EXPECT_EQ(toDouble(session().get(gadget, "Serial")), 6);
  gadget.reset();
  EXPECT_EQ(destroyCount(), destroyed + 1);
}

TEST_F(RuntimeProperties, ArrayValuesAreHandedOverInTheExternalFormAndStayThePlugins) {
  Array p = session().construct("Probe");
  Array data = structScalar({{"name", string("a")}, {"parts", cellRow({doubleScalar(1)})}});
  session().set(p, "Data", data);
  Array first = session().get(p, "Data");
  EXPECT_TRUE(vxArraysEqual(first.get(), data.get()));
  EXPECT_FALSE(vxIsInternalForm(first.get()));
  EXPECT_FALSE(vxIsInternalForm(cellAt(fieldOf(first, "parts"), 0)));
  first.reset();  // the caller's copy goes; the plug-in's array stays
  Array second = session().get(p, "Data");
  EXPECT_TRUE(vxArraysEqual(second.get(), data.get()));
}

TEST_F(RuntimeProperties, WritesEncodeTheValueByTypeText) {
  Array p = session().construct("Probe");
  const struct {
    const char* property;
    Array value;
    Array readBack;
  } cases[] = {
      {"Count", doubleScalar(9.4), uint32Scalar(9)},
      {"Count", numericScalar(vxINT8_CLASS, -3), uint32Scalar(0)},  // saturated at 0
      {"Count", logicalScalar(true), uint32Scalar(1)},
      {"Ratio", uint32Scalar(4), doubleScalar(4)},
      {"Flag", doubleScalar(2), logicalScalar(true)},
      {"Flag", logicalScalar(false), logicalScalar(false)},
      {"Label", string(""), string("")},
      {"Big", uint64Scalar(5), uint64Scalar(0)},  // no setter: the write is ignored
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.property) + " = " + describe(c.value));
    session().set(p, c.property, c.value);
    Array value = session().get(p, c.property);
    EXPECT_TRUE(vxArraysEqual(value.get(), c.readBack.get())) << describe(value);
  }
}

TEST_F(RuntimeProperties, RawSlotsReachTheAdaptorsUnchanged) {
  Array p = session().construct("Probe");
  session().set(p, "Flag", logicalScalar(true));
  const std::size_t released = releaseCount("Flag");
  EXPECT_EQ(session().getSlot(p, "Flag").bits, 1u);
  EXPECT_EQ(releaseCount("Flag"), released + 1);
  DYNValue high;
  high.bits = std::uint64_t{1} << 32;  // low word 0, high word not
  session().setSlot(p, "Flag", high);
  EXPECT_TRUE(toBool(session().get(p, "Flag")));
  EXPECT_EQ(session().getSlot(p, "HighCount").bits, 0xDEADBEEF00000007u);
}

TEST_F(RuntimeProperties, BadAccessesAreRuntimeErrors) {
  Array p = session().construct("Probe");
  Array pair = cellRow({p, p});
  Array number = doubleScalar(1);
  EXPECT_EQ(hostErrorOf([&] { session().get(p, "NoSuchProperty"); }),
            "ZELKOR:runtime:noSuchProperty");
  EXPECT_EQ(hostErrorOf([&] { session().get(p, "count"); }), "ZELKOR:runtime:noSuchProperty");
  EXPECT_EQ(hostErrorOf([&] { session().get(number, "Count"); }), "ZELKOR:runtime:notAnObject");
  EXPECT_EQ(hostErrorOf([&] { session().get(nullptr, "Count"); }), "ZELKOR:runtime:notAnObject");
  EXPECT_EQ(hostErrorOf([&] { session().set(p, "Label", doubleScalar(1)); }),
            "ZELKOR:runtime:badPropertyValue");
  EXPECT_EQ(hostErrorOf([&] {
              session().set(p, "Count", doubleRow({1, 2}));
            }),
            "ZELKOR:runtime:badPropertyValue");
  EXPECT_EQ(hostErrorOf([&] { session().set(p, "Count", string("1")); }),
            "ZELKOR:runtime:badPropertyValue");
  const std::size_t released = releaseCount("Untyped");
  EXPECT_EQ(hostErrorOf([&] { session().get(p, "Untyped"); }), "ZELKOR:runtime:untypedProperty");
  EXPECT_EQ(releaseCount("Untyped"), released) << "an untyped property is never read";
}

TEST_F(RuntimeProperties, AValueObjectsPropertyReadsAsACopyAndIsNeverWritten) {
  DYNClass* cls = valueClass("zelkor.test.values.Reading", {"celsius", "place"});
  Array reading = valueObject(cls, {doubleRow({20.5, 21}), nullptr});
  const vxArray* own = vxGetField(reading.get(), 0, "celsius");
  const std::size_t live = vxLiveArrayCount();
  Array celsius = session().get(reading, "celsius");
  EXPECT_EQ(vxLiveArrayCount(), live + 1) << "the copy only";
  EXPECT_NE(celsius.get(), own);
  EXPECT_TRUE(vxArraysEqual(celsius.get(), own));
  EXPECT_TRUE(vxArraysEqual(session().get(reading, "place").get(), emptyDouble().get()))
      << "an unset property reads as no array";
  EXPECT_EQ(hostErrorOf([&] { session().set(reading, "celsius", doubleScalar(0)); }),
            "ZELKOR:host:readOnlyProperty");
  EXPECT_EQ(vxGetField(reading.get(), 0, "celsius"), own);
}

TEST_F(RuntimeProperties, PropertiesOfOneByTwoObjectArraysAreRefused) {
  Array p = session().construct("Probe");
  Array pair(omCreateZDYNMatrix(1, 2, session().findClass("Probe")->getNameID()));
  omSetArrayElement(pair.get(), 0, omGetArrayElement(p.get(), 0));
  omSetArrayElement(pair.get(), 1, omGetArrayElement(p.get(), 0));
  EXPECT_EQ(hostErrorOf([&] { session().get(pair, "Count"); }), "ZELKOR:runtime:notAScalarObject");
}

}  // namespace
