#include "own_process.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <vector>

#include "child_process.hpp"

namespace zkbench {

namespace {

// Neither flag is a prefix of the other, since one has "=" where the other goes on with "_arg=",
// so comparing prefixes tells them apart.
constexpr const char* kRunFlag = "--zk_own_process=";
constexpr const char* kArgFlag = "--zk_own_process_arg=";

struct Entry {
  std::string name;
  BenchmarkFunction function;
  BenchmarkOptions options;
  std::vector<std::int64_t> args;
};

// A local static, so that the list exists at the first registration, whichever source file's
// static initialisation makes it.
std::vector<Entry>& entries() {
  static std::vector<Entry> registered;
  return registered;
}

// A regular expression for the benchmark's runs: its name (with the argument, when it has
// one), followed by nothing but the suffixes that the benchmark library adds for its options
// ("/iterations:5/manual_time").
std::string exactPattern(const std::string& name) {
  std::string pattern = "^";
  for (char c : name) {
    if (std::strchr(".[]{}()*+?^$|\\", c) != nullptr) pattern += '\\';
    pattern += c;
  }
  return pattern + "(/iterations:[0-9]+)?(/manual_time)?$";
}

// Writes what the stand-in needs, one item per line: the time per iteration in seconds (as
// the benchmark measured it, manual or real), each counter, or the error.
class ResultWriter : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& reports) override {
    for (const Run& run : reports) {
      if (run.run_type != Run::RT_Iteration) continue;
      if (run.error_occurred) {
        std::printf("error %s\n", run.error_message.c_str());
        continue;
      }
      // The library reports the time summed over the iterations: 10 s over 5 iterations is written
      // as "seconds 2".
      const double iterations = run.iterations > 0 ? static_cast<double>(run.iterations) : 1.0;
      std::printf("seconds %.9g\n", run.real_accumulated_time / iterations);
      for (const auto& [name, counter] : run.counters) {
        // 17 significant digits bring a double back unchanged; the name is read back up to the
        // first blank, so it must contain none.
        std::printf("counter %s %.17g\n", name.c_str(), counter.value);
      }
    }
    std::fflush(stdout);
  }
};

struct Results {
  double seconds = 0.0;
  std::map<std::string, double> counters;
  std::string error;
};

Results readResults(const std::string& text) {
  Results results;
  std::istringstream in(text);
  std::string word;
  bool timed = false;
  while (in >> word) {
    if (word == "seconds") {
      in >> results.seconds;
      timed = true;
    } else if (word == "counter") {
      std::string name;
      double value = 0.0;
      in >> name >> value;
      results.counters[name] = value;
    } else if (word == "error") {
      std::getline(in, results.error);
    }
  }
  if (!timed && results.error.empty()) results.error = "the benchmark's process reported nothing";
  return results;
}

void runStandIn(benchmark::State& state, const std::vector<std::string>& arguments) {
  const ChildOutput output = runThisProgram(arguments);
  Results results = readResults(output.text);
  // When no child started, the text is the reason and not a report, so it replaces whatever was
  // parsed from it.
  if (!output.started) results.error = output.text;
  if (results.error.empty() && !output.succeeded) results.error = "the benchmark's process failed";
  for (auto _ : state) state.SetIterationTime(results.seconds);
  if (!results.error.empty()) {
    state.SkipWithError(results.error.c_str());
    return;
  }
  for (const auto& [counter, value] : results.counters) state.counters[counter] = value;
}

}  // namespace

bool registerInOwnProcess(const std::string& name, BenchmarkFunction function,
                          BenchmarkOptions options, std::vector<std::int64_t> args) {
  entries().push_back(Entry{name, std::move(function), std::move(options), std::move(args)});
  return true;
}

bool runOwnProcessBenchmarkIfAsked(int argc, char** argv, int& status) {
  const char* name = nullptr;
  const char* arg = nullptr;
  for (int k = 1; k < argc; ++k) {
    if (std::strncmp(argv[k], kRunFlag, std::strlen(kRunFlag)) == 0) {
      name = argv[k] + std::strlen(kRunFlag);
    } else if (std::strncmp(argv[k], kArgFlag, std::strlen(kArgFlag)) == 0) {
      arg = argv[k] + std::strlen(kArgFlag);
    }
  }
  if (name == nullptr) return false;
  status = 1;
  for (const Entry& entry : entries()) {
    if (entry.name != name) continue;
    benchmark::internal::Benchmark* b = benchmark::RegisterBenchmark(name, entry.function);
    entry.options(b);
    std::string run = name;
    if (arg != nullptr) {
      b->Arg(std::strtoll(arg, nullptr, 10));
      run += std::string("/") + arg;
    }
    // Passes on the program's name alone, so the library does not see this program's own flags.
    int noArguments = 1;
    benchmark::Initialize(&noArguments, argv);
    ResultWriter writer;
    // The pattern keeps out the other benchmarks registered in this process; any count but one
    // gives status 1. A benchmark that reports an error still gives 0, and its "error" line tells
    // the parent.
    status = benchmark::RunSpecifiedBenchmarks(&writer, exactPattern(run)) == 1 ? 0 : 1;
    benchmark::Shutdown();
    return true;
  }
  std::printf("error no benchmark %s runs in a process of its own\n", name);
  return true;
}

void registerOwnProcessStandIns() {
  for (const Entry& entry : entries()) {
    const std::string name = entry.name;
    // The entry is used by reference only while registering; the benchmark function runs later, so
    // it holds its own copy of the arguments.
    auto standIn = [&entry](const std::vector<std::string>& arguments) {
      benchmark::internal::Benchmark* b = benchmark::RegisterBenchmark(
          entry.name.c_str(),
          [arguments](benchmark::State& state) { runStandIn(state, arguments); });
      entry.options(b);
      // One run of the process, whatever its own number of iterations.
      b->Iterations(1)->UseManualTime();
      return b;
    };
    if (entry.args.empty()) {
      standIn({kRunFlag + name});
      continue;
    }
    for (const std::int64_t arg : entry.args) {
      // The argument set here only labels the run, "X/10" for 10; the child takes the value from
      // the flag.
      standIn({kRunFlag + name, kArgFlag + std::to_string(arg)})->Arg(arg);
    }
  }
}

}  // namespace zkbench
