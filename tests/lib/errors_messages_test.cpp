// The message classes: what a builder stores, for every id of the table, and how integers and
// texts of the various forms arrive in the record.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "errors/graph_messages.hpp"
#include "errors_table.hpp"

namespace graphs = ZELKOR::graphs;
using resource_core::BaseMsgID;
using resource_core::MessageArgument;

namespace {

// A builder takes exactly its id's arguments, each of its kind.
static_assert(std::is_constructible_v<graphs::VertexIDOutOfRange, int, unsigned, std::int64_t>);
// These checks fail at compile time. One argument too few or too many must not find a constructor,
// which keeps each builder in step with the placeholders of its text.
static_assert(!std::is_constructible_v<graphs::VertexIDOutOfRange, int, int>);
static_assert(!std::is_constructible_v<graphs::VertexIDOutOfRange, int, int, int, int>);
// A double would convert to an integer silently and lose its fraction, so it is refused for an
// integer argument. The next line refuses bool, although the language would turn it into 0 or 1.
static_assert(!std::is_constructible_v<graphs::VertexIDOutOfRange, double, int, int>);
static_assert(!std::is_constructible_v<graphs::VertexIDOutOfRange, bool, int, int>);
static_assert(!std::is_constructible_v<graphs::VertexIDOutOfRange, const char*, int, int>);
static_assert(!std::is_constructible_v<graphs::BadVertexIDType, int>);
// A literal nullptr is refused, whereas a char pointer that happens to be null at run time
// compiles and is stored as empty text.
static_assert(!std::is_constructible_v<graphs::BadVertexIDType, std::nullptr_t>);
static_assert(std::is_constructible_v<graphs::BadVertexIDType, char*>);
static_assert(!std::is_constructible_v<graphs::EmptyGraph, int>);
static_assert(std::is_default_constructible_v<graphs::EmptyGraph>);

// This checks the kind as well as the value: boost::get throws when the argument holds another
// alternative, and at() throws when the position does not exist.
std::int64_t intAt(const BaseMsgID& m, std::size_t i) {
  return boost::get<std::int64_t>(m.arguments.at(i));
}
std::string textAt(const BaseMsgID& m, std::size_t i) {
  return boost::get<std::string>(m.arguments.at(i));
}

TEST(GraphMessages, EveryIdStoresItsArgumentsInOrderWithTheirKinds) {
  // Pins the number of ids. Adding or removing one in the .def list means changing this number and
  // the same one in the raise test.
  ASSERT_EQ(errors_test::idTable().size(), 93u);
  for (const auto& row : errors_test::idTable()) {
    SCOPED_TRACE(row.name);
    // The concrete message is reduced to its base here, so component, id and arguments must all
    // live in BaseMsgID to survive.
    const BaseMsgID message = row.build();
    EXPECT_EQ(message.component, "ZELKOR:graphs");
    EXPECT_EQ(message.messageId, row.name);
    // Fatal, because the loop indexes the row's alternatives by the message's argument count.
    ASSERT_EQ(message.arguments.size(), row.alternatives.size());
    for (std::size_t i = 0; i < message.arguments.size(); ++i) {
      EXPECT_EQ(message.arguments[i].which(), row.alternatives[i]) << "argument " << i;
    }
    const BaseMsgID copy(message);
    EXPECT_EQ(copy, message);
  }
}

TEST(GraphMessages, ArgumentValuesArriveAtTheirPositions) {
  using errors_test::sampleArguments;
  using errors_test::sampleMessage;
  // Samples alternate in sign and exceed 32 bits: an integer at position 0 is 10000000007 and at
  // position 1 it is -20000000007. A swapped or shortened integer therefore compares unequal.
  EXPECT_EQ(sampleMessage<graphs::CannotReadFileNBytes>().arguments,
            sampleArguments<graphs::CannotReadFileNBytes>());
  EXPECT_EQ(sampleMessage<graphs::InitMatrixWrongShape>().arguments,
            sampleArguments<graphs::InitMatrixWrongShape>());

  // Written out by hand, so this expectation does not depend on the sample templates that the two
  // checks above share. The unsigned inputs must arrive as 64-bit integers.
  const graphs::BadEdgeVertex edge(3u, 9u, 0u, 5u);
  EXPECT_EQ(edge.arguments, (std::vector<MessageArgument>{std::int64_t{3}, std::int64_t{9},
                                                          std::int64_t{0}, std::int64_t{5}}));
}

TEST(GraphMessages, IdsWithoutArgumentsHaveAnEmptyList) {
  for (const BaseMsgID& message :
       {BaseMsgID(graphs::BadEdgeSource()), BaseMsgID(graphs::EmptyGraph()),
        BaseMsgID(graphs::InternalNullPredicate()), BaseMsgID(graphs::UndirectedTopoSort())}) {
    SCOPED_TRACE(message.messageId);
    EXPECT_TRUE(message.arguments.empty());
  }
}

TEST(GraphMessages, IntegersWidenByTheirOwnSignedness) {
  // An unscoped enum converts to an integer implicitly and is accepted as one; the last case
  // expects its numeric value.
  enum Plain { plainSeven = 7 };
  struct Case {
    const char* name;
    BaseMsgID message;
    std::int64_t expected;
  };
  // Pairs of equal width show where widening goes wrong. The maximum uint32 and int32 -1 have the
  // same bits but must become 4294967295 and -1, so each value has to be widened from its own
  // type. The 2^40 case fails if anything passes through 32 bits.
  const Case cases[] = {
      {"uint32 max", graphs::BadVertexID(std::uint32_t{4294967295u}), 4294967295LL},
      {"int32 -1", graphs::BadVertexID(std::int32_t{-1}), -1},
      {"int8 min", graphs::BadVertexID(std::int8_t{-128}), -128},
      {"uint8 max", graphs::BadVertexID(std::uint8_t{255}), 255},
      {"int16 -1", graphs::BadVertexID(std::int16_t{-1}), -1},
      {"uint16 max", graphs::BadVertexID(std::uint16_t{65535}), 65535},
      {"int64 min", graphs::BadVertexID(std::numeric_limits<std::int64_t>::min()),
       std::numeric_limits<std::int64_t>::min()},
      {"size_t 2^40", graphs::BadVertexID(std::size_t{1} << 40), std::int64_t{1} << 40},
      {"unscoped enum", graphs::BadVertexID(plainSeven), 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(intAt(c.message, 0), c.expected);
  }
}

TEST(GraphMessages, TextFormsGiveEqualRecords) {
  const char* pointer = "graph handle dereference";
  const std::string text = "impl";
  // A writable array and a char* into it are separate argument types from a literal, so each needs
  // its own check that it is stored as text.
  char mutableText[] = "impl";
  char* mutablePointer = mutableText;
  const graphs::InternalNullPtr fromLiterals("graph handle dereference", "impl");
  const BaseMsgID others[] = {
      graphs::InternalNullPtr(pointer, text),
      graphs::InternalNullPtr(std::string(pointer), "impl"),
      graphs::InternalNullPtr(pointer, mutableText),
      graphs::InternalNullPtr("graph handle dereference", mutablePointer),
  };
  EXPECT_EQ(textAt(fromLiterals, 0), "graph handle dereference");
  EXPECT_EQ(textAt(fromLiterals, 1), "impl");
  for (const BaseMsgID& other : others) EXPECT_EQ(other, fromLiterals);
}

TEST(GraphMessages, TextEndsAtTheFirstNulOrTheEndOfTheArray) {
  // There is no terminator, so the length must come from the array type. Searching for a NUL would
  // read past the third character.
  const char noNul[3] = {'a', 'b', 'c'};
  // The text stops at index 2, so "cd" is dropped even though the array is longer.
  const char embeddedNul[6] = {'a', 'b', '\0', 'c', 'd', '\0'};
  EXPECT_EQ(textAt(graphs::BadVertexIDType(noNul), 0), "abc");
  EXPECT_EQ(textAt(graphs::BadVertexIDType(embeddedNul), 0), "ab");
  EXPECT_EQ(textAt(graphs::BadVertexIDType(""), 0), "");
}

TEST(GraphMessages, NullTextPointerStoresEmptyText) {
  // The variable has type const char*, so the call compiles. Building a std::string straight from
  // a null pointer is undefined, so the builder has to handle this value itself.
  const char* missing = nullptr;
  const graphs::BadVertexIDType message(missing);
  // The argument is kept as an empty entry and not left out, so the numbering of the placeholders
  // still fits.
  ASSERT_EQ(message.arguments.size(), 1u);
  EXPECT_EQ(textAt(message, 0), "");
}

TEST(GraphMessages, FieldTypeWrongCarriesThePluralSuffixAsText) {
  const graphs::FieldTypeWrong one("serialized graph data", "directed", "logical scalar", "double",
                                   1u, "");
  const graphs::FieldTypeWrong many("serialized graph data", "directed", "logical scalar", "double",
                                    3u, "s");
  ASSERT_EQ(one.arguments.size(), 6u);
  // Even an empty suffix takes its place as text, alternative 1. The element count sits just
  // before it, at position 4, as an integer.
  EXPECT_EQ(one.arguments[5].which(), 1);
  EXPECT_EQ(textAt(one, 5), "");
  EXPECT_EQ(intAt(one, 4), 1);
  EXPECT_EQ(textAt(many, 5), "s");
  EXPECT_EQ(textAt(many, 3), "double");
}

}  // namespace
