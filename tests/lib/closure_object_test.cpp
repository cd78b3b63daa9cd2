// The closure object: vertex checks, out-edges, and EdgeRange paging. Paging sequences come as
// a table (first page, continuing pages, restarts, pages past the end) and as seeded random
// sequences checked against the slice of the whole edge walk that each page must be.
#include <cstdint>
#include <iostream>
#include <limits>
#include <random>
#include <utility>
#include <vector>

#include "closure/closure_graph.hpp"
#include "closure/transitive_closure.hpp"
#include "expect_graph_error.hpp"
#include "host_test.hpp"
#include "ux/ux_host.hpp"

namespace {

using Edges = ClosureEdgeList;

// Ten edges over seven vertices; vertices 0, 2 and 4 have none, so the walk has to step over
// empty out-edge lists at the start and in the middle.
gphTClosure tenEdges() {
  gphTClosure closure;
  // Sources arrive in ascending order, but the targets of one source do not: source 1 lists 6, 1,
  // 3. A walk that sorted targets would therefore give a different list. The set also holds
  // self-loops, {1, 1}, {3, 3} and {6, 6}.
  const Edges edges = {{1, 6}, {1, 1}, {1, 3}, {3, 0}, {3, 1},
                       {3, 5}, {3, 3}, {5, 2}, {6, 6}, {6, 1}};
  for (const auto& e : edges) closure.addEdge(e.first, e.second);
  return closure;
}

// The range is half-open and needs from <= to <= all.size(), because the iterators are not
// checked. Equal bounds give an empty list, which is how the tables describe a page past the end:
// slice(all, 10, 10).
Edges slice(const Edges& all, std::size_t from, std::size_t to) {
  return Edges(all.begin() + static_cast<std::ptrdiff_t>(from),
               all.begin() + static_cast<std::ptrdiff_t>(to));
}

class ClosureObjectTest : public zktest::HostTest {};

TEST_F(ClosureObjectTest, WalksEdgesBySourceInTheOrderTheyWereAdded) {
  const gphTClosure closure = tenEdges();
  // The count is the largest ID used plus one, 6 + 1, not the number of vertices with edges.
  // Vertex 4 occurs in no edge and still counts, so asking for its successors gives an empty list
  // and no error.
  EXPECT_EQ(closure.vertexCount(), 7u);
  EXPECT_EQ(closure.edgeCount(), 10u);
  EXPECT_EQ(
      closure.edges(),
      (Edges{{1, 6}, {1, 1}, {1, 3}, {3, 0}, {3, 1}, {3, 5}, {3, 3}, {5, 2}, {6, 6}, {6, 1}}));
  EXPECT_EQ(closure.outDegree(3), 4u);
  EXPECT_EQ(closure.outDegree(0), 0u);
  EXPECT_EQ(closure.successors(6), (Edges{{6, 6}, {6, 1}}));
  EXPECT_TRUE(closure.successors(4).empty());
}

TEST_F(ClosureObjectTest, AnIdIsValidWhenItIsBelowTheVertexCount) {
  const gphTClosure closure = tenEdges();
  // The numbers are the refused ID, the lowest valid ID and the highest. With seven vertices, 7 is
  // the first ID refused.
  EXPECT_GRAPH_ERROR(closure.outDegree(7), "VertexIDOutOfRange", 7, 0, 6);
  EXPECT_GRAPH_ERROR(closure.successors(4294967295u), "VertexIDOutOfRange", 4294967295u, 0, 6);

  const gphTClosure empty;
  for (const std::uint32_t id : {0u, 5u, 4294967295u}) {
    SCOPED_TRACE(id);
    // With no vertex the reported upper bound equals 0 - 1 in unsigned 32-bit arithmetic,
    // 4294967295. That ID is refused as well, so validity follows from comparing with the vertex
    // count and not from the printed range.
    EXPECT_GRAPH_ERROR(empty.outDegree(id), "VertexIDOutOfRange", id, 0, 4294967295u);
    EXPECT_GRAPH_ERROR(empty.successors(id), "VertexIDOutOfRange", id, 0, 4294967295u);
  }
  EXPECT_TRUE(empty.edges().empty());
}

// One edgeRange call with its expected outcome. A count of 0 asks for all remaining edges, and the
// end is cut to the walk's ten edges: start 8 with count 4 gives [8, 10).
struct Page {
  std::uint32_t start;
  std::uint32_t count;
  std::size_t from;  // the page is edges [from, to) of the walk
  std::size_t to;
  bool continues;  // goes on where the previous page stopped
};

struct PagingCase {
  const char* name;
  std::vector<Page> pages;
};

TEST_F(ClosureObjectTest, PagesAreSlicesOfTheWalkWhateverTheCursorHeld) {
  // Two rows guard the arithmetic. For start 3 and count 0xFFFFFFFF a 32-bit sum wraps to 2, an
  // end before the start, while the page must be [3, 10). Start 12 gives an empty page and leaves
  // the cursor at 12, so the second call with 12 counts as continuing.
  const PagingCase cases[] = {
      {"pages of four", {{0, 4, 0, 4, false}, {4, 4, 4, 8, true}, {8, 4, 8, 10, true}}},
      {"all from a start, after a page that stopped there",
       {{0, 4, 0, 4, false}, {4, 0, 4, 10, true}}},
      {"all from a start, seeking", {{4, 0, 4, 10, false}}},
      {"everything", {{0, 0, 0, 10, false}}},
      {"count of -1 is everything from the start", {{3, 0xFFFFFFFFu, 3, 10, false}}},
      {"count beyond the end", {{9, 5, 9, 10, false}}},
      {"past the end, twice", {{12, 1, 10, 10, false}, {12, 1, 10, 10, true}}},
      {"exactly at the end", {{0, 10, 0, 10, false}, {10, 1, 10, 10, true}}},
      {"the largest start", {{0xFFFFFFFFu, 3, 10, 10, false}}},
      {"start 0 always starts again",
       {{0, 3, 0, 3, false}, {3, 3, 3, 6, true}, {0, 3, 0, 3, false}}},
      {"out of order",
       {{5, 2, 5, 7, false},
        {0, 2, 0, 2, false},
        {7, 3, 7, 10, false},
        {5, 5, 5, 10, false},
        {10, 2, 10, 10, true}}},
      {"seeking into an empty list's place", {{7, 1, 7, 8, false}, {8, 1, 8, 9, true}}},
  };
  for (const PagingCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new closure for each case resets the cursor, while the pages within a case share it and
    // must run in table order.
    gphTClosure closure = tenEdges();
    const Edges all = closure.edges();
    for (const Page& page : c.pages) {
      SCOPED_TRACE(testing::Message() << "EdgeRange(" << page.start << ", " << page.count << ")");
      // The position has to be read first, because edgeRange moves it.
      const std::uint32_t before = closure.cursor().position;
      // This checks the table's own flag, so a row meant to continue cannot quietly become a seek
      // when someone edits the pages before it. Start 0 is excluded because it restarts the walk
      // whatever the cursor holds.
      EXPECT_EQ(page.continues, page.start != 0 && page.start == before);
      EXPECT_EQ(closure.edgeRange(page.start, page.count), slice(all, page.from, page.to));
      // The cursor advances from the requested start, not from the clipped one: start 8 with two
      // edges returned ends at 10, and start 12 with none stays at 12.
      EXPECT_EQ(closure.cursor().position,
                static_cast<std::uint32_t>(page.start + (page.to - page.from)));
    }
  }
}

TEST_F(ClosureObjectTest, RandomPagingSequencesAnswerTheirSlices) {
  // A fixed seed makes a failure repeatable. The values are reduced with % because the standard
  // fixes the output of mt19937 but not that of the distribution classes.
  const unsigned seed = 20261231;
  std::cout << "seed " << seed << '\n';
  std::mt19937 random(seed);
  gphTClosure closure;
  for (int i = 0; i < 400; ++i) {
    const auto source = static_cast<std::uint32_t>(random() % 60);
    closure.addEdge(source, static_cast<std::uint32_t>(random() % 60));
  }
  // The expected pages are cut from one full walk, so this test compares paging with edges() and
  // says nothing about the order of edges() itself.
  const Edges all = closure.edges();
  for (int call = 0; call < 500; ++call) {
    const bool goOn = random() % 3 != 0;
    // About two calls in three go on from the cursor. The others seek anywhere from 0 to four
    // positions past the end.
    const std::uint32_t start =
        goOn ? closure.cursor().position : static_cast<std::uint32_t>(random() % (all.size() + 5));
    const auto count = static_cast<std::uint32_t>(random() % 40);
    SCOPED_TRACE(testing::Message()
                 << "call " << call << ": EdgeRange(" << start << ", " << count << ")");
    const std::size_t from = std::min<std::size_t>(start, all.size());
    // Count 0 means the rest of the walk, so it needs its own branch; from + 0 would describe an
    // empty page.
    const std::size_t to =
        count == 0 ? all.size() : std::min<std::size_t>(all.size(), from + count);
    // A fatal check, because the calls that follow start from the cursor this one leaves.
    ASSERT_EQ(closure.edgeRange(start, count), slice(all, from, to));
    // Without this rewind, continuing calls would stay at the end and mostly compare empty pages.
    // The call leaves the cursor at 1.
    if (closure.cursor().position >= all.size()) closure.edgeRange(0, 1);  // start again
  }
}

TEST_F(ClosureObjectTest, CopiesShareTheGraphAndCarryTheCursorOn) {
  gphTClosure original = tenEdges();
  original.edgeRange(0, 4);
  gphTClosure copy = original;
  EXPECT_EQ(&copy.graph(), &original.graph());
  EXPECT_EQ(copy.cursor().position, 4u);
  // Paging the copy must not disturb the original, which gives the same page for the same request
  // afterwards.
  EXPECT_EQ(copy.edgeRange(4, 3), (Edges{{3, 1}, {3, 5}, {3, 3}}));
  EXPECT_EQ(original.edgeRange(4, 3), (Edges{{3, 1}, {3, 5}, {3, 3}}));
}

class ClosureCapacityTest : public zktest::HostTest {
 protected:
  void TearDown() override {
    // Runs after a fatal assertion too, so the memory figure a test has set does not stay in force
    // for the tests after it.
    uxSetMemoryAvailable(0);
    HostTest::TearDown();
  }
};

TEST_F(ClosureCapacityTest, RefusesAVertexCountMemoryCannotHoldBeforeGrowing) {
  // 4,000,000,000 vertices of the closure graph are over 100 GB.
  uxSetMemoryAvailable(std::uint64_t{1} << 30);
  const std::uint64_t capacity = closureVertexCapacity();
  // The premise of the test: ID 4000000000 needs 4000000001 vertices, so the refusals below are
  // due only while the capacity is smaller than that.
  ASSERT_LT(capacity, 4000000001u);
  gphTClosure closure;
  // Gives the graph three vertices and one edge, so the last two checks can tell an untouched
  // graph from one that grew or lost something.
  closure.addEdge(2, 0);
  EXPECT_GRAPH_ERROR(closure.addEdge(4000000000u, 1), "VertexIDOutOfRange", 4000000000u, 0,
                     capacity - 1);
  // The largest ID is tried as a target. It needs 2^32 vertices, a number that wraps to 0 in 32
  // bits, so the comparison with the capacity must be made in a wider type.
  EXPECT_GRAPH_ERROR(closure.addEdge(0, 4294967295u), "VertexIDOutOfRange", 4294967295u, 0,
                     capacity - 1);
  EXPECT_EQ(closure.vertexCount(), 3u);
  EXPECT_EQ(closure.edges(), (Edges{{2, 0}}));
}

TEST_F(ClosureCapacityTest, FollowsWhatTheHostHasLeft) {
  const std::uint64_t bytesPerVertex = 2 * sizeof(ClosureGraph::stored_vertex);
  // One byte short of room for 1001 vertices, so the division must round down to 1000.
  uxSetMemoryAvailable(1000 * bytesPerVertex + bytesPerVertex - 1);
  EXPECT_EQ(closureVertexCapacity(), 1000u);
  gphTClosure closure;
  // ID 999 needs exactly the 1000 vertices that fit; ID 1000 in the next call is the first one too
  // many.
  closure.addEdge(999, 0);
  EXPECT_GRAPH_ERROR(closure.addEdge(3, 1000), "VertexIDOutOfRange", 1000, 0, 999);
  EXPECT_EQ(closure.vertexCount(), 1000u);
  // Edges between existing vertices need no room for vertices.
  uxSetMemoryAvailable(1);
  EXPECT_EQ(closureVertexCapacity(), 0u);
  closure.addEdge(998, 997);
  EXPECT_EQ(closure.edgeCount(), 2u);
  gphTClosure empty;
  // A capacity of 0 leaves no valid ID, and the upper bound is reported as 0 - 1 = -1, here as a
  // signed number.
  EXPECT_GRAPH_ERROR(empty.addEdge(0, 0), "VertexIDOutOfRange", 0, 0, -1);

  // Without a host limit every 32-bit ID fits.
  uxSetMemoryAvailable(std::numeric_limits<std::uint64_t>::max());
  // The capacity stops at the number of 32-bit IDs, 0 to 4294967295. That count does not fit in 32
  // bits itself, so it has to stay a 64-bit value.
  EXPECT_EQ(closureVertexCapacity(), std::uint64_t{1} << 32);
}

}  // namespace
