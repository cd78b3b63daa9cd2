// The host's catalogue against the id table: a text for every id, with exactly one numbered
// placeholder per argument, and what() of a graph error reading as a sentence.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "cx/message_catalogue.hpp"
#include "errors/graph_errors.hpp"
#include "errors/graph_exception.hpp"
#include "errors_table.hpp"

namespace graphs = ZELKOR::graphs;

namespace {

// The placeholder numbers a text uses, skipping doubled braces.
std::set<std::size_t> placeholdersOf(const std::string& text) {
  // Repeated numbers collapse into one entry, so a sentence may use an argument twice, and the
  // order of the placeholders in the text does not matter.
  std::set<std::size_t> numbers;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '{') continue;
    if (i + 1 < text.size() && text[i + 1] == '{') {
      // Together with the loop's own step this passes both braces. In "{{1}}" the scan resumes at
      // the digit, finds no opening brace after it and records nothing.
      ++i;
      continue;
    }
    // n is built digit by digit while end moves on: "{12}" gives 1, then 1 * 10 + 2 = 12, with end
    // on the closing brace.
    std::size_t end = i + 1, n = 0;
    // The cast is needed because std::isdigit is undefined for negative values, which a plain char
    // can hold in non-ASCII text.
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) {
      n = n * 10 + static_cast<std::size_t>(text[end] - '0');
      ++end;
    }
    // At least one digit and a closing brace are required, so "{}", "{name}" and an unfinished
    // "{3" add nothing.
    if (end > i + 1 && end < text.size() && text[end] == '}') numbers.insert(n);
  }
  return numbers;
}

TEST(GraphCatalogue, EveryIdHasATextWithOnePlaceholderPerArgument) {
  for (const auto& row : errors_test::idTable()) {
    SCOPED_TRACE(row.name);
    const char* text = cx::catalogue::lookup("ZELKOR:graphs", row.name);
    // Fatal, because placeholdersOf takes a std::string and building one from a null pointer is
    // undefined.
    ASSERT_NE(text, nullptr);
    std::set<std::size_t> expected;
    // Numbering starts at 1, so two arguments expect {1, 2}. An id without arguments expects the
    // empty set, and a stray placeholder in its text fails.
    for (std::size_t n = 1; n <= row.alternatives.size(); ++n) expected.insert(n);
    EXPECT_EQ(placeholdersOf(text), expected) << text;
  }
}

TEST(GraphCatalogue, HoldsExactlyTheIdsOfTheTable) {
  std::vector<std::string> tableIds;
  for (const auto& row : errors_test::idTable()) tableIds.emplace_back(row.name);
  // Comparing vectors checks order and repeats as well as membership: the catalogue must list its
  // ids in the order of the table. An extra catalogue entry fails here, which the loop over the
  // table cannot notice.
  EXPECT_EQ(cx::catalogue::messageIds("ZELKOR:graphs"), tableIds);
}

TEST(GraphCatalogue, EveryTextIsASentenceAndRendersCompletely) {
  for (const auto& row : errors_test::idTable()) {
    SCOPED_TRACE(row.name);
    const std::string text = cx::catalogue::lookup("ZELKOR:graphs", row.name);
    // Must stop the test on failure, since front() and back() are undefined on an empty string.
    ASSERT_FALSE(text.empty());
    // A sentence starts with a capital, a quoted argument or an argument ("Edge ...").
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(text.front())) || text.front() == '\'' ||
                text.front() == '{')
        << text;
    EXPECT_EQ(text.back(), '.') << text;

    const std::string rendered = cx::catalogue::render(row.build());
    // The sample arguments are numbers and texts such as "text #1", none with a brace, so a brace
    // left in the result does not come from them.
    EXPECT_EQ(rendered.find('{'), std::string::npos) << rendered;
    EXPECT_EQ(rendered.find("ZELKOR:graphs"), std::string::npos) << rendered;
  }
}

// The captureless lambdas in the table convert to plain function pointers, so nothing is raised
// until the loop calls what() under the trace of its case.
struct SentenceCase {
  const char* name;
  std::string (*what)();
  const char* expected;
};

template <class Message, void (*Raise)(const Message&)>
std::string raisedWhat(const Message& message) {
  try {
    Raise(message);
  } catch (const std::exception& error) {
    // The text is copied into the returned string before the exception, and the buffer behind
    // what(), is destroyed.
    return error.what();
  }
  // Reached when Raise returns normally. No expected sentence is empty, so the comparison then
  // fails.
  return {};
}

TEST(GraphCatalogue, WhatFillsInTheArguments) {
  const SentenceCase cases[] = {
      {"VertexIDOutOfRange",
       [] {
         // The ID lies above the signed 32-bit range and must still print as a positive number.
         return raisedWhat<graphs::VertexIDOutOfRange, &graphs::raiseVertexIDOutOfRange>(
             graphs::VertexIDOutOfRange(4294967295u, 0, 5));
       },
       "Vertex ID 4294967295 is out of range; valid IDs are 0 to 5."},
      {"FieldTypeWrong, several elements",
       [] {
         // The last argument is the plural ending: "s" gives "3 elements", and the empty text in
         // the next case gives "1 element".
         return raisedWhat<graphs::FieldTypeWrong, &graphs::raiseFieldTypeWrong>(
             graphs::FieldTypeWrong("serialized graph data", "directed", "logical scalar", "double",
                                    3u, "s"));
       },
       "In the serialized graph data, the field 'directed' must be a logical scalar, but it is a "
       "double value with 3 elements."},
      {"FieldTypeWrong, one element",
       [] {
         return raisedWhat<graphs::FieldTypeWrong, &graphs::raiseFieldTypeWrong>(
             graphs::FieldTypeWrong("serialized graph data", "directed", "logical scalar", "char",
                                    1u, ""));
       },
       "In the serialized graph data, the field 'directed' must be a logical scalar, but it is a "
       "char value with 1 element."},
      {"InitMatrixWrongShape",
       [] {
         // The sentence shows "2" and "N" twice, in both orders, although each is passed once.
         return raisedWhat<graphs::InitMatrixWrongShape, &graphs::raiseInitMatrixWrongShape>(
             graphs::InitMatrixWrongShape("Edge", "edge vector", "2", "N", 3u, 3u));
       },
       "Edge initialisation: the edge vector must be a 2-by-N or N-by-2 matrix, but it is "
       "3-by-3."},
      {"CannotCreateEdgeData, index -1",
       [] {
         // The index is signed, so -1 must appear with its sign and not as a large unsigned
         // number.
         return raisedWhat<graphs::CannotCreateEdgeData, &graphs::raiseCannotCreateEdgeData>(
             graphs::CannotCreateEdgeData(4u, -1, "structure array"));
       },
       "Cannot create the edge data of 4 edges (element -1, structure array)."},
      {"WrongNumberConstructorArgs",
       [] {
         return raisedWhat<graphs::WrongNumberConstructorArgs,
                           &graphs::raiseWrongNumberConstructorArgs>(
             graphs::WrongNumberConstructorArgs("DFSVisitor", "0 or 1", 2));
       },
       "The DFSVisitor constructor takes 0 or 1 arguments, but it was given 2."},
      {"EmptyGraph",
       [] {
         return raisedWhat<graphs::EmptyGraph, &graphs::raiseEmptyGraph>(graphs::EmptyGraph());
       },
       "The graph is empty; it has no vertex or edge to look up."},
  };
  for (const SentenceCase& c : cases) {
    SCOPED_TRACE(c.name);
    // what() returns a std::string, so this compares characters and not pointers.
    EXPECT_EQ(c.what(), c.expected);
  }
}

}  // namespace
