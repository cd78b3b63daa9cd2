// The id table as the error tests walk it: for every id of error_ids.def, its name, the kinds
// of its arguments, and a message built with sample arguments of those kinds. Sample values
// differ by position, so an argument stored in the wrong place shows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "cx/resource_core.hpp"
#include "errors/graph_messages.hpp"

namespace errors_test {

using ZELKOR::graphs::detail::Int;
using ZELKOR::graphs::detail::Kinds;
using ZELKOR::graphs::detail::Text;

// Position I's sample: a large integer (above 32 bits, negative at odd positions) or a text.
template <std::size_t I>
std::int64_t sampleArgument(Int) {
  const auto magnitude = static_cast<std::int64_t>(I + 1) * 10000000000LL + 7;
  return I % 2 ? -magnitude : magnitude;
}
template <std::size_t I>
std::string sampleArgument(Text) {
  return "text #" + std::to_string(I + 1);
}

template <class Message, class... K, std::size_t... I>
Message buildSample(Kinds<K...>, std::index_sequence<I...>) {
  return Message(sampleArgument<I>(K{})...);
}

template <class... K>
constexpr std::size_t arityOf(Kinds<K...>) {
  return sizeof...(K);
}

// The id's message with the sample arguments.
template <class Message>
Message sampleMessage() {
  using Kinds = typename Message::ArgumentKinds;
  return buildSample<Message>(Kinds{}, std::make_index_sequence<arityOf(Kinds{})>{});
}

// The argument list a sample message must carry.
template <class... K, std::size_t... I>
std::vector<resource_core::MessageArgument> sampleArgumentsOf(Kinds<K...>,
                                                              std::index_sequence<I...>) {
  return {resource_core::MessageArgument(sampleArgument<I>(K{}))...};
}
template <class Message>
std::vector<resource_core::MessageArgument> sampleArguments() {
  using Kinds = typename Message::ArgumentKinds;
  return sampleArgumentsOf(Kinds{}, std::make_index_sequence<arityOf(Kinds{})>{});
}

// Variant alternative of each argument kind: 0 = integer, 1 = narrow text.
template <class... K>
std::vector<int> alternativesOf(Kinds<K...>) {
  return {(std::is_same_v<K, Int> ? 0 : 1)...};
}

struct IdRow {
  const char* name;
  std::vector<int> alternatives;  // of the arguments, in order
  resource_core::BaseMsgID (*build)();
};

inline const std::vector<IdRow>& idTable() {
  static const std::vector<IdRow> rows = {
#define ZK_GRAPH_ERROR(Id, ArgKinds)                         \
  {#Id, alternativesOf(ZELKOR::graphs::Id::ArgumentKinds{}), \
   []() -> resource_core::BaseMsgID { return sampleMessage<ZELKOR::graphs::Id>(); }},
#include "errors/error_ids.def"
#undef ZK_GRAPH_ERROR
  };
  return rows;
}

}  // namespace errors_test
