/*
 * Turns the exception being handled into a CallEnding by rethrowing it and matching it against
 * handlers, from the library's own types down to a catch-all. Only graph errors listed in the id
 * table and a short list of known exceptions are accepted; what remains is forbidden.
 */
#include "outcome.hpp"

#include <cstring>
#include <exception>
#include <new>
#include <set>
#include <stdexcept>

#include "cx/except.hpp"

namespace zkfuzz {

const std::set<std::string>& graphErrorIds() {
  // Each entry of the included table expands to its id as a string and a comma; the Kinds part is
  // dropped.
  static const std::set<std::string> ids = {
#define ZK_GRAPH_ERROR(Id, Kinds) #Id,
#include "errors/error_ids.def"
#undef ZK_GRAPH_ERROR
  };
  return ids;
}

namespace {

// The texts of the exceptions that pass through the library unconverted.
bool passesThrough(const char* what) {
  // The whole text has to match, so a change of one character makes the exception forbidden.
  return std::strcmp(what, "The graph must be a DAG.") == 0 ||
         std::strcmp(what, "call to empty boost::function") == 0;
}

}  // namespace

CallEnding classifyCurrentException() {
  try {
    // Outside a catch block this rethrow would end the program through std::terminate.
    throw;
  } catch (const cx::except::IMsgIDException& e) {
    const resource_core::BaseMsgID& m = e.messageObject();
    if (m.component == "ZELKOR:graphs" && graphErrorIds().count(m.messageId)) {
      return {Ending::graphError, m.messageId, e.what()};
    }
    return {Ending::forbidden, m.component + ":" + m.messageId,
            "a message-ID error of another kind"};
  } catch (const cx::except::HostError& e) {
    return {Ending::hostError, e.identifier(), e.what()};
  } catch (const std::bad_alloc& e) {
    // bad_alloc and length_error derive from std::exception, so their handlers must come before
    // that one.
    return {Ending::passedThrough, "bad_alloc", e.what()};
  } catch (const std::length_error& e) {
    return {Ending::passedThrough, "length_error", e.what()};
  } catch (const std::exception& e) {
    if (passesThrough(e.what())) return {Ending::passedThrough, e.what(), e.what()};
    return {Ending::forbidden, "std::exception", e.what()};
  } catch (...) {
    return {Ending::forbidden, "unknown", "an exception of unknown type"};
  }
}

const char* endingName(Ending e) {
  switch (e) {
    case Ending::answered:
      return "answered";
    case Ending::graphError:
      return "graph error";
    case Ending::hostError:
      return "host error";
    case Ending::passedThrough:
      return "passed through";
    case Ending::forbidden:
      return "FORBIDDEN";
  }
  return "?";
}

}  // namespace zkfuzz
