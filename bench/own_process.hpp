// Benchmarks that run in a process of their own.
//
// zk_bench links the library's objects, and some benchmarks register the library's classes
// with the host straight from them (the Visit benchmarks). A benchmark that plays the host
// through a zkhost::Session loads the plug-in instead, whose initialisation registers the same
// classes once more, and the host refuses a class registered twice. So every benchmark that
// opens a Session is registered here: in the benchmark run it stands for a new process of this
// program (child_process.hpp) that runs just that benchmark and hands back its time per
// iteration and its counters, which the summary then reads like any others.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace zkbench {

using BenchmarkFunction = std::function<void(benchmark::State&)>;
using BenchmarkOptions = std::function<void(benchmark::internal::Benchmark*)>;

// Registers `function` under `name` to run in its own process; `options` sets its iterations,
// unit and timing as for any benchmark, but no arguments: give those as `args`, one run (and
// one process) each, which the function reads as state.range(0). Call during static
// initialisation.
bool registerInOwnProcess(const std::string& name, BenchmarkFunction function,
                          BenchmarkOptions options, std::vector<std::int64_t> args = {});

// In a process started for one of these benchmarks, runs it, writes its results to standard
// output and answers true with the exit status; otherwise answers false.
bool runOwnProcessBenchmarkIfAsked(int argc, char** argv, int& status);

// In the ordinary run: registers the stand-in of every benchmark registered above.
void registerOwnProcessStandIns();

}  // namespace zkbench
