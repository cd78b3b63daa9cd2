// The host's message record: a message-ID error's component, id and ordered arguments.
#pragma once

#include <cstdint>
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
