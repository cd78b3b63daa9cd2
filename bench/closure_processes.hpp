// Closures of large sparse graphs, each side in a process of its own.
//
// What these comparisons are about is the memory a closure needs, and that is measured as the
// resident memory of a process: so each job runs in a new process of this program (the
// benchmark binary started again with --zk_closure_process=...). The process builds the graph
// (ours: a gphGraph<DirectedGraph> by addEdgeVector; plain: the same edges in a plain
// adjacency_list<vecS, vecS, directedS>), then computes its closure `runs` times (ours: the
// graph's transitiveClosure operation; plain: Boost's transitive_closure), destroying it in
// between outside the stopwatch, and writes one line per run and its memory figures to its
// standard output. The process inherits the CPU affinity of this one, so `taskset` pins both
// alike.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace zkbench {

enum class ClosureSide { Ours, Plain };

struct ClosureJob {
  ClosureSide side = ClosureSide::Ours;
  unsigned vertexCount = 0;
  std::size_t edgeCount = 0;  // an acyclic edge matrix (EdgeShape::Ascending); 0: no edges
  int runs = 3;
};

struct ClosureReport {
  std::vector<double> seconds;  // one entry per closure, in order
  double peakBytes = 0;         // the process's peak resident memory, graph and all
  // The peak resident memory while the first closure was computed, beyond what the process held
  // before it, less the closure's own heap: the working memory of the computation.
  double workingBytes = 0;
  double closureBytes = 0;  // heap the first closure holds once made
  double closureEdges = 0;
  double walkHash = 0;  // the closure's edges in walk order, hashed to 52 bits
  std::string error;    // empty when the process ran to its end
};

// Runs the job in a new process and waits for it.
ClosureReport runClosureProcess(const ClosureJob& job);

// The process side: when argv asks for a closure job, runs it and answers true with the exit
// status in `status`; otherwise answers false.
bool runClosureProcessIfAsked(int argc, char** argv, int& status);

}  // namespace zkbench
