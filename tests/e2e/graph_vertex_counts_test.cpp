// Vertex counts that memory cannot hold, given or implied by the largest ID of an edge matrix,
// and counts or matrix IDs that are no whole number: refused before anything is allocated, the
// graph unchanged, with arguments that state the value as given.
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "graph_class_fixture.hpp"

namespace {

using zkhost::Array;
using zkhost::doubleScalar;
using zkhost::logicalScalar;
using zkhost::string;
using zktest::argList;
using zktest::argsOf;
using zktest::GraphClassTest;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

class GraphVertexCountsTest : public GraphClassTest {
 protected:
  static Array directedWith(Array argument) {
    return construct({string("directed"), logicalScalar(true), argument});
  }
  // The largest ID a new graph could give with the memory the host reports now, read from the
  // refusal of an ID no memory holds.
  static std::int64_t largestAffordableId() {
    const auto raised = zktest::caughtGraphError([] {
      directedWith(zkhost::uint32Row({4000000000u, 0}));
    });
    if (!raised || raised->arguments.size() != 3) return -1;
    return boost::get<std::int64_t>(raised->arguments[2]);
  }
};

TEST_F(GraphVertexCountsTest, AnEdgeMatrixNamingAnIdNoMemoryHoldsIsRefused) {
  const auto raised = zktest::caughtGraphError([] {
    directedWith(zkhost::uint32Row({4000000000u, 0}));
  });
  ASSERT_TRUE(raised);
  EXPECT_EQ(raised->messageId, "VertexIDOutOfRange");
  ASSERT_EQ(raised->arguments.size(), 3u);
  EXPECT_EQ(boost::get<std::int64_t>(raised->arguments[0]), 4000000000LL);
  EXPECT_EQ(boost::get<std::int64_t>(raised->arguments[1]), 0);
  const std::int64_t largest = boost::get<std::int64_t>(raised->arguments[2]);
  EXPECT_GT(largest, 1000000);  // any machine that runs this suite holds a million vertices
  EXPECT_LT(largest, 4000000000LL);
}

TEST_F(GraphVertexCountsTest, TheLimitIsExactlyWhatTheHostsMemoryAllows) {
  uxSetMemoryAvailable(std::uint64_t{1} << 20);
  const std::int64_t largest = largestAffordableId();
  ASSERT_GT(largest, 100);
  ASSERT_LT(largest, 100000);
  // Every ID up to the limit can be given; one more cannot.
  Array full = directedWith(doubleScalar(static_cast<double>(largest + 1)));
  EXPECT_EQ(number(full, "VertexCount"), static_cast<double>(largest + 1));
  EXPECT_GRAPH_ERROR(directedWith(doubleScalar(static_cast<double>(largest + 2))),
                     "VertexIDOutOfRange", largest + 1, 0, largest);
  EXPECT_GRAPH_ERROR(directedWith(zkhost::doubleRow({0, static_cast<double>(largest + 1)})),
                     "VertexIDOutOfRange", largest + 1, 0, largest);
  // Less memory, a lower limit.
  uxSetMemoryAvailable(std::uint64_t{1} << 19);
  EXPECT_LT(largestAffordableId(), largest);
}

TEST_F(GraphVertexCountsTest, AddVertexCountsAreMeasuredFromTheNextId) {
  uxSetMemoryAvailable(std::uint64_t{1} << 20);
  const std::int64_t room = largestAffordableId() + 1;
  Array g = graphWithVertices(true, 3);
  const std::int64_t last = room + 2;  // the largest ID a vertex added now can get
  struct Case {
    const char* name;
    std::vector<Array> args;
    std::vector<zktest::ErrorArg> expected;
  };
  const Case cases[] = {
      {"a count one too many",
       argList(zkhost::numericScalar(vxUINT32_CLASS, double(room + 1))),
       {last + 1, 3, last}},
      {"a uint64 count of 2^40",
       argList(zkhost::uint64Scalar(std::uint64_t{1} << 40)),
       {(std::int64_t{1} << 40) + 2, 3, last}},
      {"a negative count", argList(zkhost::numericScalar(vxINT8_CLASS, -1)), {-1, 3, last}},
      {"a count below int32",
       argList(zkhost::numericScalar(vxINT64_CLASS, -3000000000.0)),
       {-3000000000LL, 3, last}},
      {"one value too many",
       argList(zkhost::numericRow(vxDOUBLE_CLASS, std::vector<double>(room + 1, 1.0))),
       {last + 1, 3, last}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    zktest::expectErrorCase([&] { call1(g, "addVertex", argsOf(c.args)); }, "VertexIDOutOfRange",
                            c.expected);
    EXPECT_EQ(number(g, "VertexCount"), 3);
  }
  EXPECT_EQ(zkhost::dimensions(
                call1(g, "addVertex", {zkhost::numericScalar(vxUINT32_CLASS, double(room))})),
            (std::vector<vxSize>{static_cast<vxSize>(room), 1}));
}

// Small additions are not weighed against the host's memory: they need less than a megabyte.
TEST_F(GraphVertexCountsTest, OnlyLargeAdditionsAskTheHostForMemory) {
  uxSetMemoryAvailable(1);
  Array g = graphWithVertices(true, 3);
  call1(g, "addVertex", {zkhost::uint32Scalar(10)});
  EXPECT_EQ(number(g, "VertexCount"), 13);
  EXPECT_GRAPH_ERROR(call1(g, "addVertex", {zkhost::uint32Scalar(5000)}), "VertexIDOutOfRange",
                     5012, 13, 12);
  EXPECT_EQ(number(g, "VertexCount"), 13);
}

TEST_F(GraphVertexCountsTest, ConstructorCountsAreReadByValue) {
  uxSetMemoryAvailable(std::uint64_t{1} << 20);
  const std::int64_t largest = largestAffordableId();
  Array data = zkhost::structScalar({{"x", doubleScalar(1)}});
  struct Case {
    const char* name;
    std::vector<Array> args;
    const char* id;
    std::vector<zktest::ErrorArg> expected;
  };
  const Case cases[] = {
      {"a negative count", argList(doubleScalar(-3)), "VertexIDOutOfRange", {-3, 0, largest}},
      {"a count beyond 32 bits",
       argList(doubleScalar(5e9)),
       "VertexIDOutOfRange",
       {4999999999LL, 0, largest}},
      {"a count beyond 32 bits with data",
       argList(data.sharedCopy(), doubleScalar(5e9)),
       "VertexIDOutOfRange",
       {4999999999LL, 0, largest}},
      {"a NaN count", argList(doubleScalar(kNaN)), "BadVertexIDType", {"double"}},
      {"an infinite count", argList(doubleScalar(kInfinity)), "BadVertexIDType", {"double"}},
      {"a huge single count",
       argList(zkhost::numericScalar(vxSINGLE_CLASS, 1e30)),
       "BadVertexIDType",
       {"single"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Array> args = argList(string("directed"), logicalScalar(true));
    for (const Array& a : c.args) args.push_back(a.sharedCopy());
    zktest::expectErrorCase([&] { construct(argsOf(args)); }, c.id, c.expected);
  }
}

TEST_F(GraphVertexCountsTest, EdgeMatrixIdsMustBeWholeNumbersThatIdsCanBe) {
  struct Case {
    const char* name;
    Array matrix;
    const char* id;
    std::vector<zktest::ErrorArg> expected;
  };
  const Case cases[] = {
      {"NaN", zkhost::doubleMatrix({{0, 1}, {kNaN, 2}}), "BadVertexIDType", {"double"}},
      {"an infinity", zkhost::doubleMatrix({{kInfinity, 1}}), "BadVertexIDType", {"double"}},
      {"a fraction", zkhost::doubleMatrix({{0, 1.5}}), "BadVertexIDType", {"double"}},
      {"a negative double",
       zkhost::doubleMatrix({{0, 1}, {-1, 2}}),
       "VertexIDOutOfRange",
       {-1, 0, 4294967295LL}},
      {"a negative int32",
       zkhost::numericMatrix(vxINT32_CLASS, {{-2, 0}}),
       "VertexIDOutOfRange",
       {-2, 0, 4294967295LL}},
      {"a uint64 beyond 32 bits",
       zkhost::numericMatrix(vxUINT64_CLASS, {{4294967296.0, 0}}),
       "VertexIDOutOfRange",
       {4294967296LL, 0, 4294967295LL}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    zktest::expectErrorCase([&] { directedWith(c.matrix.sharedCopy()); }, c.id, c.expected);
  }
}

}  // namespace
