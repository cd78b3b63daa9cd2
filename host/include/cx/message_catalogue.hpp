// The host's message catalogue: one text per message id, with numbered placeholders {1}, {2},
// ... for the message arguments. Host side; plug-ins hold no message texts.
#pragma once

#include <string>

#include "cx/resource_core.hpp"
#include "host_api.hpp"

namespace cx {
namespace catalogue {

// The catalogue text of "<component>:<id>", or null when the catalogue has none.
ZKHOST_API const char* lookup(const std::string& component, const std::string& id);

// The text for a person: the catalogue text with every placeholder replaced by its argument;
// a record without a catalogue text renders as its error id followed by its arguments.
ZKHOST_API std::string render(const resource_core::BaseMsgID& message);

}  // namespace catalogue
}  // namespace cx
