// Placeholder catalogue: renders the error id and the arguments. Replaced by the real
// catalogue of the component's messages.
#include <sstream>

#include "cx/message_catalogue.hpp"

namespace cx {
namespace catalogue {

const char* lookup(const std::string&, const std::string&) { return nullptr; }

std::string render(const resource_core::BaseMsgID& message) {
  std::ostringstream out;
  out << message.component << ":" << message.messageId;
  for (const auto& a : message.arguments) {
    if (const auto* i = boost::get<std::int64_t>(&a)) {
      out << " [" << *i << "]";
    } else if (const auto* t = boost::get<std::string>(&a)) {
      out << " [" << *t << "]";
    }
  }
  return out.str();
}

}  // namespace catalogue
}  // namespace cx
