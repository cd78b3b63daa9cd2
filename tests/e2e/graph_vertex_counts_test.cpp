// Vertex counts that memory cannot hold, given or implied by the largest ID of an edge matrix,
// and counts or matrix IDs that are no whole number, through the host: refused before anything
// is allocated, the graph unchanged, with arguments that state the value as given.
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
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
using zktest::refusedBeyondMemory;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

class GraphVertexCountsTest : public GraphClassTest {
 protected:
  static Array directedWith(Array argument) {
    return construct({string("directed"), logicalScalar(true), argument});
  }
};

// Counts that the memory of the process bounds exactly, and additions measured from the next
// ID, are tested with the library's own figure under a fixed limit (tests/lib).
TEST_F(GraphVertexCountsTest, ACountOrAnIdNoMemoryHoldsIsRefused) {
  EXPECT_TRUE(refusedBeyondMemory(
      [] {
        directedWith(zkhost::uint32Row({4000000000u, 0}));
      },
      4000000000LL, 0));
  EXPECT_TRUE(
      refusedBeyondMemory([] { directedWith(doubleScalar(4000000001.0)); }, 4000000000LL, 0));
  Array g = graphWithVertices(true, 3);
  EXPECT_TRUE(refusedBeyondMemory(
      [&] { call1(g, "addVertex", {zkhost::uint32Scalar(4000000000u)}); }, 4000000002LL, 3));
  EXPECT_EQ(number(g, "VertexCount"), 3);
}

TEST_F(GraphVertexCountsTest, ConstructorCountsAreReadByValue) {
  Array data = zkhost::structScalar({{"x", doubleScalar(1)}});
  struct Case {
    const char* name;
    std::vector<Array> args;
    std::int64_t refusedValue;  // VertexIDOutOfRange(value, 0, the memory's bound); or
    const char* id;             // this error with these arguments
    std::vector<zktest::ErrorArg> expected;
  };
  const Case cases[] = {
      {"a negative count", argList(doubleScalar(-3)), -3, nullptr, {}},
      {"a count beyond 32 bits", argList(doubleScalar(5e9)), 4999999999LL, nullptr, {}},
      {"a count beyond 32 bits with data",
       argList(data.sharedCopy(), doubleScalar(5e9)),
       4999999999LL,
       nullptr,
       {}},
      {"a NaN count", argList(doubleScalar(kNaN)), 0, "BadVertexIDType", {"double"}},
      {"an infinite count", argList(doubleScalar(kInfinity)), 0, "BadVertexIDType", {"double"}},
      {"a huge single count",
       argList(zkhost::numericScalar(vxSINGLE_CLASS, 1e30)),
       0,
       "BadVertexIDType",
       {"single"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Array> args = argList(string("directed"), logicalScalar(true));
    for (const Array& a : c.args) args.push_back(a.sharedCopy());
    const auto build = [&] { construct(argsOf(args)); };
    if (c.id == nullptr) {
      EXPECT_TRUE(refusedBeyondMemory(build, c.refusedValue, 0));
    } else {
      EXPECT_TRUE(zktest::raisesGraphErrorWith(build, c.id, c.expected));
    }
  }
}

TEST_F(GraphVertexCountsTest, EdgeMatrixIdsMustBeValuesThatIdsCanBe) {
  struct Case {
    const char* name;
    Array matrix;
    const char* id;
    std::vector<zktest::ErrorArg> expected;
  };
  const Case cases[] = {
      {"NaN", zkhost::doubleMatrix({{0, 1}, {kNaN, 2}}), "BadVertexIDType", {"double"}},
      {"an infinity", zkhost::doubleMatrix({{kInfinity, 1}}), "BadVertexIDType", {"double"}},
      {"beyond any 64-bit integer",
       zkhost::doubleMatrix({{0, 1e300}}),
       "BadVertexIDType",
       {"double"}},
      {"a negative fraction",
       zkhost::doubleMatrix({{0, 1}, {-1.5, 2}}),
       "VertexIDOutOfRange",
       {-1, 0, 4294967295LL}},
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
    EXPECT_TRUE(zktest::raisesGraphErrorWith([&] { directedWith(c.matrix.sharedCopy()); }, c.id,
                                             c.expected));
  }
}

}  // namespace
