// What a call through the host may end in, and which endings a user may see.
//
// A member answers, or raises one of: a message-ID error of "ZELKOR:graphs" whose id is in the
// library's table; a host error (the host refusing a call, or a script function raising); or
// one of the few exceptions that pass through the library unconverted: the standard allocation
// and length errors, the graph library's "The graph must be a DAG." for topological sorting of
// a cyclic graph, and the function library's "call to empty boost::function" of an unset
// traversal function. Anything else is a fault.
#pragma once

#include <set>
#include <string>

namespace zkfuzz {

// Every id of the library's error table.
const std::set<std::string>& graphErrorIds();

enum class Ending { answered, graphError, hostError, passedThrough, forbidden };

struct CallEnding {
  Ending ending = Ending::answered;
  std::string id;      // the graph error id, the host error identifier or the exception text
  std::string detail;  // the text a user reads
};

// Runs f and classifies how it ended. Never lets an exception out.
template <class F>
CallEnding runClassified(F&& f);

// The classification of the exception being handled (call inside a catch block).
CallEnding classifyCurrentException();

template <class F>
CallEnding runClassified(F&& f) {
  try {
    f();
  } catch (...) {
    return classifyCurrentException();
  }
  return {};
}

const char* endingName(Ending e);

}  // namespace zkfuzz
