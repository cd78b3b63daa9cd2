// Name IDs: interning, stable texts, joined strings.
#include <string>

#include "host_test.hpp"
#include "zdyn/zdyn_host.hpp"

namespace {

class ZdynNames : public zktest::HostTest {};

TEST_F(ZdynNames, EqualTextsGiveEqualIdsAndDifferentTextsDifferentOnes) {
  const DYNNameID a("Graph"), b(std::string("Gra").append("ph").c_str()), c("graph");
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);  // names are case-sensitive
  EXPECT_EQ(DYNNameID(DYNString("Graph")), a);
  const DYNNameID copy(a);
  EXPECT_EQ(copy.value(), a.value());
}

TEST_F(ZdynNames, TextsStayWhereTheyWereAnsweredWhileMoreNamesAreInterned) {
  const DYNNameID first("zdyn-names-first");
  const char* text = DYNDictionary::getString(first);
  for (int i = 0; i < 5000; ++i) DYNNameID(("zdyn-names-filler-" + std::to_string(i)).c_str());
  EXPECT_EQ(DYNDictionary::getString(first), text);
  EXPECT_STREQ(text, "zdyn-names-first");
}

TEST_F(ZdynNames, JoinedStringsUseOneSeparator) {
  const DYNString joined(DYNString("zelkor.internal.container.graph"), '.', DYNString("Graph"));
  EXPECT_STREQ(joined.c_str(), "zelkor.internal.container.graph.Graph");
  EXPECT_STREQ(DYNString(DYNString("Vertex"), ' ', DYNString("scalar")).c_str(), "Vertex scalar");
  EXPECT_STREQ(DYNString(nullptr).c_str(), "");
}

TEST_F(ZdynNames, TheEmptyTextIsANameLikeAnyOther) {
  const DYNNameID empty("");
  EXPECT_STREQ(DYNDictionary::getString(empty), "");
  EXPECT_EQ(DYNNameID(static_cast<const char*>(nullptr)), empty);
}

TEST_F(ZdynNames, EveryNameMadeIsCounted) {
  const std::size_t before = zdynCallCounters().nameIds;
  DYNNameID("zdyn-counted-1");
  DYNNameID(DYNString("zdyn-counted-2"));
  EXPECT_EQ(zdynCallCounters().nameIds, before + 2);
}

}  // namespace
