// The message classes of the component "ZELKOR:graphs", one per id of error_ids.def.
//
// A message class is a resource_core::BaseMsgID with a builder that takes exactly the id's
// arguments in message order: integers (any integral type, widened to 64 bits by its own
// signedness) and texts (a literal, a const char* or a std::string, all stored alike).
//
//   raiseVertexIDOutOfRange(ZELKOR::graphs::VertexIDOutOfRange(id, lo, hi));
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

#include "cx/resource_core.hpp"
#include "errors/error_visibility.hpp"

namespace ZELKOR {
namespace graphs {

inline constexpr const char* componentName = "ZELKOR:graphs";

// Text arguments as stored, without any quoting or formatting: the characters up to the first
// NUL. A char array without a NUL (a fixed-size buffer) ends at the end of the array rather than
// being read past it. A null pointer stores empty text: building an error must not itself fail
// over a missing class name.
template <std::size_t N>
std::string toMessageArgText(const char (&text)[N]) {
  const char* const nul = std::char_traits<char>::find(text, N, '\0');
  return std::string(text, nul ? static_cast<std::size_t>(nul - text) : N);
}
// A template, so that a char array never decays into this overload (a plain function would win
// over the array template above and read the array up to a NUL that may not be there).
template <class Pointer,
          std::enable_if_t<std::is_same_v<Pointer, const char*> || std::is_same_v<Pointer, char*>,
                           int> = 0>
std::string toMessageArgText(const Pointer& text) {
  return text ? std::string(text) : std::string();
}
inline std::string toMessageArgText(const std::string& text) { return text; }

namespace detail {

struct Int {};   // a 64-bit signed integer argument
struct Text {};  // a narrow text argument
template <class... K>
struct Kinds {};

template <class Kind, class A>
struct Accepts : std::false_type {};
// Integers of any integral type but bool, and unscoped enumerations; never floating values.
template <class A>
struct Accepts<Int, A>
    : std::bool_constant<(std::is_integral_v<A> && !std::is_same_v<A, bool>) ||
                         (std::is_enum_v<A> && std::is_convertible_v<A, std::int64_t>)> {};
// A literal or other char array, a (const) char pointer, or a std::string; not nullptr itself.
template <class A>
struct Accepts<Text, A> : std::bool_constant<std::is_same_v<A, std::string> ||
                                             (std::is_convertible_v<const A&, const char*> &&
                                              !std::is_same_v<A, std::nullptr_t>)> {};

template <class KindList, class... A>
struct AcceptsAll : std::false_type {};
template <class... K, class... A>
struct AcceptsAll<Kinds<K...>, A...> {
  static constexpr bool check() {
    if constexpr (sizeof...(K) != sizeof...(A)) {
      return false;
    } else {
      return (Accepts<K, A>::value && ...);
    }
  }
  static constexpr bool value = check();
};

template <class A>
std::int64_t toMessageArgInt(const A& v) {
  return static_cast<std::int64_t>(v);  // sign- or zero-extended by A's own signedness
}

template <class A>
void storeArgument(resource_core::MessageArgument& slot, Int, const A& value) {
  slot = toMessageArgInt(value);
}
template <class A>
void storeArgument(resource_core::MessageArgument& slot, Text, const A& value) {
  if constexpr (std::is_same_v<A, std::string> || std::is_array_v<A>) {
    slot = toMessageArgText(value);
  } else {
    const char* const text = value;  // char pointers and whatever converts to one
    slot = toMessageArgText(text);
  }
}

template <class... K, class... A>
void storeArguments(resource_core::BaseMsgID& message, Kinds<K...>, const A&... values) {
  std::size_t i = 0;
  (storeArgument(message.arguments[i++], K{}, values), ...);
  static_cast<void>(i);
}

}  // namespace detail

#define ZK_UNPAREN(...) __VA_ARGS__
#define ZK_GRAPH_ERROR(Id, ArgKinds)                                                          \
  class ZK_GRAPH_ERROR_VISIBLE Id : public resource_core::BaseMsgID {                         \
    using Int = detail::Int;                                                                  \
    using Text = detail::Text;                                                                \
                                                                                              \
   public:                                                                                    \
    using ArgumentKinds = detail::Kinds<ZK_UNPAREN ArgKinds>;                                 \
    template <class... A,                                                                     \
              std::enable_if_t<detail::AcceptsAll<ArgumentKinds, A...>::value, int> = 0>      \
    explicit Id(const A&... values)                                                           \
        : resource_core::BaseMsgID(componentName, #Id, static_cast<unsigned>(sizeof...(A))) { \
      detail::storeArguments(*this, ArgumentKinds{}, values...);                              \
    }                                                                                         \
  };
#include "errors/error_ids.def"
#undef ZK_GRAPH_ERROR
#undef ZK_UNPAREN

}  // namespace graphs
}  // namespace ZELKOR
