// Every member of the five classes as the driver calls it: its name, how many inputs and
// outputs to try, whether a failing call leaves the graph unchanged, and how a script would
// call it (the arguments of a plausible call, which the driver also mutates).
#pragma once

#include <string>
#include <vector>

#include "rng.hpp"
#include "zkhost/zkhost.hpp"

namespace zkfuzz {

class World;

enum class MemberKind { method, get, set, construct };

using ArgumentMaker = std::vector<zkhost::Array> (*)(Rng&, World&, zkhost::ArrayRef target);

struct Member {
  const char* className;  // short class name
  const char* name;       // method or property name ("" for a constructor)
  MemberKind kind;
  int maxInputs;   // for random argument lists
  int maxOutputs;  // methods: outputs to ask for, at most
  // A failing call leaves the saved graph of its target (or of its Graph argument) unchanged.
  bool unchangedOnFailure;
  // The member keeps some of its arguments as user data.
  bool storesUserData;
  ArgumentMaker plausible;
};

const std::vector<Member>& memberCatalogue();

// "Graph.addEdge", "Vertex.Value set", "Graph constructor".
std::string memberLabel(const Member& m);

}  // namespace zkfuzz
