// Vertex counts weighed against the memory the process has left, under a figure the test fixes:
// every count up to the limit is built, one more is refused before anything is allocated, and
// additions are measured from the graph's next ID. The handlers are called as their adaptors
// call them.
#include <cstdint>
#include <vector>

#include "classes/graph_constructor.hpp"
#include "classes/graph_handlers.hpp"
#include "cx/except.hpp"
#include "expect_graph_error.hpp"
#include "graph/graph.hpp"
#include "graph/graph_handle.hpp"
#include "graph/vertex_capacity.hpp"
#include "host_test.hpp"
#include "memory_override.hpp"
#include "zkhost/values.hpp"

namespace {

using zkhost::Array;

class GraphVertexCapacityTest : public zktest::HostTest {
 protected:
  void TearDown() override {
    handle.reset(nullptr, false);
    zktest::HostTest::TearDown();
  }

  // Graph("directed", true, x), into the fixture's handle.
  void construct(const Array& x) {
    const Array option = zkhost::string("directed");
    const Array yes = zkhost::logicalScalar(true);
    const DYNValue in[] = {DYNValue::fromArray(option.get()), DYNValue::fromArray(yes.get()),
                           DYNValue::fromArray(x.get())};
    constructGraph(&handle, 3, in);
  }
  // addVertex(x) on the fixture's graph; answers the dimensions of the new IDs' array.
  std::vector<vxSize> addVertex(const Array& x) {
    const DYNValue in[] = {DYNValue::fromArray(x.get())};
    DYNValue out[1];
    Graph_addVertex(&handle, 1, out, 1, in);
    return zkhost::dimensions(Array(out[0].array()));
  }
  unsigned vertexCount() const { return handle.get()->vertexCount(); }
  // The largest ID a new graph could give with the memory the test set.
  static std::int64_t largestForANewGraph() {
    return largestAffordableVertexId(gphGraph<DirectedGraph>());
  }

  zktest::ScopedMemoryAvailable memory{std::uint64_t{1} << 20};
  gphGraphHandle handle;
};

TEST_F(GraphVertexCapacityTest, TheLimitIsExactlyWhatMemoryAllows) {
  const std::int64_t largest = largestForANewGraph();
  ASSERT_GT(largest, 100);
  ASSERT_LT(largest, 100000);
  // Every ID up to the limit can be given; one more cannot, as a count or as a matrix ID.
  construct(zkhost::doubleScalar(static_cast<double>(largest + 1)));
  EXPECT_EQ(static_cast<std::int64_t>(vertexCount()), largest + 1);
  EXPECT_GRAPH_ERROR(construct(zkhost::doubleScalar(static_cast<double>(largest + 2))),
                     "VertexIDOutOfRange", largest + 1, 0, largest);
  EXPECT_GRAPH_ERROR(construct(zkhost::doubleRow({0, static_cast<double>(largest + 1)})),
                     "VertexIDOutOfRange", largest + 1, 0, largest);
  EXPECT_EQ(vertexCount(), 0u);  // refused before anything was added
  // Less memory, a lower limit.
  memory.set(std::uint64_t{1} << 19);
  EXPECT_LT(largestForANewGraph(), largest);
}

TEST_F(GraphVertexCapacityTest, AddVertexCountsAreMeasuredFromTheNextId) {
  const std::int64_t room = largestForANewGraph() + 1;
  const std::int64_t last = room + 2;  // the largest ID a vertex added to three can get
  struct Case {
    const char* name;
    Array count;
    std::vector<zktest::ErrorArg> expected;
  };
  const Case cases[] = {
      {"a count one too many",
       zkhost::numericScalar(vxUINT32_CLASS, double(room + 1)),
       {last + 1, 3, last}},
      {"a uint64 count of 2^40",
       zkhost::uint64Scalar(std::uint64_t{1} << 40),
       {(std::int64_t{1} << 40) + 2, 3, last}},
      {"a negative count", zkhost::numericScalar(vxINT8_CLASS, -1), {-1, 3, last}},
      {"a count below int32",
       zkhost::numericScalar(vxINT64_CLASS, -3000000000.0),
       {-3000000000LL, 3, last}},
      {"one value too many",
       zkhost::numericRow(vxDOUBLE_CLASS, std::vector<double>(room + 1, 1.0)),
       {last + 1, 3, last}},
  };
  construct(zkhost::uint32Scalar(3));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(zktest::raisesGraphErrorWith([&] { addVertex(c.count); }, "VertexIDOutOfRange",
                                             c.expected));
    EXPECT_EQ(vertexCount(), 3u);
  }
  EXPECT_EQ(addVertex(zkhost::numericScalar(vxUINT32_CLASS, double(room))),
            (std::vector<vxSize>{static_cast<vxSize>(room), 1}));
}

// Small additions are not weighed against the memory left: they need less than a megabyte.
TEST_F(GraphVertexCapacityTest, OnlyLargeAdditionsAskForTheMemoryLeft) {
  memory.set(1);
  construct(zkhost::uint32Scalar(3));
  addVertex(zkhost::uint32Scalar(10));
  EXPECT_EQ(vertexCount(), 13u);
  EXPECT_GRAPH_ERROR(addVertex(zkhost::uint32Scalar(5000)), "VertexIDOutOfRange", 5012, 13, 12);
  EXPECT_EQ(vertexCount(), 13u);
}

// IDs below a next ID are retired by growing the table, weighed against the memory left first:
// entries it cannot hold are refused with the table as it was.
TEST_F(GraphVertexCapacityTest, RetiringIdsWeighsTheTableEntriesAgainstTheMemoryLeft) {
  gphUndirectedGraph g;
  g.addVertex(0.0);
  retireIdsBelow(g, 5);
  EXPECT_EQ(nextVertexId(g), 5u);
  EXPECT_EQ(g.vertexIds(), (VertexIdList{0}));
  EXPECT_EQ(g.maxId(), 0u);
  retireIdsBelow(g, 2);  // below the next ID: nothing changes
  EXPECT_EQ(g.addVertex(0.0), 5u);

  // The table is moved into a block of the new size.
  const std::uint64_t next = 1006;
  memory.set(next * sizeof(VertexDescriptor) - 1);
  EXPECT_THROW(retireIdsBelow(g, next), cx::except::bad_alloc);
  EXPECT_EQ(nextVertexId(g), 6u);
  memory.set(next * sizeof(VertexDescriptor));
  retireIdsBelow(g, next);
  EXPECT_EQ(g.addVertex(0.0), 1006u);
  EXPECT_EQ(g.vertexIds(), (VertexIdList{0, 5, 1006}));
}

}  // namespace
