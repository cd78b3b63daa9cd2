// What each component of a condensation reaches, kept sparse: one entry per chain that the
// component reaches, naming the chain and the first place on it that the component reaches
// (every later component of the chain is then reached along the chain's own edges), in chain
// order. A component does not reach itself.
//
// The sets are built as Boost's transitive_closure builds its table of successors: components in
// reverse topological order, each the union of what its successors reach and the successors
// themselves, a successor whose chain is already reached at or before it being skipped. But
// where that table holds one word per component and chain, whatever the components reach, a
// union here walks only the entries of the successor's set, and a set takes memory for its
// entries alone. Each entry stands for at least one closure edge, so the sets never hold more
// entries than the closure has edges.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "closure/closure_condensation.hpp"

struct ChainReach {
  ChainIndex chain;
  ChainIndex place;  // the first place on the chain that is reached
};

class SuccessorSets {
 public:
  // Sets for `components` components, all empty; their entries may take `memoryBudget` bytes.
  SuccessorSets(std::size_t components, std::uint64_t memoryBudget);

  IndexRun<ChainReach> of(std::size_t component) const noexcept { return sets_[component]; }
  // Bytes allocated for entries so far.
  std::uint64_t bytes() const noexcept { return bytes_; }

  // Room for the `count` entries of `component`'s set (so far empty), to be filled in chain
  // order. Throws std::bad_alloc, allocating nothing, when the entries would pass the budget.
  ChainReach* allot(std::size_t component, std::size_t count);

 private:
  std::vector<IndexRun<ChainReach>> sets_;
  std::vector<std::unique_ptr<ChainReach[]>> blocks_;
  ChainReach* free_ = nullptr;  // the unused end of the last block
  std::size_t freeCount_ = 0;
  std::size_t entries_ = 0;  // allotted so far
  std::uint64_t bytes_ = 0;
  std::uint64_t budget_;
};

// The sets of every component of `c`; throws std::bad_alloc when they would take more than
// `memoryBudget` bytes, before the entry that would pass it is allocated.
SuccessorSets successorSets(const ClosureCondensation& c, std::uint64_t memoryBudget);
