// The choice among several registrations of one method name. Each candidate that accepts the
// call gets a rank, a tuple compared left to right; the smallest rank wins and registration order
// breaks ties, so the choice depends on nothing but the signatures and the call.
#include "signature_choice.hpp"

#include <tuple>

namespace zkhost {
namespace detail {
namespace {

// How a signature takes the given inputs, best first.
enum class InputFit { Exact = 0, Shorter = 1, OpenTail = 2 };

struct Rank {
  InputFit fit;
  std::size_t inputDistance;  // inputs beyond the declared ones, or declared ones left out
  bool tooFewOutputs;         // declares fewer outputs than were requested
  std::size_t outputDistance;
  bool operator<(const Rank& other) const {
    return std::tie(fit, inputDistance, tooFewOutputs, outputDistance) <
           std::tie(other.fit, other.inputDistance, other.tooFewOutputs, other.outputDistance);
  }
};

// The rank of a signature for the call; false when it cannot take that many inputs.
bool rankOf(const DYNMethodSignature& sig, std::size_t inputs, std::size_t outputs, Rank& rank) {
  const std::size_t declared = sig.inputTypes().size();
  if (inputs == declared) {
    rank.fit = InputFit::Exact;
    rank.inputDistance = 0;
  } else if (inputs < declared) {
    rank.fit = InputFit::Shorter;
    rank.inputDistance = declared - inputs;
  } else if (sig.acceptsMoreInputs()) {
    rank.fit = InputFit::OpenTail;
    rank.inputDistance = inputs - declared;
  } else {
    return false;
  }
  const std::size_t declaredOutputs = sig.outputTypes().size();
  rank.tooFewOutputs = declaredOutputs < outputs;
  rank.outputDistance = rank.tooFewOutputs ? outputs - declaredOutputs : declaredOutputs - outputs;
  return true;
}

}  // namespace

DYNMethodInfo* chooseSignature(const std::vector<DYNMethodInfo*>& candidates, std::size_t inputs,
                               std::size_t outputs) {
  DYNMethodInfo* chosen = nullptr;
  Rank best{};
  for (DYNMethodInfo* m : candidates) {
    const DYNMethodSignature* sig = m ? m->getMethodSignature() : nullptr;
    Rank rank{};
    if (!sig || !rankOf(*sig, inputs, outputs, rank)) continue;
    if (!chosen || rank < best) {  // strictly better: the earlier registration keeps a tie
      chosen = m;
      best = rank;
    }
  }
  return chosen;
}

}  // namespace detail
}  // namespace zkhost
