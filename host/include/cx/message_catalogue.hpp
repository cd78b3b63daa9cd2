// The host's message catalogue: one text per message id, with numbered placeholders {1}, {2},
// ... for the message arguments. Host side; plug-ins hold no message texts.
#pragma once

#include <string>
#include <vector>

#include "cx/resource_core.hpp"
#include "host_api.hpp"

namespace cx {
namespace catalogue {

// The catalogue text of "<component>:<id>", or null when the catalogue has none.
ZKHOST_API const char* lookup(const std::string& component, const std::string& id);

// The ids the catalogue has texts for in a component, in catalogue order; empty for an unknown
// component.
ZKHOST_API std::vector<std::string> messageIds(const std::string& component);

// Fills the placeholders of `text`: {n} is argument n (1-based), integers in decimal, texts as
// given, wide texts as UTF-8. A placeholder without an argument stays as written ("{4}"), so a
// text with too few arguments still reads; {{ and }} stand for single braces, and any other
// brace is copied as it is.
ZKHOST_API std::string format(const std::string& text,
                              const std::vector<resource_core::MessageArgument>& arguments);

// The text for a person: the catalogue text with every placeholder replaced by its argument;
// a record without a catalogue text renders as its error id followed by its arguments,
// "ZELKOR:graphs:Unknown(3, abc)".
ZKHOST_API std::string render(const resource_core::BaseMsgID& message);

}  // namespace catalogue
}  // namespace cx
