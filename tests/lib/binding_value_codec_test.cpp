// The DYNValue layout of every property value type: what a getter's value looks like in the
// slot the host receives, and what a setter or release makes of a slot the host filled.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include <gtest/gtest.h>

#include "bridge/property_adaptor.hpp"

namespace {

// Pins the 64-bit pattern that each tested codec writes into a DYNValue and the value it reads
// back from one. The slot helper builds a value from raw bits as a host would fill it, and bitsOf
// exposes the representation of a double, so expectations can compare whole words. Encoding and
// decoding are mostly checked separately against known bits, because a round trip alone would also
// pass if both sides shared the same wrong layout. The array pointers are null or made-up
// addresses that are compared and never dereferenced.
DYNValue slot(std::uint64_t bits) {
  DYNValue v;
  v.bits = bits;
  return v;
}

std::uint64_t bitsOf(double d) {
  std::uint64_t bits;
  std::memcpy(&bits, &d, sizeof bits);
  return bits;
}

TEST(DYNValueCodec, UnsignedUsesTheLowWordAndClearsTheHighWord) {
  struct Case {
    const char* name;
    unsigned value;
    std::uint64_t bits;
  };
  const Case cases[] = {{"zero", 0u, 0u},
                        {"one", 1u, 1u},
                        {"largest", 4294967295u, 0x00000000FFFFFFFFull},
                        {"top bit", 0x80000000u, 0x0000000080000000ull}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DYNValueCodec<unsigned>::encode(c.value).bits, c.bits);
    // Fills the high word with garbage first: for the value 1 the slot holds 0xDEADBEEF00000001
    // and must still decode to 1.
    EXPECT_EQ(DYNValueCodec<unsigned>::decode(slot(c.bits | 0xDEADBEEF00000000ull)), c.value)
        << "the high word is not part of the value";
  }
}

TEST(DYNValueCodec, BoolWritesOneOrZeroAndReadsAnyNonZeroByteAsTrue) {
  EXPECT_EQ(DYNValueCodec<bool>::encode(true).bits, 1u);
  EXPECT_EQ(DYNValueCodec<bool>::encode(false).bits, 0u);

  struct Case {
    const char* name;
    std::uint64_t bits;
    bool value;
  };
  // Apart from "one", the true cases keep the lowest byte zero. A decoder that tested just that
  // byte would answer false for 0x100, and one that tested the low word would miss
  // 0xFFFFFFFF00000000.
  const Case cases[] = {{"all zero", 0u, false},
                        {"one", 1u, true},
                        {"low word zero, high word not", 0xFFFFFFFF00000000ull, true},
                        {"top byte only", 0x0100000000000000ull, true},
                        {"second byte only", 0x0000000000000100ull, true},
                        {"sign bit only", 0x8000000000000000ull, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DYNValueCodec<bool>::decode(slot(c.bits)), c.value);
  }
}

TEST(DYNValueCodec, DoubleTravelsAsItsEightBytes) {
  const double values[] = {0.0,
                           -0.0,
                           1.5,
                           -2.25e300,
                           std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::denorm_min()};
  for (double d : values) {
    SCOPED_TRACE(d);
    // Compares bits because -0.0 == 0.0 holds for doubles and would hide a lost sign.
    EXPECT_EQ(DYNValueCodec<double>::encode(d).bits, bitsOf(d));
    EXPECT_EQ(bitsOf(DYNValueCodec<double>::decode(slot(bitsOf(d)))), bitsOf(d));
  }
  const std::uint64_t quietNaNWithPayload = 0x7FF8000000000123ull;
  // A NaN is unequal to itself, so EXPECT_EQ on the doubles would fail; the class is checked with
  // isnan and the payload by its bits.
  EXPECT_TRUE(std::isnan(DYNValueCodec<double>::decode(slot(quietNaNWithPayload))));
  EXPECT_EQ(bitsOf(DYNValueCodec<double>::decode(slot(quietNaNWithPayload))), quietNaNWithPayload);
}

TEST(DYNValueCodec, PointersFillTheWholeSlot) {
  // An address above 4 GiB, as 64-bit hosts hand out: both words carry it.
  static char text[] = "t";
  // The high word is 0x00007F00, so a codec that kept 32 bits would answer 0x12345678 and fail.
  const std::uint64_t high = 0x00007F0012345678ull;
  EXPECT_EQ(DYNValueCodec<const char*>::decode(slot(high)),
            reinterpret_cast<const char*>(static_cast<std::uintptr_t>(high)));
  EXPECT_EQ(DYNValueCodec<const char*>::encode(text).bits,
            static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(text)));
  EXPECT_EQ(DYNValueCodec<vxArray*>::decode(DYNValueCodec<vxArray*>::encode(nullptr)), nullptr);
  EXPECT_EQ(DYNValueCodec<vxArray*>::encode(nullptr).bits, 0u);
  const auto* array = reinterpret_cast<const vxArray*>(static_cast<std::uintptr_t>(high));
  EXPECT_EQ(DYNValueCodec<const vxArray*>::encode(array).bits, high);
  // Method slots and property slots agree on where an array is.
  EXPECT_EQ(DYNValueCodec<const vxArray*>::encode(array).bits, DYNValue::fromArray(array).bits);
}

}  // namespace
