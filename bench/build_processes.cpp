/*
 * Runs a set of timed graph builds in another process and brings the figures back as text. The
 * asking side encodes a job into one flag value and hands it to runJobProcess; the started side
 * decodes that value, builds the graphs one after another and prints a report. encode and decode
 * must keep the same field order, and writeReport must print the words that the reader in
 * runBuildProcess looks for.
 */
#include "build_processes.hpp"

#include <cstdio>
#include <sstream>

#include "edge_matrices.hpp"
#include "graph/graph.hpp"
#include "job_process.hpp"
#include "plain_graph.hpp"

namespace zkbench {

namespace {

constexpr const char* kJobFlag = "--zk_build_process=";

// A directed job for our side with 10 vertices, 20 edges and 3 builds becomes
// "directed,ours,10,20,3".
std::string encode(const BuildJob& job) {
  std::ostringstream text;
  text << (job.directed ? "directed" : "undirected") << ','
       << (job.side == BuildSide::Ours ? "ours" : "plain") << ',' << job.vertexCount << ','
       << job.edgeCount << ',' << job.builds;
  return text.str();
}

// Numbers go straight into job while parsing, so a false answer can leave it partly filled.
bool decode(const std::string& text, BuildJob& job) {
  std::istringstream in(text);
  std::string kind, side;
  char comma = 0;
  if (!std::getline(in, kind, ',') || !std::getline(in, side, ',')) return false;
  if (!(in >> job.vertexCount >> comma >> job.edgeCount >> comma >> job.builds)) return false;
  if (kind != "directed" && kind != "undirected") return false;
  if (side != "ours" && side != "plain") return false;
  job.directed = kind == "directed";
  job.side = side == "ours" ? BuildSide::Ours : BuildSide::Plain;
  return job.builds > 0;
}

// One build on a new graph of the job's side and kind; the graph is destroyed on return.
template <class G>
void buildOnce(const BuildJob& job, const vxArray& matrix, const EdgeColumns& edges,
               BuildReport& report) {
  double before = 0;
  double after = 0;
  std::size_t vertices = 0;
  std::size_t edgeCount = 0;
  if (job.side == BuildSide::Ours) {
    gphGraph<G> graph;
    gphGraphBase& base = graph;
    // Read once the empty graph exists and again while the built one is still alive, so the
    // difference leaves out the empty graph's own allocations.
    before = heapInUse();
    report.seconds.push_back(
        secondsOf([&] { base.addEdgeVector(&matrix, nullptr, nullptr, nullptr, nullptr); }));
    after = heapInUse();
    vertices = boost::num_vertices(graph.adjacencyList());
    edgeCount = boost::num_edges(graph.adjacencyList());
  } else {
    PlainOf<G> graph;
    // Done before the heap reading and the stopwatch, so the preparation counts towards neither.
    preparePlain(graph);
    before = heapInUse();
    report.seconds.push_back(secondsOf([&] { buildPlain(graph, edges, job.vertexCount); }));
    after = heapInUse();
    vertices = boost::num_vertices(graph);
    edgeCount = boost::num_edges(graph);
  }
  // The time is already pushed, so a size of 1 means the first build; later builds are only
  // checked against its counts.
  if (report.seconds.size() == 1) {
    report.firstBuildBytes = after - before;
    report.vertexCount = vertices;
    report.edgeCount = edgeCount;
  } else if (vertices != report.vertexCount || edgeCount != report.edgeCount) {
    report.error = "the builds of one process differ in their vertex or edge count";
  }
}

BuildReport runJob(const BuildJob& job) {
  EdgeMatrixSpec spec = kRandomEdges;
  spec.vertexCount = job.vertexCount;
  spec.edgeCount = job.edgeCount;
  // Made once, outside the stopwatch, so all builds of the job get the same input.
  const matrix::unique_ptr matrix = makeEdgeMatrix(spec);
  const EdgeColumns edges = edgeColumns(*matrix);
  BuildReport report;
  for (int k = 0; k < job.builds; ++k) {
    if (job.directed) {
      buildOnce<DirectedGraph>(job, *matrix, edges, report);
    } else {
      buildOnce<UndirectedGraph>(job, *matrix, edges, report);
    }
  }
  return report;
}

void writeReport(const BuildReport& report, std::FILE* out) {
  writeSeconds(report.seconds, out);
  std::fprintf(out, "bytes %.0f\n", report.firstBuildBytes);
  std::fprintf(out, "counts %zu %zu\n", report.vertexCount, report.edgeCount);
  writeReportEnd(report.error, out);
}

}  // namespace

BuildReport runBuildProcess(const BuildJob& job) {
  return runJobProcess<BuildReport>(kJobFlag, encode(job), "build",
                                    [](const std::string& word, std::istream& in, BuildReport& r) {
                                      // The numbers must be read in the order writeReport prints
                                      // them, vertices before edges.
                                      if (word == "bytes") in >> r.firstBuildBytes;
                                      if (word == "counts") in >> r.vertexCount >> r.edgeCount;
                                    });
}

bool runBuildProcessIfAsked(int argc, char** argv, int& status) {
  return runJobIfAsked<BuildJob>(
      argc, argv, kJobFlag, "build", decode,
      [](const BuildJob& job, std::FILE* out) { writeReport(runJob(job), out); }, status);
}

}  // namespace zkbench
