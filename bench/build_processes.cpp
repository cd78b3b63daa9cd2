#include "build_processes.hpp"

#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <sstream>

#include "child_process.hpp"
#include "edge_matrices.hpp"
#include "graph/graph.hpp"
#include "plain_graph.hpp"

namespace zkbench {

namespace {

constexpr const char* kJobFlag = "--zk_build_process=";

std::string encode(const BuildJob& job) {
  std::ostringstream text;
  text << (job.directed ? "directed" : "undirected") << ','
       << (job.side == BuildSide::Ours ? "ours" : "plain") << ',' << job.vertexCount << ','
       << job.edgeCount << ',' << job.builds;
  return text.str();
}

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

// Bytes of heap in use: the allocator's chunks in use, its own overhead included, and the
// blocks it mapped for large requests.
double heapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks) + static_cast<double>(info.hblkhd);
}

template <class Work>
double secondsOf(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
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
    before = heapInUse();
    report.seconds.push_back(
        secondsOf([&] { base.addEdgeVector(&matrix, nullptr, nullptr, nullptr, nullptr); }));
    after = heapInUse();
    vertices = boost::num_vertices(graph.adjacencyList());
    edgeCount = boost::num_edges(graph.adjacencyList());
  } else {
    PlainOf<G> graph;
    preparePlain(graph);
    before = heapInUse();
    report.seconds.push_back(secondsOf([&] { buildPlain(graph, edges, job.vertexCount); }));
    after = heapInUse();
    vertices = boost::num_vertices(graph);
    edgeCount = boost::num_edges(graph);
  }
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
  for (double s : report.seconds) std::fprintf(out, "seconds %.9f\n", s);
  std::fprintf(out, "bytes %.0f\n", report.firstBuildBytes);
  std::fprintf(out, "counts %zu %zu\n", report.vertexCount, report.edgeCount);
  if (!report.error.empty()) std::fprintf(out, "error %s\n", report.error.c_str());
  std::fprintf(out, "done\n");
}

BuildReport readReport(const std::string& text) {
  BuildReport report;
  std::istringstream in(text);
  std::string word;
  bool done = false;
  while (in >> word) {
    if (word == "seconds") {
      double s = 0;
      in >> s;
      report.seconds.push_back(s);
    } else if (word == "bytes") {
      in >> report.firstBuildBytes;
    } else if (word == "counts") {
      in >> report.vertexCount >> report.edgeCount;
    } else if (word == "error") {
      std::getline(in, report.error);
    } else if (word == "done") {
      done = true;
    }
  }
  if (!done && report.error.empty()) report.error = "the build process stopped early";
  return report;
}

}  // namespace

BuildReport runBuildProcess(const BuildJob& job) {
  const ChildOutput output = runThisProgram({kJobFlag + encode(job)});
  BuildReport report;
  if (!output.started) {
    report.error = output.text;
    return report;
  }
  report = readReport(output.text);
  if (report.error.empty() && !output.succeeded) report.error = "the build process failed";
  return report;
}

bool runBuildProcessIfAsked(int argc, char** argv, int& status) {
  const std::size_t flagLength = std::strlen(kJobFlag);
  for (int k = 1; k < argc; ++k) {
    if (std::strncmp(argv[k], kJobFlag, flagLength) != 0) continue;
    BuildJob job;
    if (!decode(argv[k] + flagLength, job)) {
      std::fprintf(stdout, "error the build job %s cannot be read\n", argv[k] + flagLength);
      status = 2;
      return true;
    }
    try {
      writeReport(runJob(job), stdout);
      status = 0;
    } catch (const std::exception& e) {
      std::fprintf(stdout, "error %s\n", e.what());
      status = 1;
    }
    std::fflush(stdout);
    return true;
  }
  return false;
}

}  // namespace zkbench
