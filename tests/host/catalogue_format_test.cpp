// Rendering of catalogue texts: placeholders, braces, argument kinds, and the fallback for a
// record the catalogue has no text for.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "cx/message_catalogue.hpp"
#include "host_test.hpp"

using resource_core::BaseMsgID;
using resource_core::MessageArgument;

namespace {

// Checks the catalogue's entry points with plain values: format on a bare text with an argument
// list, render on a BaseMsgID record, and lookup with messageIds for what the catalogue holds. The
// fixtures add nothing to zktest::HostTest and just group the tests by entry point. The format
// table fixes the placeholder rules; the render tests then show those rules applied to a looked-up
// text, and what stands in when no text is found.
class CatalogueFormat : public zktest::HostTest {};
class CatalogueRender : public zktest::HostTest {};
class CatalogueLookup : public zktest::HostTest {};

TEST_F(CatalogueFormat, FillsPlaceholders) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<MessageArgument> arguments;
    std::string expected;
  };
  const auto i64 = [](std::int64_t v) { return MessageArgument(v); };
  const auto txt = [](const char* t) { return MessageArgument(std::string(t)); };
  // Placeholders count from 1, so "{2}{1}{2}" with 1 and 2 gives "212". One that cannot be filled
  // is copied as it stands. The 21-digit number is too large for 64 bits, so the parser has to
  // reject it rather than let it wrap round to some valid index.
  const Case cases[] = {
      {"integer and text", "{1} and {2}.", {i64(5), txt("x")}, "5 and x."},
      {"out of order and repeated", "{2}{1}{2}", {i64(1), i64(2)}, "212"},
      {"int64 limits",
       "{1} {2}",
       {i64(std::numeric_limits<std::int64_t>::min()),
        i64(std::numeric_limits<std::int64_t>::max())},
       "-9223372036854775808 9223372036854775807"},
      {"text as given", "[{1}]", {txt("  a 'quoted' text ")}, "[  a 'quoted' text ]"},
      {"empty text", "a{1}b", {txt("")}, "ab"},
      {"wide text as UTF-8",
       "{1}",
       {MessageArgument(std::wstring(L"caf\u00e9 \u20ac"))},
       "caf\xc3\xa9 \xe2\x82\xac"},
      {"argument not expanded again", "{1}", {txt("{2}"), txt("no")}, "{2}"},
      {"missing argument stays visible", "{1} of {4}", {i64(3)}, "3 of {4}"},
      {"no argument zero", "{0}", {i64(3)}, "{0}"},
      {"leading zero", "{01}", {i64(3)}, "3"},
      {"too many digits", "{123456789012345678901}", {i64(3)}, "{123456789012345678901}"},
      {"doubled braces", "{{1}} {{ }}", {i64(3)}, "{1} { }"},
      {"stray braces", "{ } {x} {1 {", {i64(3)}, "{ } {x} {1 {"},
      {"brace at the end", "end{", {}, "end{"},
      {"no placeholders", "Plain.", {i64(1)}, "Plain."},
      {"empty text", "", {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(cx::catalogue::format(c.text, c.arguments), c.expected);
  }
}

TEST_F(CatalogueRender, UsesTheCatalogueText) {
  BaseMsgID message("ZELKOR:graphs", "VertexIDOutOfRange", 3);
  message.arguments = {std::int64_t{9}, std::int64_t{0}, std::int64_t{4}};
  EXPECT_EQ(cx::catalogue::render(message), "Vertex ID 9 is out of range; valid IDs are 0 to 4.");
}

TEST_F(CatalogueRender, TooFewArgumentsStillRender) {
  // The record has one slot, left unset, which renders as the integer 0. Placeholders 2 and 3 have
  // no slot and stay visible.
  const BaseMsgID message("ZELKOR:graphs", "VertexIDOutOfRange", 1);
  EXPECT_EQ(cx::catalogue::render(message),
            "Vertex ID 0 is out of range; valid IDs are {2} to {3}.");
}

TEST_F(CatalogueRender, WithoutATextShowsIdAndArguments) {
  // Slot 0 keeps its default 0 and slot 1 becomes a text, shown without quotes. With no arguments
  // the parentheses go too, as the second record shows.
  BaseMsgID unknownId("ZELKOR:graphs", "NoSuchId", 2);
  unknownId.arguments[1] = std::string("abc");
  EXPECT_EQ(cx::catalogue::render(unknownId), "ZELKOR:graphs:NoSuchId(0, abc)");
  EXPECT_EQ(cx::catalogue::render(BaseMsgID("ZELKOR:other", "EmptyGraph", 0)),
            "ZELKOR:other:EmptyGraph");
}

TEST_F(CatalogueLookup, KnowsTheGraphComponentOnly) {
  EXPECT_NE(cx::catalogue::lookup("ZELKOR:graphs", "EmptyGraph"), nullptr);
  EXPECT_EQ(cx::catalogue::lookup("ZELKOR:graphs", "emptygraph"), nullptr);
  EXPECT_EQ(cx::catalogue::lookup("ZELKOR:other", "EmptyGraph"), nullptr);
  // A pinned total: adding or removing a text of this component means changing this number.
  EXPECT_EQ(cx::catalogue::messageIds("ZELKOR:graphs").size(), 93u);
  EXPECT_TRUE(cx::catalogue::messageIds("ZELKOR:other").empty());
}

}  // namespace
