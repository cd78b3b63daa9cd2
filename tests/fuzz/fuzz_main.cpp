// zk_fuzz: the seeded fuzz driver. Each seed builds random graphs and calls random members of
// the five classes through the host runtime, checking after every step that the call ended as
// a user may see and that every graph is whole, and at the end that nothing leaked.
//
//   zk_fuzz [--seeds N] [--first S] [--seconds T] [--steps K] [--seed S] [--no-fork] [--verbose]
//
// Each seed runs in a child process, so that a crash is reported like any other failure; a
// failing seed is run again with fewer steps until no step can be left out, and the remaining
// call sequence is printed with the seed.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define ZK_FUZZ_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZK_FUZZ_LEAK_CHECK 1
#endif
#endif
#ifdef ZK_FUZZ_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

#include "members.hpp"
#include "scratch_dir.hpp"
#include "steps.hpp"
#include "vx/vx_host.hpp"
#include "world.hpp"
#include "zdyn/zdyn_host.hpp"

namespace {

using zkfuzz::Stats;

struct Options {
  std::uint64_t first = 1;
  std::uint64_t seeds = 20;
  double seconds = 0;  // 0: no time budget
  std::size_t steps = 60;
  bool fork = true;
  bool verbose = false;
};

Options parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto next = [&]() -> const char* {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "zk_fuzz: %s needs a value\n", a.c_str());
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--seeds") {
      o.seeds = std::strtoull(next(), nullptr, 10);
    } else if (a == "--first") {
      o.first = std::strtoull(next(), nullptr, 10);
    } else if (a == "--seed") {
      o.first = std::strtoull(next(), nullptr, 10);
      o.seeds = 1;
    } else if (a == "--seconds") {
      o.seconds = std::strtod(next(), nullptr);
    } else if (a == "--steps") {
      o.steps = std::strtoull(next(), nullptr, 10);
    } else if (a == "--no-fork") {
      o.fork = false;
    } else if (a == "--verbose") {
      o.verbose = true;
    } else {
      std::fprintf(stderr,
                   "usage: zk_fuzz [--seeds N] [--first S] [--seconds T] [--steps K] "
                   "[--seed S] [--no-fork] [--verbose]\n");
      std::exit(2);
    }
  }
  return o;
}

// Runs one seed with the steps that `keep` marks; answers the failures and adds to stats.
std::vector<std::string> runSeed(zkhost::Session& session, std::uint64_t seed,
                                 const std::vector<bool>& keep, bool verbose, Stats& stats) {
  std::vector<std::string> failures;
  const std::size_t arraysAtStart = vxLiveArrayCount();
  const std::size_t objectsAtStart = zdynLiveObjectCount();
  {
    const zktest::ScratchDir dir;
    zkfuzz::World world(session, seed, dir.path().string());
    for (std::size_t i = 0; i < keep.size() && failures.empty(); ++i) {
      if (!keep[i]) continue;
      const std::string line = zkfuzz::runStep(world, seed, i, failures);
      if (verbose) std::printf("  [%zu] %s\n", i, line.c_str());
      if (failures.empty()) zkfuzz::checkWorld(world, failures);
      if (!failures.empty() && !verbose)
        failures.insert(failures.begin(), "at step " + std::to_string(i) + ": " + line);
    }
    world.releaseAll();
    stats.merge(world.stats());
  }
  if (failures.empty()) {
    if (vxLiveArrayCount() != arraysAtStart) {
      failures.push_back(std::to_string(vxLiveArrayCount() - arraysAtStart) +
                         " host arrays leaked");
    }
    if (zdynLiveObjectCount() != objectsAtStart) {
      failures.push_back(std::to_string(zdynLiveObjectCount() - objectsAtStart) +
                         " host objects leaked");
    }
  }
  return failures;
}

// Runs the seed in a child: true when it passed. Its stats come back through a pipe.
bool runInChild(zkhost::Session& session, std::uint64_t seed, const std::vector<bool>& keep,
                bool verbose, bool quiet, Stats& stats) {
  int fds[2];
  if (::pipe(fds) != 0) std::abort();
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    if (quiet) {
      std::freopen("/dev/null", "w", stdout);
      std::freopen("/dev/null", "w", stderr);
    }
    Stats own;
    const std::vector<std::string> failures = runSeed(session, seed, keep, verbose, own);
    for (const std::string& f : failures) std::printf("    FAILED: %s\n", f.c_str());
    const std::string text = own.serialize();
    ssize_t written = ::write(fds[1], text.data(), text.size());
    (void)written;
    ::close(fds[1]);
    bool leaked = false;
#ifdef ZK_FUZZ_LEAK_CHECK
    // _Exit skips the sanitizer's leak check at exit, so the child runs it here: the seed's
    // objects are gone, and whatever it left unreachable is reported above this line.
    leaked = __lsan_do_recoverable_leak_check() != 0;
    if (leaked) std::printf("    FAILED: heap memory leaked\n");
#endif
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(failures.empty() && !leaked ? 0 : 1);
  }
  ::close(fds[1]);
  std::string text;
  char buffer[4096];
  ssize_t got = 0;
  while ((got = ::read(fds[0], buffer, sizeof buffer)) > 0)
    text.append(buffer, static_cast<std::size_t>(got));
  ::close(fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  stats.merge(Stats::parse(text));
  if (WIFSIGNALED(status)) {
    if (!quiet) std::printf("    CRASHED with signal %d\n", WTERMSIG(status));
    return false;
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Leaves out steps while the seed still fails (chunks first, then single steps).
std::vector<bool> shrink(zkhost::Session& session, std::uint64_t seed, std::vector<bool> keep) {
  Stats ignored;
  for (std::size_t chunk = keep.size() / 2; chunk >= 1; chunk /= 2) {
    bool progress = true;
    while (progress) {
      progress = false;
      for (std::size_t start = 0; start < keep.size(); start += chunk) {
        std::vector<bool> trial = keep;
        bool removed = false;
        for (std::size_t i = start; i < start + chunk && i < trial.size(); ++i) {
          removed = removed || trial[i];
          trial[i] = false;
        }
        if (removed && !runInChild(session, seed, trial, false, true, ignored)) {
          keep = trial;
          progress = true;
        }
      }
    }
  }
  return keep;
}

void printSummary(const Stats& s, std::uint64_t seedsRun, std::uint64_t failed) {
  std::size_t covered = 0;
  for (const auto& [member, n] : s.members) {
    if (n > 0) ++covered;
  }
  std::printf("\nseeds %llu, failed %llu; calls %llu (%llu nested in script functions)\n",
              static_cast<unsigned long long>(seedsRun), static_cast<unsigned long long>(failed),
              static_cast<unsigned long long>(s.calls),
              static_cast<unsigned long long>(s.nestedCalls));
  std::printf("members called: %zu of the %zu the driver knows\n", covered,
              zkfuzz::memberCatalogue().size());
  std::printf("endings:");
  for (const auto& [ending, n] : s.endings)
    std::printf(" %s %llu;", ending.c_str(), static_cast<unsigned long long>(n));
  std::printf("\ndistinct graph error ids: %zu of %zu\n", s.errorIds.size(),
              zkfuzz::graphErrorIds().size());
  for (const auto& [id, n] : s.errorIds)
    std::printf("  %-34s %llu\n", id.c_str(), static_cast<unsigned long long>(n));
  std::printf("never seen:");
  for (const std::string& id : zkfuzz::graphErrorIds()) {
    if (s.errorIds.count(id) == 0) std::printf(" %s", id.c_str());
  }
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  const Options o = parse(argc, argv);
  zkhost::Session session(ZK_PLUGIN_PATH);
  const auto start = std::chrono::steady_clock::now();
  Stats stats;
  std::uint64_t run = 0;
  std::uint64_t failed = 0;
  for (std::uint64_t seed = o.first;; ++seed) {
    if (o.seconds > 0) {
      const double elapsed =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      if (elapsed >= o.seconds) break;
    } else if (run >= o.seeds) {
      break;
    }
    ++run;
    const std::vector<bool> all(o.steps, true);
    bool passed = true;
    if (o.fork) {
      passed = runInChild(session, seed, all, o.verbose, false, stats);
    } else {
      std::vector<std::string> failures = runSeed(session, seed, all, o.verbose, stats);
      for (const std::string& f : failures) std::printf("    FAILED: %s\n", f.c_str());
      passed = failures.empty();
    }
    if (passed) continue;
    ++failed;
    std::printf("seed %llu failed\n", static_cast<unsigned long long>(seed));
    if (!o.fork) continue;
    const std::vector<bool> kept = shrink(session, seed, all);
    std::printf(
        "seed %llu, shrunk to these steps (zk_fuzz --seed %llu --steps %zu reruns it whole):\n",
        static_cast<unsigned long long>(seed), static_cast<unsigned long long>(seed), o.steps);
    Stats ignored;
    runInChild(session, seed, kept, true, false, ignored);
  }
  printSummary(stats, run, failed);
  return failed == 0 ? 0 : 1;
}
