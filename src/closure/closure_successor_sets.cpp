#include "closure/closure_successor_sets.hpp"

#include <algorithm>
#include <limits>
#include <new>

namespace {

constexpr ChainIndex kUnreached = std::numeric_limits<ChainIndex>::max();

// Entries live in blocks that are never moved or grown, so no set is copied while the sets grow
// and no vector doubles past what they hold. Blocks start small and double up to this size, so
// that a small closure allocates little.
constexpr std::size_t kLargestBlockEntries = std::size_t{1} << 16;
constexpr std::size_t kSmallestBlockEntries = 64;

}  // namespace

SuccessorSets::SuccessorSets(std::size_t components, std::uint64_t memoryBudget)
    : sets_(components, IndexRun<ChainReach>{nullptr, nullptr}), budget_(memoryBudget) {}

ChainReach* SuccessorSets::allot(std::size_t component, std::size_t count) {
  if (count == 0) return nullptr;
  if (count > freeCount_) {
    const std::size_t entries =
        std::max(count, std::min(kLargestBlockEntries, std::max(kSmallestBlockEntries, entries_)));
    const std::uint64_t blockBytes = std::uint64_t{entries} * sizeof(ChainReach);
    if (blockBytes > budget_ - bytes_) throw std::bad_alloc();
    blocks_.push_back(std::unique_ptr<ChainReach[]>(new ChainReach[entries]));
    bytes_ += blockBytes;
    free_ = blocks_.back().get();
    freeCount_ = entries;
  }
  ChainReach* const first = free_;
  free_ += count;
  freeCount_ -= count;
  entries_ += count;
  sets_[component] = IndexRun<ChainReach>{first, free_};
  return first;
}

SuccessorSets successorSets(const ClosureCondensation& c, std::uint64_t memoryBudget) {
  SuccessorSets sets(c.componentCount(), memoryBudget);
  // The set in the making, by chain: the first place reached, and the chains reached so far.
  std::vector<ChainIndex> firstReached(c.chainCount(), kUnreached);
  std::vector<ChainIndex> reachedChains;
  const auto reach = [&](ChainIndex chain, ChainIndex place) {
    ChainIndex& first = firstReached[chain];
    if (place < first) {
      if (first == kUnreached) reachedChains.push_back(chain);
      first = place;
    }
  };
  for (auto u = c.topologicalOrder.rbegin(); u != c.topologicalOrder.rend(); ++u) {
    for (const std::size_t v : c.successorsOf(*u)) {
      const ChainIndex chain = c.chainOf[v];
      const ChainIndex place = c.placeInChain[v];
      if (place >= firstReached[chain]) continue;  // v and all it reaches are in already
      for (const ChainReach& r : sets.of(v)) reach(r.chain, r.place);
      reach(chain, place);
    }
    // The set in chain order: sorting the chains reached costs less than a walk over every
    // chain unless they are a good part of all chains; either way the cost stays within a
    // small multiple of the set's size.
    ChainReach* out = sets.allot(*u, reachedChains.size());
    if (reachedChains.size() > c.chainCount() / 16) {
      for (std::size_t j = 0; j < c.chainCount(); ++j) {
        if (firstReached[j] == kUnreached) continue;
        *out++ = ChainReach{static_cast<ChainIndex>(j), firstReached[j]};
        firstReached[j] = kUnreached;
      }
    } else {
      std::sort(reachedChains.begin(), reachedChains.end());
      for (const ChainIndex j : reachedChains) {
        *out++ = ChainReach{j, firstReached[j]};
        firstReached[j] = kUnreached;
      }
    }
    reachedChains.clear();
  }
  return sets;
}
