// Builds of a graph from an edge matrix, each set of builds run in a process of its own.
//
// A script's first graph is built on a fresh heap, later graphs on a heap that earlier graphs
// were freed into; the two cost differently, and an in-process benchmark only ever sees the
// second kind once it has warmed up. So each job runs in a new process of this program (the
// benchmark binary started again with --zk_build_process=...): the process makes the edge
// matrix, builds the graph `builds` times (destroying it in between, outside the stopwatch)
// and writes one line per build to its standard output, with the heap the first build added.
// The process inherits the CPU affinity of this one, so `taskset` pins both alike.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace zkbench {

enum class BuildSide {
  Ours,   // addEdgeVector on a new gphGraph<G>
  Plain,  // add_vertex and add_edge into the plain storage (plain_graph.hpp)
};

struct BuildJob {
  bool directed = true;
  BuildSide side = BuildSide::Ours;
  unsigned vertexCount = 0;
  std::size_t edgeCount = 0;
  int builds = 3;
};

struct BuildReport {
  std::vector<double> seconds;  // one entry per build, in order
  double firstBuildBytes = 0;   // heap in use after the first build minus before it
  std::size_t vertexCount = 0;  // of each build's graph; every build must agree
  std::size_t edgeCount = 0;
  std::string error;  // empty when the process ran to its end
};

// Runs the job in a new process and waits for it.
BuildReport runBuildProcess(const BuildJob& job);

// The process side: when argv asks for a build job, runs it and answers true with the exit
// status in `status`; otherwise answers false and leaves argv alone.
bool runBuildProcessIfAsked(int argc, char** argv, int& status);

}  // namespace zkbench
