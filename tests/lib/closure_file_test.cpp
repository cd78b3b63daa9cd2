// The closure edge file reader: files that read, every refusal with its arguments in the order
// the reader meets them, the chunking seen through the byte counts of a short second chunk, and
// the file closed on every path (the process's open descriptors are counted around each test).
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "closure/closure_file.hpp"
#include "closure/closure_graph.hpp"
#include "closure/transitive_closure.hpp"
#include "closure_files.hpp"
#include "expect_graph_error.hpp"
#include "host_test.hpp"
#include "memory_override.hpp"

namespace {

using zktest::closureFileBytes;
using zktest::ClosureRecords;
using zktest::ErrorArg;
using Edges = ClosureEdgeList;

// The C library's message for an error number. The expected texts are made at run time because
// their wording depends on the platform.
std::string systemText(int error) { return std::strerror(error); }

class ClosureFileTest : public zktest::HostTest {
 protected:
  // The base class is set up first, so descriptors it opens are already in the starting count and
  // are not taken for a leak.
  void SetUp() override {
    HostTest::SetUp();
    descriptorsAtStart_ = zktest::openDescriptorCount();
  }
  // Counts before the base class is torn down, so its own clean-up cannot alter the number. The
  // check also runs after tests whose reads were refused, which covers the error paths.
  void TearDown() override {
    EXPECT_EQ(zktest::openDescriptorCount(), descriptorsAtStart_) << "the reader left a file open";
    HostTest::TearDown();
  }

  zktest::ScratchDir dir;
  // A fixed figure for the memory the process has left, so that the bound the refusals name
  // stays put while the test runs.
  zktest::ScopedMemoryAvailable memory{std::uint64_t{1} << 30};

 private:
  std::size_t descriptorsAtStart_ = 0;
};

// --- Files that read ---------------------------------------------------------------------------

struct ReadCase {
  const char* name;
  std::string bytes;
  // Bytes per vertex ID. A record is a source and a target, so it takes twice this many.
  std::int32_t width;
  // One more than the largest ID in the records that are read, since IDs count from 0.
  std::size_t vertices;
  // The walk goes by ascending source and keeps file order among edges of one source.
  Edges edges;  // in walk order
};

TEST_F(ClosureFileTest, ReadsRecordsInFileOrderIntoTheWalk) {
  // {5, 2} names vertices 0 to 5, hence six. In the 8-byte case only the low 32 bits count, so
  // 0xFFFFFFFF00000005 is 5. In the last case the header says one record, so {7, 7} is ignored and
  // does not raise the vertex count to 8.
  const ReadCase cases[] = {
      {"two edges", closureFileBytes({{1, 3}, {3, 0}}, 4), 4, 4, {{1, 3}, {3, 0}}},
      {"one edge names six vertices", closureFileBytes({{5, 2}}, 4), 4, 6, {{5, 2}}},
      {"upper halves of 8-byte IDs ignored",
       closureFileBytes({{0xFFFFFFFF00000005u, 0xABCDEF0100000002u}}, 8),
       8,
       6,
       {{5, 2}}},
      {"duplicates and loops kept",
       closureFileBytes({{2, 2}, {0, 1}, {0, 1}}, 4),
       4,
       3,
       {{0, 1}, {0, 1}, {2, 2}}},
      {"records after the count are not read",
       closureFileBytes({{0, 1}, {7, 7}}, 4, 1),
       4,
       2,
       {{0, 1}}},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    gphTClosure closure;
    readClosureFile(closure, dir.file("case.bin", c.bytes), c.width);
    EXPECT_EQ(closure.vertexCount(), c.vertices);
    EXPECT_EQ(closure.edgeCount(), c.edges.size());
    EXPECT_EQ(closure.edges(), c.edges);
  }
}

TEST_F(ClosureFileTest, ACountOfZeroIsAnEmptyClosureWithAnyWidthTheBufferHolds) {
  const std::string path = dir.file("empty.bin", closureFileBytes({}, 4));
  // With no records to read, the width is not checked against the supported sizes. 4000000 makes a
  // record of 8,000,000 bytes, exactly the buffer's size, and INT32_MIN doubled wraps to 0 in 32
  // bits.
  for (const std::int32_t width : {0, 1, 3, 4, 8, 4000000, INT32_MIN}) {
    SCOPED_TRACE(width);
    gphTClosure closure;
    readClosureFile(closure, path, width);
    EXPECT_EQ(closure.vertexCount(), 0u);
    EXPECT_EQ(closure.edgeCount(), 0u);
  }
}

// 1,000,001 records of width 4 are two chunks, 1,000,000 records and 1.
TEST_F(ClosureFileTest, ReadsMoreRecordsThanOneChunkHolds) {
  ClosureRecords records;
  // 7919 has no factor in common with 5000, so the sources take every value from 0 to 4999.
  // Targets stop at 3000, so the vertex count of 5000 comes from the sources.
  for (std::uint64_t i = 0; i < 1000001; ++i) records.emplace_back((i * 7919) % 5000, i % 3001);
  gphTClosure closure;
  readClosureFile(closure, dir.file("big.bin", closureFileBytes(records, 4)), 4);

  Edges expected(records.begin(), records.end());
  // The sort has to be stable and compare sources only. Edges with the same source must stay in
  // file order, and a sort on whole pairs would arrange them by target instead.
  std::stable_sort(expected.begin(), expected.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  EXPECT_EQ(closure.vertexCount(), 5000u);
  EXPECT_EQ(closure.edges(), expected);

  // The same file one record short: the first chunk is read whole, the second asks for exactly
  // the one record that is missing.
  records.pop_back();
  // The header still promises 1,000,001 records although one has been removed.
  const std::string shortPath = dir.file("short.bin", closureFileBytes(records, 4, 1000001));
  gphTClosure partial;
  // The second chunk asks for one record, 2 * 4 = 8 bytes, and gets 0. Reaching the end of a file
  // is not a system error, so the text is the one for error number 0.
  EXPECT_GRAPH_ERROR(readClosureFile(partial, shortPath, 4), "CannotReadFileNBytes", 8, shortPath,
                     0, systemText(0));
  // The edges of the first chunk were added before the second was read, and they stay in the
  // closure after the refusal.
  EXPECT_EQ(partial.edgeCount(), 1000000u);
}

// --- Refusals ---------------------------------------------------------------------------------

struct RefusalCase {
  const char* name;
  std::string bytes;  // the file's contents
  std::int32_t width;
  const char* id;
  // Builds the expected arguments from the path, which is known only once the test has written the
  // file.
  std::function<std::vector<ErrorArg>(const std::string& path)> args;
  // Edges already in the closure when the error is raised. It is 0 unless a good record comes
  // before a bad one.
  std::size_t edgesKept = 0;
};

// A header that promises this many records, with none behind it. Cases append raw bytes to it
// where the width is not a real one.
std::string header(std::uint32_t count) { return closureFileBytes({}, 4, count); }

TEST_F(ClosureFileTest, RefusesInTheOrderTheReaderMeetsEachFault) {
  const std::uint64_t beyond = 4000000000u;
  // Record size is twice the width in unsigned 32-bit arithmetic: -1 gives 4294967294, INT32_MIN
  // gives 0, and INT32_MIN + 2 gives 4, so that one reads a 4-byte chunk before its width is
  // refused. A width of 3 is likewise refused only after its 6 bytes are in, and a short read is
  // reported first. Read counts are in whole records: of 16 bytes wanted, 12 are there and 8 are
  // reported.
  const std::vector<RefusalCase> cases = {
      {"empty file", "", 4, "CannotReadFileNBytes",
       [](const std::string& p) -> std::vector<ErrorArg> {
         return {4, p, 0, systemText(0)};
       }},
      {"three-byte header", std::string("\x01\x00\x00", 3), 4, "CannotReadFileNBytes",
       [](const std::string& p) -> std::vector<ErrorArg> {
         return {4, p, 0, systemText(0)};
       }},
      {"record larger than the buffer", closureFileBytes({{0, 1}}, 4), 4000001, "EdgeTooLarge",
       [](const std::string&) -> std::vector<ErrorArg> {
         return {8000002, 8000000};
       }},
      {"negative width, as unsigned", closureFileBytes({{0, 1}}, 4), -1, "EdgeTooLarge",
       [](const std::string&) -> std::vector<ErrorArg> {
         return {4294967294u, 8000000};
       }},
      {"width 0 before any record is read", header(1), 0, "BadVertexIDSize",
       [](const std::string&) -> std::vector<ErrorArg> {
         return {0, "32, 64"};
       }},
      {"width whose record size wraps to 0", header(1), INT32_MIN, "BadVertexIDSize",
       [](const std::string&) -> std::vector<ErrorArg> {
         return {2147483648u, "32, 64"};
       }},
      {"width 3 once the chunk is in", header(1) + std::string(6, '\0'), 3, "BadVertexIDSize",
       [](const std::string&) -> std::vector<ErrorArg> {
         return {3, "32, 64"};
       }},
      {"width 3 with a short chunk", header(1) + std::string(3, '\0'), 3, "CannotReadFileNBytes",
       [](const std::string& p) -> std::vector<ErrorArg> {
         return {6, p, 0, systemText(0)};
       }},
      {"wrapped width reads a chunk, then is refused", header(1) + std::string(4, '\0'),
       INT32_MIN + 2, "BadVertexIDSize",
       [](const std::string&) -> std::vector<ErrorArg> {
         return {2147483650u, "32, 64"};
       }},
      {"count above the records", closureFileBytes({{0, 1}, {1, 2}}, 4, 3), 4,
       "CannotReadFileNBytes",
       [](const std::string& p) -> std::vector<ErrorArg> {
         return {24, p, 16, systemText(0)};
       }},
      {"half a record at the end", closureFileBytes({{0, 1}}, 4, 2) + std::string(4, '\0'), 4,
       "CannotReadFileNBytes",
       [](const std::string& p) -> std::vector<ErrorArg> {
         return {16, p, 8, systemText(0)};
       }},
      {"an ID whose closure memory cannot hold", closureFileBytes({{0, 1}, {beyond, 2}}, 4), 4,
       "VertexIDOutOfRange",
       [beyond](const std::string&) -> std::vector<ErrorArg> {
         return {beyond, 0, closureVertexCapacity() - 1};
       },
       1},
      {"a large target ID is refused too", closureFileBytes({{1, 0xFFFFFFFFu}}, 8), 8,
       "VertexIDOutOfRange",
       [](const std::string&) -> std::vector<ErrorArg> {
         return {0xFFFFFFFFu, 0, closureVertexCapacity() - 1};
       }},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.file("case.bin", c.bytes);
    gphTClosure closure;
    EXPECT_TRUE(zktest::raisesGraphErrorWith([&] { readClosureFile(closure, path, c.width); }, c.id,
                                             c.args(path)));
    // A short chunk adds none of its records, even complete ones, so only the case with a good
    // record ahead of the bad ID keeps an edge.
    EXPECT_EQ(closure.edgeCount(), c.edgesKept);
  }
}

// The bound follows what the process has left: with nothing to spare even the first vertices
// are refused, before the vertex set grows.
TEST_F(ClosureFileTest, WithNoMemoryLeftEvenTheFirstVerticesAreRefused) {
  memory.set(1);
  const std::string path = dir.file("small.bin", closureFileBytes({{0, 1}}, 4));
  gphTClosure closure;
  // With one byte left the capacity is 0, so the highest allowed ID is reported as -1. The refusal
  // names 1, the larger ID of the record, although 0 does not fit either.
  EXPECT_GRAPH_ERROR(readClosureFile(closure, path, 4), "VertexIDOutOfRange", 1, 0, -1);
  EXPECT_EQ(closure.vertexCount(), 0u);
}

TEST_F(ClosureFileTest, ReportsWhatTheSystemSaysWhenAFileCannotBeOpenedOrRead) {
  // Only builds the path and creates no file, so that opening it fails.
  const std::string missing = dir.pathOf("no such file.bin");
  gphTClosure closure;
  EXPECT_GRAPH_ERROR(readClosureFile(closure, missing, 4), "CannotOpenFile", missing,
                     systemText(ENOENT));
  // A directory opens for reading here, and the first read is what fails.
  const std::string directory = dir.path().string();
  // The 4 bytes are the header. Unlike a file that ends early, this read fails in the system, so
  // the text is that of EISDIR.
  EXPECT_GRAPH_ERROR(readClosureFile(closure, directory, 4), "CannotReadFileNBytes", 4, directory,
                     0, systemText(EISDIR));
}

}  // namespace
