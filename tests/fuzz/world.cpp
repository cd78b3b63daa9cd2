/*
 * Holds the state of one fuzz run and makes the calls into the library. The constructor draws a
 * behaviour for each script function, registers it with the interpreter and writes the closure
 * files. Calls through the World's wrappers are classified, then counted in the stats; answers
 * reach the pools only when adopt is called. The library may call back into runScriptFunction,
 * which can start further calls on the same pools, so depth_ limits the nesting and faults found
 * there wait in failures_.
 */
#include "world.hpp"

#include <cstdio>
#include <sstream>

#include "cx/except.hpp"
#include "values.hpp"
#include "vx/vx_host.hpp"

namespace zkfuzz {

using zkhost::Array;
using zkhost::ArrayRef;

// --- Stats -----------------------------------------------------------------------------------

void Stats::merge(const Stats& other) {
  calls += other.calls;
  nestedCalls += other.nestedCalls;
  // A key that is new here starts at zero, so the sums do not depend on the order in which runs
  // are merged.
  for (const auto& [k, v] : other.members) members[k] += v;
  for (const auto& [k, v] : other.errorIds) errorIds[k] += v;
  for (const auto& [k, v] : other.endings) endings[k] += v;
}

std::string Stats::serialize() const {
  std::ostringstream out;
  out << "calls " << calls << "\nnested " << nestedCalls << "\n";
  // The count stands before the name because names contain spaces, as in "Graph.VertexIDs get";
  // parse reads the number and takes the rest of the line as the name.
  for (const auto& [k, v] : members) out << "member " << v << " " << k << "\n";
  for (const auto& [k, v] : errorIds) out << "error " << v << " " << k << "\n";
  for (const auto& [k, v] : endings) out << "ending " << v << " " << k << "\n";
  return out.str();
}

Stats Stats::parse(const std::string& text) {
  Stats s;
  std::istringstream in(text);
  std::string kind;
  while (in >> kind) {
    std::uint64_t n = 0;
    in >> n;
    std::string name;
    if (kind == "calls") {
      s.calls = n;
      continue;
    }
    if (kind == "nested") {
      s.nestedCalls = n;
      continue;
    }
    in >> std::ws;
    std::getline(in, name);
    // Adds instead of assigning, so texts of several runs may be joined before parsing: their
    // member, error and ending lines sum up, while for "calls" and "nested" the last line wins. A
    // line of another kind is read and dropped.
    if (kind == "member") s.members[name] += n;
    if (kind == "error") s.errorIds[name] += n;
    if (kind == "ending") s.endings[name] += n;
  }
  return s;
}

// --- Behaviours ------------------------------------------------------------------------------

std::string Behaviour::describe() const {
  // Both tables are indexed by the enum values, so their order and length must follow Answer and
  // Change.
  static const char* answers[] = {
      "true", "false", "alternating", "a double", "a text", "a 1-by-2 logical", "nothing"};
  static const char* changes[] = {"no change",     "addVertex",           "removeVertex",
                                  "addEdge",       "a load of the graph", "a value set",
                                  "another visit", "another search"};
  std::string d = std::string("answers ") + answers[static_cast<int>(answer)] + ", makes " +
                  changes[static_cast<int>(change)];
  if (raiseAt) d += ", raises at call " + std::to_string(raiseAt);
  if (!answersState) d += ", gives no state";
  if (keepsObjects) d += ", keeps its objects";
  if (swallows) d += ", catches its errors";
  return d;
}

namespace {

Behaviour drawBehaviour(Rng& rng) {
  Behaviour b;
  b.answer = static_cast<Behaviour::Answer>(rng.weighted({4, 4, 3, 1, 1, 1, 1}));
  // Adding 1 skips none, the first enumerator; below(7) then covers the seven real changes.
  b.change =
      rng.chance(0.5) ? Behaviour::Change::none : static_cast<Behaviour::Change>(1 + rng.below(7));
  b.raiseAt = rng.chance(0.3) ? static_cast<unsigned>(1 + rng.below(6)) : 0;
  b.answersState = !rng.chance(0.1);
  b.keepsObjects = rng.chance(0.4);
  b.swallows = rng.chance(0.5);
  return b;
}

std::string shortClassName(const vxArray* a) {
  const std::string full = vxGetClassName(a);
  const std::size_t dot = full.rfind('.');
  return dot == std::string::npos ? full : full.substr(dot + 1);
}

// Words are written in the byte order of the machine. If the file cannot be opened nothing is
// written and nobody is told, yet its path stays in the list.
void writeFile(const std::string& path, const std::vector<std::uint32_t>& words,
               std::size_t trailingBytes = 0) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return;
  if (!words.empty()) std::fwrite(words.data(), sizeof(std::uint32_t), words.size(), f);
  for (std::size_t k = 0; k < trailingBytes; ++k) std::fputc(0x5a, f);
  std::fclose(f);
}

}  // namespace

// --- World -----------------------------------------------------------------------------------

World::World(zkhost::Session& session, std::uint64_t seed, const std::string& fileDirectory)
    : session_(session), seed_(seed) {
  Rng rng(seed, 0xF00D);
  for (std::size_t k = 0; k < kScriptFunctions; ++k) {
    functionNames_.push_back("zkfuzz.fn" + std::to_string(k));
    behaviours_.push_back(drawBehaviour(rng));
    functionCalls_.push_back(0);
    // The callback keeps this and the index k, so the World must stay at its address and outlive
    // the registration; that is also why it cannot be copied.
    registrations_.push_back(interp::registerFunction(
        functionNames_.back(), [this, k](int nlhs, vxArray** plhs, int nrhs, vxArray* const* prhs) {
          runScriptFunction(k, nlhs, plhs, nrhs, prhs);
        }));
  }
  writeClosureFiles(fileDirectory, rng);
}

World::~World() {
  releaseAll();
  // Unregisters while all members still exist. Left to the implicit destruction, failures_ and
  // depth_, declared later, would go before the callbacks that use them.
  registrations_.clear();
}

void World::releaseAll() { pools_.clear(); }

void World::writeClosureFiles(const std::string& directory, Rng& rng) {
  // Lists each path as it is handed out, so a file written here is also offered to the
  // constructors.
  auto path = [&](const char* name) {
    closureFiles_.push_back(directory + "/" + name);
    return closureFiles_.back();
  };
  writeFile(path("cycle.w4"), {3, 0, 1, 1, 2, 2, 0});
  writeFile(path("upper.w8"), {2, 1, 0xFFFF0000u, 3, 0x1u, 3, 7, 0, 9});
  writeFile(path("empty"), {0});
  // Two bytes in all, less than one 32-bit word.
  writeFile(path("short"), {}, 2);
  // The first word of cycle.w4 equals the number of pairs after it. Here it says 5 with two pairs
  // behind it, and the next file says 0xFFFFFFFF with one.
  writeFile(path("truncated"), {5, 0, 1, 1, 2});
  writeFile(path("promises"), {0xFFFFFFFFu, 1, 2});
  writeFile(path("bigid"), {1, 4000000000u, 0});
  writeFile(path("maxid"), {1, 0xFFFFFFFFu, 1});
  std::vector<std::uint32_t> noise;
  for (int k = 0; k < 16; ++k)
    noise.push_back(static_cast<std::uint32_t>(rng.between(0, 0xFFFFFFFFll)));
  // A small first word keeps the noise plausible: even 7 pairs need only 14 of the 15 words that
  // follow.
  noise[0] = static_cast<std::uint32_t>(rng.between(0, 7));
  writeFile(path("noise"), noise);
  closureFiles_.push_back(directory + "/missing");
}

void World::adopt(Array value) {
  if (!value) return;
  if (vxGetClassID(value.get()) == vxOBJECT_CLASS) {
    if (vxGetNumberOfElements(value.get()) == 0) return;
    std::vector<Array>& p = pools_[shortClassName(value.get())];
    p.push_back(std::move(value));
    // Pools grow here by one object at a time, so dropping the oldest one restores the limit.
    if (p.size() > kPoolLimit) p.erase(p.begin());
    return;
  }
  if (vxGetClassID(value.get()) == vxCELL_CLASS) {
    for (vxSize k = 0; k < vxGetNumberOfElements(value.get()); ++k) {
      // The cell still owns its member, so the pool takes a shared copy. Only objects are
      // followed: a cell inside the cell is skipped.
      const vxArray* member = vxGetCell(value.get(), k);
      if (member && vxGetClassID(member) == vxOBJECT_CLASS)
        adopt(Array(vxCreateSharedDataCopy(member)));
    }
  }
}

Array World::anyObject(Rng& rng) {
  std::vector<std::vector<Array>*> filled;
  for (auto& [name, p] : pools_) {
    // Asking pool() for an unknown class leaves an empty entry behind. The class is drawn before
    // the object, so a lone visitor is as likely as six graphs together.
    if (!p.empty()) filled.push_back(&p);
  }
  if (filled.empty()) return Array();
  std::vector<Array>& p = *filled[rng.below(filled.size())];
  return p[rng.below(p.size())].sharedCopy();
}

std::vector<unsigned> World::vertexIdsOf(ArrayRef graph) {
  std::vector<unsigned> ids;
  // Reads past the wrappers, so it does not show in the stats. Any error leaves the list empty,
  // which callers must expect.
  try {
    Array a = session_.get(graph, "VertexIDs");
    ids = zkhost::toVector<unsigned>(a);
  } catch (...) {
  }
  return ids;
}

void World::count(const std::string& member, const CallEnding& ending) {
  ++stats_.calls;
  if (nested()) ++stats_.nestedCalls;
  ++stats_.members[member];
  ++stats_.endings[endingName(ending.ending)];
  if (ending.ending == Ending::graphError) ++stats_.errorIds[ending.id];
}

CallEnding World::call(ArrayRef object, const std::string& className, const std::string& member,
                       int nargout, const std::vector<Array>& args, std::vector<Array>* out) {
  zkhost::Args refs(args.begin(), args.end());
  const CallEnding ending = runClassified([&] {
    std::vector<Array> answers = session_.call(object, member, nargout, refs);
    // Reached only when the call did not raise; otherwise out keeps what it had.
    if (out) *out = std::move(answers);
  });
  // Counted after the call is over, when depth_ is back at the caller's level. Calls made by
  // script functions inside it are therefore counted first.
  count(className + "." + member, ending);
  return ending;
}

CallEnding World::get(ArrayRef object, const std::string& className, const std::string& property,
                      Array* out) {
  const CallEnding ending = runClassified([&] {
    Array value = session_.get(object, property);
    if (out) *out = std::move(value);
  });
  count(className + "." + property + " get", ending);
  return ending;
}

CallEnding World::set(ArrayRef object, const std::string& className, const std::string& property,
                      ArrayRef value) {
  const CallEnding ending = runClassified([&] { session_.set(object, property, value); });
  count(className + "." + property + " set", ending);
  return ending;
}

CallEnding World::construct(const std::string& className, const std::vector<Array>& args,
                            Array* out) {
  zkhost::Args refs(args.begin(), args.end());
  const CallEnding ending = runClassified([&] {
    Array object = session_.construct(className, refs);
    if (out) *out = std::move(object);
  });
  count(className + " constructor", ending);
  return ending;
}

// A script function: counts its call, may raise, keeps objects, changes a graph or starts
// another visit or search (its own calls nest inside the caller's), and answers as drawn.
void World::runScriptFunction(std::size_t k, int nlhs, vxArray** plhs, int nrhs,
                              vxArray* const* prhs) {
  const Behaviour& b = behaviours_[k];
  // Kept as a local because a nested call of the same function raises the counter again before
  // this one answers.
  const unsigned callNumber = ++functionCalls_[k];
  if (b.raiseAt != 0 && callNumber == b.raiseAt) {
    throw cx::except::HostError(
        "ZELKOR:fuzz:scriptError",
        functionNames_[k] + " raises at its call " + std::to_string(callNumber));
  }
  ArrayRef graphArgument = nullptr;
  const vxArray* stateArgument = nullptr;
  for (int i = 0; i < nrhs; ++i) {
    if (vxGetClassID(prhs[i]) == vxOBJECT_CLASS) {
      if (b.keepsObjects) adopt(Array(vxCreateSharedDataCopy(prhs[i])));
      if (shortClassName(prhs[i]) == "Graph") graphArgument = prhs[i];
    }
  }
  // Three arguments with an object in front are taken as a callback whose last argument is the
  // state, to be handed back below.
  if (nrhs == 3 && vxGetClassID(prhs[0]) == vxOBJECT_CLASS) stateArgument = prhs[2];

  // Changes nest at most three deep. Without the limit, script functions that search with each
  // other would never return; at depth 3 a function still answers but changes nothing.
  if (b.change != Behaviour::Change::none && depth_ < 3) {
    ++changes_;
    ++depth_;
    // Restores the depth on a throw too, since an error that is not caught leaves through here.
    struct Leave {
      int& d;
      ~Leave() { --d; }
    } leave{depth_};
    // Without a graph argument the oldest graph of the pool is used. The shared copy keeps it
    // alive if nested calls push it out of the pool.
    std::vector<Array>& graphs = pools_["Graph"];
    Array target = graphArgument.get() ? Array(vxCreateSharedDataCopy(graphArgument.get()))
                   : graphs.empty()    ? Array()
                                       : graphs.front().sharedCopy();
    // The stream depends only on the seed, the call number and k. As k stays below 31, no two
    // calls share one: call 1 of function 5 adds 36, call 2 of function 0 adds 62.
    Rng rng(seed_, 0xCA11 + callNumber * 31 + k);
    // A change through the session; its error leaves the script function unless it catches.
    auto attempt = [&](auto&& action) {
      if (b.swallows) {
        const CallEnding e = runClassified(action);
        ++stats_.calls;
        ++stats_.nestedCalls;
        ++stats_.endings[endingName(e.ending)];
        if (e.ending == Ending::graphError) ++stats_.errorIds[e.id];
        // Recorded, not thrown, because the library's caller would otherwise see it as an ordinary
        // script error or not at all.
        if (e.ending == Ending::forbidden) {
          failures_.push_back("a script function's own call ended in " + e.id + ": " + e.detail);
        }
      } else {
        // Counted beforehand, as action may throw past this point; its ending is then seen only by
        // whoever catches the error.
        ++stats_.calls;
        ++stats_.nestedCalls;
        action();
      }
    };
    if (target) {
      const std::vector<unsigned> ids = vertexIdsOf(target);
      const double someId = ids.empty() ? 0.0 : ids[rng.below(ids.size())];
      switch (b.change) {
        case Behaviour::Change::addVertex:
          attempt([&] { session_.call(target, "addVertex", 1, {}); });
          break;
        case Behaviour::Change::removeVertex:
          attempt(
              [&] { session_.call(target, "removeVertex", 0, {zkhost::doubleScalar(someId)}); });
          break;
        case Behaviour::Change::addEdge:
          attempt([&] {
            session_.call(target, "addEdge", 1,
                          {zkhost::doubleScalar(someId), zkhost::doubleScalar(someId)});
          });
          break;
        case Behaviour::Change::load:
          attempt([&] {
            Array saved = session_.get(target, "SerializedGraph");
            session_.set(target, "SerializedGraph", saved);
          });
          break;
        case Behaviour::Change::setValue:
          // The first object that refuses the value ends the loop, whether or not the error is
          // caught.
          attempt([&] {
            for (int i = 0; i < nrhs; ++i) {
              if (vxGetClassID(prhs[i]) == vxOBJECT_CLASS && shortClassName(prhs[i]) != "Graph") {
                session_.set(prhs[i], "Value", zkhost::doubleScalar(2.5));
              }
            }
          });
          break;
        case Behaviour::Change::visitAgain: {
          std::vector<Array>& visitors = pools_["DFSVisitor"];
          if (!visitors.empty()) {
            Array visitor = visitors.front().sharedCopy();
            attempt([&] {
              session_.call(visitor, "visit", 1, {target, zkhost::doubleScalar(someId)});
            });
          }
          break;
        }
        case Behaviour::Change::searchAgain:
          attempt([&] {
            // Hands the search to the next function, with 5 wrapping to 0; that one may search
            // again until the depth limit stops the chain.
            session_.call(target, "findIf", 1,
                          {zkhost::functionHandle(functionNames_[(k + 1) % kScriptFunctions])});
          });
          break;
        case Behaviour::Change::none:
          break;
      }
    }
  }

  auto answer = [&]() -> vxArray* {
    switch (b.answer) {
      case Behaviour::Answer::yes:
        return vxCreateLogicalScalar(true);
      case Behaviour::Answer::no:
        return vxCreateLogicalScalar(false);
      case Behaviour::Answer::alternate:
        return vxCreateLogicalScalar(callNumber % 2 == 1);
      case Behaviour::Answer::number:
        return vxCreateDoubleScalar(callNumber);
      case Behaviour::Answer::text:
        return vxCreateString("x");
      case Behaviour::Answer::row:
        return zkhost::logicalRow({true, false}).release();
      case Behaviour::Answer::nothing:
        return nullptr;
    }
    return nullptr;
  };
  plhs[0] = answer();
  if (nlhs >= 2 && b.answersState) {
    // The state goes back as a duplicate because the argument belongs to the caller. Without a
    // state the call number stands in for it.
    plhs[1] = stateArgument ? vxDuplicateArray(stateArgument) : vxCreateDoubleScalar(callNumber);
  }
}

}  // namespace zkfuzz
