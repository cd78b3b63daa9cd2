// Our path and plain Boost Graph Library code timed side by side in one benchmark.
//
// Each iteration runs both sides on the same data. Which side goes first alternates from one
// iteration to the next, so neither always finds the allocator and the caches as the other
// left them; on a shared machine this also spreads any burst of outside load over both sides.
// Each side gets its own stopwatch and decides what it measures, so building fixtures and
// tearing down results stay outside the figures.
//
// The benchmark's Time column is our side's mean (manual time; register with UseManualTime()).
// The counters give each side's median and fastest iteration. The median is the figure to
// judge by: it is what a run typically costs. Outside load on a shared machine only ever adds
// time, so the fastest run shows what the code costs on a quiet machine; when the two ratios
// are far apart, the machine was busy.
//   ours_median_ms, plain_median_ms  milliseconds of each side's median iteration
//   median_ratio                     ours_median_ms / plain_median_ms; the target applies here
//   ours_ms, plain_ms                milliseconds of each side's fastest iteration
//   ratio                            ours_ms / plain_ms
//   mean_ratio                       the same from the means of all iterations
//   target                           the largest median ratio allowed (absent when none)
// SummaryReporter collects these counters for the table it prints at the end.
#pragma once

#include <chrono>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

namespace zkbench {

class Stopwatch {
 public:
  // Runs `work` and adds its duration to this stopwatch.
  template <class Work>
  void measure(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    std::forward<Work>(work)();
    elapsed_ += std::chrono::steady_clock::now() - start;
  }
  double seconds() const noexcept { return elapsed_.count(); }

 private:
  std::chrono::duration<double> elapsed_{};
};

// The median of some figures (the mean of the middle two for an even count); 0 for none.
double median(std::vector<double> figures);

// Sets the counters above from the seconds each side took in its runs.
void reportTimes(benchmark::State& state, const std::vector<double>& oursSeconds,
                 const std::vector<double>& plainSeconds, double target = 0.0);

class SideBySide {
 public:
  // target 0: the comparison only informs.
  explicit SideBySide(benchmark::State& state, double target = 0.0)
      : state_(state), target_(target) {}

  // One iteration: `ours` and `plain` are called with their own Stopwatch, in alternating
  // order; each wraps the work it wants measured in Stopwatch::measure.
  template <class Ours, class Plain>
  void iteration(Ours&& ours, Plain&& plain) {
    Stopwatch oursClock;
    Stopwatch plainClock;
    if (ours_.size() % 2 == 0) {
      ours(oursClock);
      plain(plainClock);
    } else {
      plain(plainClock);
      ours(oursClock);
    }
    ours_.push_back(oursClock.seconds());
    plain_.push_back(plainClock.seconds());
    state_.SetIterationTime(oursClock.seconds());
  }

  // Runs both sides once without counting them, so that neither meets the fresh heap or the
  // cold pages that a first run leaves behind for later ones.
  template <class Ours, class Plain>
  void warmUp(Ours&& ours, Plain&& plain) {
    Stopwatch ignored;
    ours(ignored);
    plain(ignored);
  }

  // Sets the counters from the iterations run; call once after the benchmark loop.
  void report() { reportTimes(state_, ours_, plain_, target_); }

 private:
  benchmark::State& state_;
  double target_;
  std::vector<double> ours_;  // seconds per iteration
  std::vector<double> plain_;
};

}  // namespace zkbench
