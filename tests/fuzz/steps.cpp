/*
 * Performs one random action per step on the World and returns a line of text describing it. A
 * step constructs an object, makes a closure from a graph, uses a member of an existing object, or
 * releases one; results are handed back to the World for later steps to use. Problems are appended
 * to the caller's failures list and do not stop the run. checkWorld is the separate pass that
 * compares what graphs and closures report about themselves.
 */
#include "steps.hpp"

#include <algorithm>

#include "graph_consistency.hpp"
#include "members.hpp"
#include "values.hpp"
#include "vx/vx_host.hpp"

namespace zkfuzz {
namespace {

using zkhost::Array;
using zkhost::ArrayRef;

std::string describeValue(ArrayRef a) {
  if (!a.get()) return "(none)";
  std::string d = vxDescribe(a.get());
  // A long text is cut to 117 characters plus three dots, so the result is at most 120 long.
  if (d.size() > 120) d = d.substr(0, 117) + "...";
  return d;
}

std::string describeArgs(const std::vector<Array>& args) {
  std::string d;
  for (const Array& a : args) d += (d.empty() ? "" : ", ") + describeValue(a);
  return d;
}

std::string describeEnding(const CallEnding& e) {
  if (e.ending == Ending::answered) return "answered";
  return std::string(endingName(e.ending)) + " " + e.id;
}

// The members of a class, by kind.
std::vector<const Member*> membersOf(const std::string& className, bool constructors) {
  std::vector<const Member*> found;
  for (const Member& m : memberCatalogue()) {
    // Comparing the two truth values lets one test serve both uses: true keeps only constructor
    // rows, false keeps all the others.
    if (className == m.className && (m.kind == MemberKind::construct) == constructors)
      found.push_back(&m);
  }
  return found;
}

// A plausible argument list, one of its mutations, or arguments at random.
std::vector<Array> argumentsFor(Rng& rng, World& world, const Member& m, ArrayRef target) {
  // Members that store user data must not be given objects, so these are switched off before
  // anything is drawn. The guard's destructor switches them on again on every return and also when
  // a generator throws.
  world.allowObjects(!m.storesUserData);
  struct Allow {
    World& w;
    ~Allow() { w.allowObjects(true); }
  } allowAgain{world};
  // The weights add up to 10.5: about 57% plausible lists, 29% plausible lists with one mutation
  // and 14% random ones.
  const std::size_t mode = rng.weighted({6, 3, 1.5});
  if (mode == 2) {
    std::vector<Array> args;
    const std::size_t n = rng.below(static_cast<std::size_t>(m.maxInputs) + 1);
    for (std::size_t k = 0; k < n; ++k) args.push_back(anyValue(rng, world));
    return args;
  }
  std::vector<Array> args = m.plausible(rng, world, target);
  if (mode == 1) {
    // Replaces an argument, drops the last or appends one. The first two leave an empty list as it
    // is; appending can exceed maxInputs, so a full addEdge list of four becomes five.
    switch (rng.below(3)) {
      case 0:
        if (!args.empty()) args[rng.below(args.size())] = anyValue(rng, world);
        break;
      case 1:
        if (!args.empty()) args.pop_back();
        break;
      default:
        args.push_back(anyValue(rng, world));
        break;
    }
  }
  return args;
}

Array savedForm(World& world, ArrayRef graph) {
  try {
    return world.session().get(graph, "SerializedGraph");
  } catch (...) {
    // An empty result means the graph could not be saved, and runStep then skips its comparison.
    return Array();
  }
}

std::string objectName(const std::string& className, std::size_t index) {
  return className + "#" + std::to_string(index);
}

}  // namespace

std::string runStep(World& world, std::uint64_t seed, std::size_t index,
                    std::vector<std::string>& failures) {
  Rng rng(seed, index + 1);
  static const std::vector<std::string> classes = {"Graph", "Vertex", "Edge", "DFSVisitor",
                                                   "TransitiveClosure"};
  const std::size_t graphs = world.pool("Graph").size();
  // With fewer than two graphs, constructing one weighs 4 instead of 0.4, which fills an empty
  // world quickly. Without graphs the closure action has weight 0 and cannot be chosen, which
  // matters because it indexes the pool unchecked. From two graphs on, the weights add up to 12
  // and member calls take 10 of them.
  const std::size_t action =
      rng.weighted({graphs < 2 ? 4.0 : 0.4, 0.3, 0.3, 0.3, graphs > 0 ? 0.3 : 0.0, 10.0, 0.4});
  std::string line;
  CallEnding ending;

  if (action <= 3) {  // a construction
    static const char* constructed[] = {"Graph", "DFSVisitor", "TransitiveClosure", "Graph"};
    const std::string cls = constructed[action];
    // front() needs a constructor row in the catalogue for each class named above.
    const Member& m = *membersOf(cls, true).front();
    std::vector<Array> args = argumentsFor(rng, world, m, nullptr);
    Array object;
    ending = world.construct(cls, args, &object);
    line = cls + "(" + describeArgs(args) + ") -> " + describeEnding(ending);
    if (object) world.adopt(std::move(object));
  } else if (action == 4) {  // a closure of a graph
    std::vector<Array>& gs = world.pool("Graph");
    const std::size_t k = rng.below(gs.size());
    std::vector<Array> out;
    ending = world.call(gs[k], "Graph", "transitiveClosure", 1, {}, &out);
    line = objectName("Graph", k) + ".transitiveClosure() -> " + describeEnding(ending);
    for (Array& a : out) world.adopt(std::move(a));
  } else if (action == 5) {  // a member of an object of the world
    std::vector<std::string> filled;
    for (const std::string& c : classes) {
      if (!world.pool(c).empty()) filled.push_back(c);
    }
    if (filled.empty()) return "(nothing to call)";
    // Graphs are favoured: with all five classes filled they get 0.5 + 0.5 / 5, or 60% of the
    // calls.
    const std::string cls =
        rng.chance(0.5) && !world.pool("Graph").empty() ? "Graph" : rng.pick(filled);
    std::vector<Array>& objects = world.pool(cls);
    const std::size_t k = rng.below(objects.size());
    // The step holds the target through its own copy, so it does not depend on the pool slot
    // staying in place while results are adopted.
    Array target = objects[k].sharedCopy();
    const std::vector<const Member*> candidates = membersOf(cls, false);
    const Member& m = *candidates[rng.below(candidates.size())];
    std::vector<Array> args = argumentsFor(rng, world, m, target);

    // The saved graph that a failing call must leave as it was.
    const bool checkUnchanged = m.unchangedOnFailure && cls == "Graph";
    // Taken after the arguments are built and just before the call, so that only the call lies
    // between the two saved forms.
    Array before = checkUnchanged ? savedForm(world, target) : Array();
    const std::size_t changesBefore = world.changesMade();

    const std::string label = objectName(cls, k) + "." + m.name;
    if (m.kind == MemberKind::method) {
      const int nargout = static_cast<int>(rng.below(static_cast<std::size_t>(m.maxOutputs) + 1));
      std::vector<Array> out;
      ending = world.call(target, cls, m.name, nargout, args, &out);
      line = label + "(" + describeArgs(args) + ") nargout " + std::to_string(nargout) + " -> " +
             describeEnding(ending);
      for (Array& a : out) world.adopt(std::move(a));
    } else if (m.kind == MemberKind::get) {
      Array value;
      ending = world.get(target, cls, m.name, &value);
      line = label + " get -> " + describeEnding(ending);
      world.adopt(std::move(value));
    } else {
      // argumentsFor has already allowed objects again, so the restriction is repeated for a value
      // drawn here. That happens when a mutation has emptied the list. A setter takes one value,
      // so further arguments are ignored.
      world.allowObjects(!m.storesUserData);
      Array value = args.empty() ? anyValue(rng, world) : std::move(args.front());
      world.allowObjects(true);
      ending = world.set(target, cls, m.name, value);
      line = label + " = " + describeValue(value) + " -> " + describeEnding(ending);
    }
    // Compares only if the first save succeeded, the call failed and the world counted no change
    // in between. With a different count, a difference could not be blamed on the failing call.
    if (checkUnchanged && before && ending.ending != Ending::answered &&
        world.changesMade() == changesBefore) {
      Array after = savedForm(world, target);
      if (!vxArraysEqual(before.get(), after.get())) {
        failures.push_back(label + " failed with " + ending.id + " but changed the graph");
      }
    }
  } else {  // an object goes
    std::vector<std::string> filled;
    for (const std::string& c : classes) {
      if (!world.pool(c).empty()) filled.push_back(c);
    }
    if (filled.empty()) return "(nothing to release)";
    const std::string cls = rng.pick(filled);
    std::vector<Array>& objects = world.pool(cls);
    const std::size_t k = rng.below(objects.size());
    // Later objects move down one place, so numbers in the log are positions and not lasting
    // names: after Graph#1 is released, the former Graph#2 is reported as Graph#1.
    objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(k));
    return "release " + objectName(cls, k);
  }

  if (ending.ending == Ending::forbidden) {
    failures.push_back("step " + std::to_string(index) + " ended in a forbidden way: " + ending.id +
                       ": " + ending.detail);
  }
  for (std::string& f : world.takeFailures()) failures.push_back(std::move(f));
  return line;
}

void checkWorld(World& world, std::vector<std::string>& failures) {
  zkhost::Session& s = world.session();
  std::vector<Array>& graphs = world.pool("Graph");
  for (std::size_t k = 0; k < graphs.size(); ++k) {
    for (const std::string& wrong : zktest::graphInconsistencies(s, graphs[k])) {
      failures.push_back(objectName("Graph", k) + ": " + wrong);
    }
  }
  std::vector<Array>& closures = world.pool("TransitiveClosure");
  for (std::size_t k = 0; k < closures.size(); ++k) {
    const std::string name = objectName("TransitiveClosure", k);
    // Each closure has its own try block, so one that cannot be read is recorded as a failure and
    // the next is still checked.
    try {
      const Array& c = closures[k];
      const double n = zkhost::toDouble(s.get(c, "VertexCount"));
      const double e = zkhost::toDouble(s.get(c, "EdgeCount"));
      Array ids = s.get(c, "VertexIDs");
      Array edges = s.get(c, "EdgeVectors");
      if (zkhost::toDoubles(ids).size() != n)
        failures.push_back(name + ": VertexCount disagrees with VertexIDs");
      // The first dimension is the number of rows, one for each edge. at(0) throws if there are no
      // dimensions, and the handler below reports that.
      if (zkhost::dimensions(edges).at(0) != e)
        failures.push_back(name + ": EdgeCount disagrees with EdgeVectors");
      // The full range is requested a second time only below 10000 edges: 9999 are compared, 10000
      // are not. The bounds 0 and 0 are expected to return every edge in the order of EdgeVectors.
      if (e < 10000) {
        Array all = std::move(
            s.call(c, "EdgeRange", 1, {zkhost::doubleScalar(0), zkhost::doubleScalar(0)}).front());
        if (!vxArraysEqual(all.get(), edges.get()))
          failures.push_back(name + ": EdgeRange(0, 0) is not EdgeVectors");
      }
    } catch (...) {
      const CallEnding e = classifyCurrentException();
      failures.push_back(name + ": a check could not read the closure: " + e.id + ": " + e.detail);
    }
  }
}

}  // namespace zkfuzz
