// What a call raised, as a text a test compares: the identifier of the host error it threw, or a
// description of anything else, so that a mismatch says what happened.
#pragma once

#include <exception>
#include <string>

#include "cx/except.hpp"

namespace zktest {

// "ZELKOR:host:outOfMemory" for a host error; "graph error <id>", "another exception: <text>"
// or "no error" otherwise.
template <class F>
std::string hostErrorOf(F&& f) {
  try {
    f();
  } catch (const cx::except::HostError& e) {
    return e.identifier();
  } catch (const cx::except::IMsgIDException& e) {
    return "graph error " + e.messageObject().messageId;
  } catch (const std::exception& e) {
    return std::string("another exception: ") + e.what();
  }
  return "no error";
}

}  // namespace zktest
