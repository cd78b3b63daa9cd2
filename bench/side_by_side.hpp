// Our path and plain Boost Graph Library code timed side by side in one benchmark.
//
// Each iteration runs both sides on the same data. Which side goes first alternates from one
// iteration to the next, so neither always finds the allocator and the caches as the other
// left them; on a shared machine this also spreads any burst of outside load over both sides.
// Each side gets its own stopwatch and decides what it measures, so building fixtures and
// tearing down results stay outside the figures.
//
// The benchmark's Time column is our side's mean (manual time; register with UseManualTime()).
// The counters take each side's best iteration: outside load on a shared machine only ever
// adds time, so the fastest of a few runs is the steadiest figure of what the code costs.
//   ours_ms, plain_ms  milliseconds of each side's fastest iteration
//   ratio              ours_ms / plain_ms
//   mean_ratio         the same from the means of all iterations; far from ratio when the
//                      machine was busy during the run
//   ours_median_ms, plain_median_ms, median_ratio
//                      the same from each side's median iteration
//   target             the largest ratio the comparison allows (absent when it has none)
// SummaryReporter collects these counters for the table it prints at the end.
#pragma once

#include <chrono>
#include <cstdint>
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
    if (ours_.count % 2 == 0) {
      ours(oursClock);
      plain(plainClock);
    } else {
      plain(plainClock);
      ours(oursClock);
    }
    ours_.add(oursClock.seconds());
    plain_.add(plainClock.seconds());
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
  void report();

 private:
  struct Times {
    std::int64_t count = 0;
    double total = 0.0;
    double best = 0.0;
    std::vector<double> samples;
    void add(double seconds) {
      best = count == 0 || seconds < best ? seconds : best;
      total += seconds;
      ++count;
      samples.push_back(seconds);
    }
    double median() const;
  };

  benchmark::State& state_;
  double target_;
  Times ours_;
  Times plain_;
};

}  // namespace zkbench
