// The host's message record: a message-ID error's component, id and ordered arguments.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include <boost/variant.hpp>

#include "host_api.hpp"

namespace resource_core {

// A message argument: 0 = 64-bit signed integer, 1 = narrow text, 2 = wide text.
using MessageArgument = boost::variant<std::int64_t, std::string, std::wstring>;

class BaseMsgID {
 public:
  // Both texts are copied; the record gets `count` arguments, each the integer 0.
  BaseMsgID(const std::string& componentText, const std::string& idText, unsigned count)
      : arguments(count), component(componentText), messageId(idText) {}

  std::vector<MessageArgument> arguments;
  std::string component;
  std::string messageId;
};

inline bool operator==(const BaseMsgID& a, const BaseMsgID& b) {
  return a.component == b.component && a.messageId == b.messageId && a.arguments == b.arguments;
}
inline bool operator!=(const BaseMsgID& a, const BaseMsgID& b) { return !(a == b); }

}  // namespace resource_core

namespace boost {

// Readable output of a message argument (logs, test diagnostics): integers in decimal, texts as
// quoted, wide texts with code points beyond ASCII as \u{...}. Boost's own output operator of
// the variant cannot print its wide alternative to a narrow stream; this one is chosen first.
inline std::ostream& operator<<(std::ostream& out, const resource_core::MessageArgument& argument) {
  if (const auto* integer = boost::get<std::int64_t>(&argument)) return out << *integer;
  if (const auto* text = boost::get<std::string>(&argument)) return out << '"' << *text << '"';
  out << "L\"";
  for (const wchar_t c : boost::get<std::wstring>(argument)) {
    if (c >= 0x20 && c < 0x7F) {
      out << static_cast<char>(c);
    } else {
      out << "\\u{" << std::hex << static_cast<std::uint32_t>(c) << std::dec << '}';
    }
  }
  return out << '"';
}

}  // namespace boost

namespace resource_core {

// "ZELKOR:graphs:VertexIDOutOfRange(7, 0, 5)", for logs and test diagnostics.
inline std::ostream& operator<<(std::ostream& out, const BaseMsgID& message) {
  out << message.component << ':' << message.messageId << '(';
  for (std::size_t i = 0; i < message.arguments.size(); ++i) {
    out << (i ? ", " : "") << message.arguments[i];
  }
  return out << ')';
}

}  // namespace resource_core
