/*
 * Runs a closure job in a process of its own. The calling side packs the job into a text argument
 * and reads the figures back; the started side unpacks it, builds the graph, times the closures
 * and prints the report. Two pairs of formats must change together: encode with decode, and
 * writeReport with the reader in runClosureProcess. Both sides draw their edges from the same
 * seed, so their edge counts and walk hashes can be compared.
 */
#include "closure_processes.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

#include <boost/graph/transitive_closure.hpp>

#include "closure/closure_graph.hpp"
#include "closure/transitive_closure.hpp"
#include "edge_matrices.hpp"
#include "graph/graph.hpp"
#include "job_process.hpp"

namespace zkbench {

namespace {

constexpr const char* kJobFlag = "--zk_closure_process=";
constexpr std::uint64_t kSeed = 20270104;

// Joins the fields in the order decode reads them: a plain job of 1000 vertices, 4000 edges and 3
// runs becomes "plain,1000,4000,3".
std::string encode(const ClosureJob& job) {
  std::ostringstream text;
  text << (job.side == ClosureSide::Ours ? "ours" : "plain") << ',' << job.vertexCount << ','
       << job.edgeCount << ',' << job.runs;
  return text.str();
}

// Answers false for a missing field, an unknown side, no vertices or no runs; zero edges are
// accepted. On false the job may already be partly overwritten.
bool decode(const std::string& text, ClosureJob& job) {
  std::istringstream in(text);
  std::string side;
  char comma = 0;
  if (!std::getline(in, side, ',')) return false;
  if (!(in >> job.vertexCount >> comma >> job.edgeCount >> comma >> job.runs)) return false;
  if (side != "ours" && side != "plain") return false;
  job.side = side == "ours" ? ClosureSide::Ours : ClosureSide::Plain;
  return job.runs > 0 && job.vertexCount > 0;
}

// A "Key:   123 kB" figure of /proc/self/status in bytes; 0 when there is none.
double statusBytes(const char* key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::size_t length = std::strlen(key);
  while (std::getline(status, line)) {
    // The key carries its colon, so it matches a whole field name; atof skips the padding and
    // stops before the unit, so 123 kB gives 125952.
    if (line.compare(0, length, key) == 0) return 1024.0 * std::atof(line.c_str() + length);
  }
  return 0.0;
}

// Starts the peak resident memory (VmHWM) afresh from what the process holds now.
void resetPeakResident() { std::ofstream("/proc/self/clear_refs") << "5"; }

// Every edge in walk order, hashed (FNV-1a over the pairs), to 52 bits so that a double holds it.
double walkHash(const ClosureGraph& g) {
  std::uint64_t h = 14695981039346656037ull;
  for (std::size_t u = 0; u < boost::num_vertices(g); ++u) {
    for (const auto& e : boost::make_iterator_range(boost::out_edges(u, g))) {
      // The source fills the high half and the target the low: edge 1 to 2 goes in as 4294967298.
      // The same edges in another order give another hash.
      h = (h ^ (std::uint64_t{u} << 32 | boost::target(e, g))) * 1099511628211ull;
    }
  }
  return static_cast<double>(h & ((std::uint64_t{1} << 52) - 1));
}

// The closures of one side: `compute` makes one and answers its closure graph, `destroy`
// releases it again.
template <class Compute, class Destroy>
void runClosures(const ClosureJob& job, Compute compute, Destroy destroy, ClosureReport& report) {
  // Read before the loop, because the first reset wipes the peak reached while the graph was
  // built.
  const double peakBefore = statusBytes("VmHWM:");
  for (int run = 0; run < job.runs; ++run) {
    const double resident = statusBytes("VmRSS:");
    resetPeakResident();
    const double heap = heapInUse();
    const ClosureGraph* closure = nullptr;
    report.seconds.push_back(secondsOf([&] { closure = &compute(); }));
    if (run == 0) {
      report.closureBytes = heapInUse() - heap;
      // With 500 MB held before, a peak of 900 MB and a closure of 300 MB, this leaves 100 MB. It
      // is read before the hash walk, so the walk cannot add to it.
      report.workingBytes = statusBytes("VmHWM:") - resident - report.closureBytes;
      report.closureEdges = static_cast<double>(boost::num_edges(*closure));
      report.walkHash = walkHash(*closure);
    }
    report.peakBytes = std::max({report.peakBytes, peakBefore, statusBytes("VmHWM:")});
    destroy();
  }
}

ClosureReport runJob(const ClosureJob& job) {
  ClosureReport report;
  matrix::unique_ptr matrix;
  // Without edges the matrix stays null and both sides get vertexCount isolated vertices. A count
  // from 1 to vertexCount - 1 makes makeEdgeMatrix throw.
  if (job.edgeCount > 0) {
    matrix = makeEdgeMatrix({EdgeShape::Ascending, kSeed, job.vertexCount, job.edgeCount});
  }
  if (job.side == ClosureSide::Ours) {
    gphDirectedGraph graph;
    if (matrix) {
      graph.addEdgeVector(matrix.get(), nullptr, nullptr, nullptr, nullptr);
    } else {
      for (unsigned k = 0; k < job.vertexCount; ++k) graph.addVertex(0.0);
    }
    const gphGraphBase& base = graph;
    gphTClosure closure;
    runClosures(
        job,
        [&]() -> const ClosureGraph& {
          base.transitiveClosure(closure);
          return closure.graph();
        },
        [&] { closure = gphTClosure(); }, report);
  } else {
    ClosureGraph plain(job.vertexCount);
    if (matrix) {
      const EdgeColumns edges = edgeColumns(*matrix);
      for (std::size_t k = 0; k < edges.count; ++k) {
        boost::add_edge(edges.sources[k], edges.targets[k], plain);
      }
    }
    std::unique_ptr<ClosureGraph> tc;
    runClosures(
        job,
        [&]() -> const ClosureGraph& {
          // Boost adds the closure's vertices to the graph it is given, so each run needs a new,
          // empty one.
          tc = std::make_unique<ClosureGraph>();
          boost::transitive_closure(plain, *tc);
          return *tc;
        },
        [&] { tc.reset(); }, report);
  }
  return report;
}

void writeReport(const ClosureReport& report, std::FILE* out) {
  writeSeconds(report.seconds, out);
  std::fprintf(out, "memory %.0f %.0f %.0f\n", report.peakBytes, report.workingBytes,
               report.closureBytes);
  std::fprintf(out, "closure %.0f %.0f\n", report.closureEdges, report.walkHash);
  writeReportEnd(report.error, out);
}

}  // namespace

ClosureReport runClosureProcess(const ClosureJob& job) {
  return runJobProcess<ClosureReport>(
      kJobFlag, encode(job), "closure",
      [](const std::string& word, std::istream& in, ClosureReport& r) {
        if (word == "memory") in >> r.peakBytes >> r.workingBytes >> r.closureBytes;
        if (word == "closure") in >> r.closureEdges >> r.walkHash;
      });
}

bool runClosureProcessIfAsked(int argc, char** argv, int& status) {
  return runJobIfAsked<ClosureJob>(
      argc, argv, kJobFlag, "closure", decode,
      [](const ClosureJob& job, std::FILE* out) { writeReport(runJob(job), out); }, status);
}

}  // namespace zkbench
