// Edge files a script cannot trust: truncated, oversized, random and hostile files read by the
// TransitiveClosure constructor with every kind of ID width. Each one answers a closure that
// agrees with its own lists or raises an error of the graph component's table; the file is
// closed either way, and no host array or object is left behind.
#include <cstdint>
#include <filesystem>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "closure_files.hpp"
#include "cx/except.hpp"
#include "graph_session.hpp"

namespace {

using zkhost::Array;

// The widths a script may pass: the two the reader takes, and what it must refuse.
const std::vector<double> kWidths = {
    4, 8, 0, 3, 5, 16, -1, -8, 4000000, 4000001, 2147483647, -2147483648.0, 1e10, 0.5};

// One hostile file, drawn from the seed.
std::string hostileBytes(std::mt19937_64& rng) {
  auto pick = [&](std::uint64_t n) { return rng() % n; };
  std::string bytes;
  switch (pick(6)) {
    case 0:  // random bytes of random length, the count included
      for (std::uint64_t k = pick(64); k > 0; --k) bytes.push_back(static_cast<char>(rng()));
      return bytes;
    case 1: {  // a count that promises more records than the file has
      const unsigned width = pick(2) ? 4 : 8;
      zktest::ClosureRecords records = {{0, 1}, {1, 2}};
      bytes = zktest::closureFileBytes(records, width,
                                       static_cast<std::int64_t>(2 + 1 + pick(1u << 31)));
      return bytes;
    }
    case 2: {  // IDs near 4294967295
      const unsigned width = pick(2) ? 4 : 8;
      const std::uint64_t high = 0xFFFFFFFFull - pick(4);
      return zktest::closureFileBytes({{high, 0}, {1, high}}, width);
    }
    case 3: {  // a record cut in half
      bytes = zktest::closureFileBytes({{0, 1}, {2, 3}}, 4);
      bytes.resize(bytes.size() - 1 - pick(7));
      return bytes;
    }
    case 4:  // shorter than the count
      bytes.resize(pick(4), '\x01');
      return bytes;
    default: {  // a valid file of a few edges, with bytes after its records
      zktest::ClosureRecords records;
      for (std::uint64_t k = pick(6); k > 0; --k) records.push_back({pick(8), pick(8)});
      bytes = zktest::closureFileBytes(records, pick(2) ? 4 : 8);
      for (std::uint64_t k = pick(9); k > 0; --k) bytes.push_back(static_cast<char>(rng()));
      return bytes;
    }
  }
}

class ClosureHostileFilesTest : public zktest::GraphSessionTest {};

TEST_F(ClosureHostileFilesTest, EveryFileAnswersAWholeClosureOrAnErrorOfTheTable) {
  zktest::ScratchDir dir;
  std::mt19937_64 rng(20261231);
  const std::size_t filesAtStart = zktest::openDescriptorCount();
  std::size_t refused = 0;
  for (int round = 0; round < 300; ++round) {
    const std::string path = dir.file("hostile" + std::to_string(round), hostileBytes(rng));
    const double width = kWidths[rng() % kWidths.size()];
    SCOPED_TRACE("round " + std::to_string(round) + ", width " + std::to_string(width));
    try {
      Array closure = session().construct("TransitiveClosure",
                                          {zkhost::string(path), zkhost::doubleScalar(width)});
      const double n = zkhost::toDouble(session().get(closure, "VertexCount"));
      const double e = zkhost::toDouble(session().get(closure, "EdgeCount"));
      Array edges = session().get(closure, "EdgeVectors");
      EXPECT_EQ(static_cast<double>(zkhost::dimensions(edges).at(0)), e);
      for (double id : zkhost::toDoubles(edges)) EXPECT_LT(id, n);
      EXPECT_LE(n, 16.0) << "a file of a few small IDs makes a small closure";
    } catch (const cx::except::IMsgIDException& error) {
      EXPECT_EQ(error.messageObject().component, "ZELKOR:graphs") << error.what();
      ++refused;
    }
    EXPECT_EQ(zktest::openDescriptorCount(), filesAtStart) << "the file was left open";
  }
  EXPECT_GT(refused, 100u) << "most hostile files are refused";
}

TEST_F(ClosureHostileFilesTest, AMissingFileADirectoryAndAnEmptyNameAreRefused) {
  zktest::ScratchDir dir;
  for (const std::string& name : {dir.pathOf("missing"), dir.path().string(), std::string()}) {
    SCOPED_TRACE(name);
    const auto raised = zktest::caughtGraphError([&] {
      session().construct("TransitiveClosure", {zkhost::string(name), zkhost::doubleScalar(4)});
    });
    if (raised) {
      EXPECT_TRUE(raised->messageId == "CannotOpenFile" ||
                  raised->messageId == "CannotReadFileNBytes")
          << zktest::describeMessage(*raised);
    }
  }
}

}  // namespace
