// The world one seed runs in: the objects a script holds (graphs, vertices, edges, visitors,
// closures and whatever else members answered), the script functions that predicates and
// callbacks call, the closure files the constructor may read, and what the run has seen.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "interp/interp_host.hpp"
#include "outcome.hpp"
#include "rng.hpp"
#include "zkhost/zkhost.hpp"

namespace zkfuzz {

// What the runs have seen, merged over all seeds.
struct Stats {
  std::uint64_t calls = 0;
  std::uint64_t nestedCalls = 0;
  std::map<std::string, std::uint64_t> members;  // "Graph.addEdge" -> calls
  std::map<std::string, std::uint64_t> errorIds;
  std::map<std::string, std::uint64_t> endings;

  void merge(const Stats& other);
  std::string serialize() const;
  static Stats parse(const std::string& text);
};

// How a script function behaves. Each seed draws one behaviour per function.
struct Behaviour {
  enum class Answer { yes, no, alternate, number, text, row, nothing };
  enum class Change {
    none,
    addVertex,
    removeVertex,
    addEdge,
    load,
    setValue,
    visitAgain,
    searchAgain
  };
  Answer answer = Answer::yes;
  Change change = Change::none;
  unsigned raiseAt = 0;       // the call that raises a host error (0: none)
  bool answersState = true;   // a second output when two are asked for
  bool keepsObjects = false;  // keeps the objects it is given
  bool swallows = false;      // catches the errors of its own calls into the library
  std::string describe() const;
};

class World {
 public:
  static constexpr std::size_t kScriptFunctions = 6;
  static constexpr std::size_t kPoolLimit = 6;

  World(zkhost::Session& session, std::uint64_t seed, const std::string& fileDirectory);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  zkhost::Session& session() { return session_; }
  Stats& stats() { return stats_; }

  // Objects by class, oldest first; a pool keeps at most kPoolLimit.
  std::vector<zkhost::Array>& pool(const std::string& className) { return pools_[className]; }
  // Takes an answer: objects and cells of objects go to the pools, the rest is dropped.
  void adopt(zkhost::Array value);
  // A shared copy of any object of the world, or an empty holder.
  zkhost::Array anyObject(Rng& rng);
  void releaseAll();

  const std::string& scriptFunctionName(std::size_t k) const { return functionNames_[k]; }
  const std::vector<std::string>& closureFiles() const { return closureFiles_; }
  const std::vector<Behaviour>& behaviours() const { return behaviours_; }

  // The vertex IDs of a graph object, or none when they cannot be read.
  std::vector<unsigned> vertexIdsOf(zkhost::ArrayRef graph);

  // A call through the session, classified and counted (every call the driver and the script
  // functions make goes through here).
  CallEnding call(zkhost::ArrayRef object, const std::string& className, const std::string& member,
                  int nargout, const std::vector<zkhost::Array>& args,
                  std::vector<zkhost::Array>* out);
  CallEnding get(zkhost::ArrayRef object, const std::string& className, const std::string& property,
                 zkhost::Array* out);
  CallEnding set(zkhost::ArrayRef object, const std::string& className, const std::string& property,
                 zkhost::ArrayRef value);
  CallEnding construct(const std::string& className, const std::vector<zkhost::Array>& args,
                       zkhost::Array* out);

  // True while a script function runs (its calls are nested).
  bool nested() const { return depth_ > 0; }

  // Whether values drawn now may hold objects of the world. Not for values a member stores as
  // user data: an object kept in the user data of its own graph (or of a graph that its own
  // user data keeps) is a cycle of counted references that no release can break.
  bool objectsAllowed() const { return objectsAllowed_; }
  void allowObjects(bool allowed) { objectsAllowed_ = allowed; }
  // Faults seen inside script functions, where they cannot end the step; taken by the checks.
  std::vector<std::string> takeFailures() { return std::exchange(failures_, {}); }
  // How many times a script function set about changing a graph (successful or refused).
  std::size_t changesMade() const { return changes_; }

 private:
  void count(const std::string& member, const CallEnding& ending);
  void runScriptFunction(std::size_t k, int nlhs, vxArray** plhs, int nrhs, vxArray* const* prhs);
  void writeClosureFiles(const std::string& directory, Rng& rng);

  zkhost::Session& session_;
  Stats stats_;
  std::map<std::string, std::vector<zkhost::Array>> pools_;
  std::vector<std::string> functionNames_;
  std::vector<Behaviour> behaviours_;
  std::vector<unsigned> functionCalls_;
  std::vector<interp::FunctionRegistration> registrations_;
  std::vector<std::string> closureFiles_;
  std::vector<std::string> failures_;
  std::size_t changes_ = 0;
  bool objectsAllowed_ = true;
  int depth_ = 0;
  std::uint64_t seed_;
};

}  // namespace zkfuzz
