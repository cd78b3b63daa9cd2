/*
 * Generates argument lists for calls to the members of five classes and ties each member to its
 * generator in one table. The driver takes a row from memberCatalogue and calls its plausible
 * function with the step's Rng, the World and the target, which is null for a constructor.
 * Generators take IDs and objects from the World, so arguments often refer to things that exist,
 * and mix in odd forms at fixed odds. Their choices come from the Rng passed in, so adding,
 * removing or reordering a draw changes what a given seed produces.
 */
#include "members.hpp"

#include "values.hpp"
#include "world.hpp"

namespace zkfuzz {
namespace {

using zkhost::Array;
using zkhost::ArrayRef;
using Args = std::vector<Array>;

// An argument list of move-only arrays (a braced list would copy).
template <class... A>
Args list(A&&... arrays) {
  // The comma fold runs left to right, so list(a, b) puts a at index 0 and b at index 1.
  // Forwarding moves temporaries into the vector.
  Args args;
  (args.push_back(std::forward<A>(arrays)), ...);
  return args;
}

std::vector<unsigned> idsOfTarget(World& w, ArrayRef target) { return w.vertexIdsOf(target); }

// A graph of the world (for members that take one), or an empty holder.
Array someGraph(Rng& rng, World& w) {
  // The pool keeps its own holder, so the caller gets a shared copy and not the element. With no
  // graph in the world the result is empty, and callers have to test for that before using it.
  std::vector<Array>& graphs = w.pool("Graph");
  return graphs.empty() ? Array() : graphs[rng.below(graphs.size())].sharedCopy();
}

// Used for property reads and for methods called with nothing but their target.
Args none(Rng&, World&, ArrayRef) { return {}; }

// --- Graph ---------------------------------------------------------------------------------

Args graphConstructor(Rng& rng, World& w, ArrayRef) {
  Args a;
  // One list in ten is empty, which asks for a construction without any argument.
  if (rng.chance(0.1)) return a;
  a.push_back(zkhost::string(rng.chance(0.9) ? "directed" : "Directed"));
  // In one list of twenty the flag is left out and the next argument moves up into its place, for
  // example "directed" followed directly by a count.
  if (rng.chance(0.95))
    a.push_back(rng.chance(0.9) ? zkhost::logicalScalar(rng.chance(0.6)) : anyValue(rng, w, 0));
  // The weights add up to 9, so an edge matrix and a count each come up in a third of the lists,
  // and a ninth stop after the flag. The longest form has four arguments, one below the five that
  // the table allows for random lists.
  switch (rng.weighted({3, 3, 1, 1, 1})) {
    case 0: {  // an edge matrix over a few vertices
      // No graph exists yet to take IDs from, so the pairs are built over a fixed set, 0 to 5.
      std::vector<unsigned> ids = {0, 1, 2, 3, 4, 5};
      a.push_back(idPairValue(rng, ids));
      break;
    }
    case 1:
      a.push_back(countValue(rng));
      break;
    case 2:
      a.push_back(userDataValue(rng, w));
      break;
    case 3:
      a.push_back(countValue(rng));
      a.push_back(userDataValue(rng, w));
      break;
    default:
      break;
  }
  return a;
}

// Makes one end of an edge, or the vertex to remove. Each branch pushes exactly one element, and
// addEdge relies on that when it takes front() of the second list. Weights 8, 1 and 1 give an ID
// in 80% of draws, a Vertex object in 10% and user data in 10%.
Args endPoint(Rng& rng, World& w, const std::vector<unsigned>& ids) {
  Args a;
  switch (rng.weighted({8, 1, 1})) {
    case 0:
      a.push_back(idValue(rng, ids));
      break;
    case 1: {
      std::vector<Array>& vertices = w.pool("Vertex");
      // Without a Vertex in the pool this falls back to an ID, which keeps the list at one
      // element. The pick does not look at which graph the vertex came from, so it need not belong
      // to the target.
      a.push_back(vertices.empty() ? idValue(rng, ids)
                                   : vertices[rng.below(vertices.size())].sharedCopy());
      break;
    }
    default:
      a.push_back(userDataValue(rng, w));
      break;
  }
  return a;
}

Args addEdge(Rng& rng, World& w, ArrayRef g) {
  // The IDs are read once and serve both ends, which are drawn independently and can therefore
  // name the same vertex.
  const std::vector<unsigned> ids = idsOfTarget(w, g);
  Args a = endPoint(rng, w, ids);
  Args b = endPoint(rng, w, ids);
  a.push_back(std::move(b.front()));
  // The two optional arguments are drawn separately. In 14% of lists (0.7 * 0.2) the value is
  // missing and the user data is present, so the data becomes the third argument and not the
  // fourth.
  if (rng.chance(0.3)) a.push_back(valuesValue(rng, 1));
  if (rng.chance(0.2)) a.push_back(userDataValue(rng, w));
  return a;
}

Args removeVertex(Rng& rng, World& w, ArrayRef g) { return endPoint(rng, w, idsOfTarget(w, g)); }

Args addVertex(Rng& rng, World& w, ArrayRef) {
  Args a;
  // The weights add up to 10: 20% of the calls have no argument, 30% a count, 20% values, 20% user
  // data and 10% values followed by user data.
  switch (rng.weighted({2, 3, 2, 2, 1})) {
    case 0:
      break;
    case 1:
      a.push_back(countValue(rng));
      break;
    case 2:
      // below(3) yields 0 to 2, so the size passed on is 1 to 3 and never 0.
      a.push_back(valuesValue(rng, 1 + rng.below(3)));
      break;
    case 3:
      a.push_back(userDataValue(rng, w));
      break;
    default:
      a.push_back(valuesValue(rng, 2));
      a.push_back(userDataValue(rng, w));
      break;
  }
  return a;
}

Args ids(Rng& rng, World& w, ArrayRef g) { return list(idValue(rng, idsOfTarget(w, g))); }
Args pairs(Rng& rng, World& w, ArrayRef g) { return list(idPairValue(rng, idsOfTarget(w, g))); }
Args someText(Rng&, World&, ArrayRef) { return list(zkhost::string("x")); }

Args partProperty(Rng& rng, World& w, ArrayRef g) {
  Args a = list(textValue(rng, {"value", "data"}));
  // The second argument has three equally likely forms: a word naming a kind of part, vertex IDs,
  // or ID pairs. The last two start from the IDs of the target graph.
  switch (rng.weighted({2, 2, 2})) {
    case 0:
      a.push_back(textValue(rng, {"vertex", "edge"}));
      break;
    case 1:
      // The temporary from idValue lives until the end of this statement, so its pointer is still
      // valid while vxDuplicateArray reads it. The new holder gets the duplicate, not that
      // pointer.
      a.push_back(zkhost::Array(vxDuplicateArray(idValue(rng, idsOfTarget(w, g)).get())));
      break;
    default:
      a.push_back(idPairValue(rng, idsOfTarget(w, g)));
      break;
  }
  return a;
}

Args findIf(Rng& rng, World& w, ArrayRef) {
  Args a = list(functionValue(rng, w));
  // The options are collected first and then appended in random order, because the function is the
  // only argument with a fixed place here.
  Args options;
  if (rng.chance(0.4)) options.push_back(countValue(rng));
  if (rng.chance(0.4)) options.push_back(textValue(rng, {"vertex", "edge"}));
  if (rng.chance(0.3)) options.push_back(zkhost::cellRow({zkhost::doubleScalar(1)}));
  while (!options.empty()) {
    // Each round moves one option out and erases its slot, so none is used twice and the loop ends
    // after at most three rounds. From {count, "vertex", cell}, the draws 1, 0, 0 give "vertex",
    // count, cell.
    const std::size_t k = rng.below(options.size());
    a.push_back(std::move(options[k]));
    options.erase(options.begin() + static_cast<std::ptrdiff_t>(k));
  }
  return a;
}

Args savedGraph(Rng& rng, World& w, ArrayRef g) {
  // Mostly the saved form of a graph of the world, now and then cut or changed.
  Array source = rng.chance(0.7) ? Array(vxCreateSharedDataCopy(g.get())) : someGraph(rng, w);
  Array saved;
  // Reading the saved form can throw. The exception is dropped on purpose: saved then stays empty
  // and the next test replaces it with an arbitrary value.
  try {
    if (source) saved = w.session().get(source, "SerializedGraph");
  } catch (...) {
  }
  if (!saved || rng.chance(0.2)) return list(anyValue(rng, w));
  // Of the forms that get this far, 60% are passed on unchanged. The rest have one of their four
  // fields replaced.
  if (rng.chance(0.6)) return list(std::move(saved));
  // Rebuild it with one field replaced by something else.
  static const char* fields[] = {"props", "vdata", "edata", "directed"};
  const char* broken = fields[rng.below(4)];
  Array replacement = anyValue(rng, w, 1);
  if (std::string(broken) == "vdata" && rng.chance(0.6)) {
    // Vertex records with an odd ID: a repeat, 4294967295, NaN, a double.
    Array ids = idValue(rng, {0, 1, 2});
    // The second record has ID 0 and the first takes its ID from a draw around 0, 1 and 2, so the
    // two can collide. The second also leaves props without a value, while the first gives it an
    // empty 0-by-1 array.
    replacement = zkhost::structRow({"id", "value", "props"},
                                    {{ids, zkhost::doubleScalar(1), zkhost::emptyDouble(0, 1)},
                                     {zkhost::uint32Scalar(0), zkhost::doubleScalar(2), nullptr}});
  }
  // Exactly one comparison holds, so one field comes from replacement and the other three from
  // saved. Both holders have to stay alive through this call, since the struct is assembled from
  // what they hold.
  return list(zkhost::structScalar(
      {{"props",
        std::string(broken) == "props" ? replacement.get() : zkhost::fieldOf(saved, "props")},
       {"vdata",
        std::string(broken) == "vdata" ? replacement.get() : zkhost::fieldOf(saved, "vdata")},
       {"edata",
        std::string(broken) == "edata" ? replacement.get() : zkhost::fieldOf(saved, "edata")},
       {"directed", std::string(broken) == "directed" ? replacement.get()
                                                      : zkhost::fieldOf(saved, "directed")}}));
}

Args anyOne(Rng& rng, World& w, ArrayRef) { return list(anyValue(rng, w)); }
Args userData(Rng& rng, World& w, ArrayRef) { return list(userDataValue(rng, w)); }
Args aValue(Rng& rng, World&, ArrayRef) { return list(valuesValue(rng, 1)); }

// --- DFSVisitor ----------------------------------------------------------------------------

Array callbackRecords(Rng& rng, World& w) {
  static const std::vector<std::string> events = {
      "InitializeVertex", "StartVertex", "DiscoverVertex",   "ExamineEdge",
      "TreeEdge",         "BackEdge",    "ForwardCrossEdge", "FinishVertex"};
  // (event, state, callback) of up to three elements; an unset state or callback is a field
  // without a value.
  std::vector<Array> v;
  // v is flat: record k has its event at 3k, its state at 3k + 1 and its callback at 3k + 2, so
  // the second record starts at v[3]. All nine values are drawn even when fewer are used. Events
  // are drawn independently, so two records can name the same one.
  for (int k = 0; k < 3; ++k) {
    v.push_back(textValue(rng, events));
    // Half of the states are unset, 40% are the number 0 and 10% are an empty array.
    v.push_back(rng.chance(0.5)
                    ? Array()
                    : (rng.chance(0.8) ? zkhost::doubleScalar(0) : zkhost::emptyDouble()));
    // 30% of the callbacks are unset, 63% are functions and 7% are an empty array.
    v.push_back(rng.chance(0.3)
                    ? Array()
                    : (rng.chance(0.9) ? functionValue(rng, w) : zkhost::emptyDouble()));
  }
  // One result in ten is a single record without any state field, which differs from a state field
  // that has no value.
  if (rng.chance(0.1)) return zkhost::structScalar({{"event", v[0]}, {"callback", v[2]}});
  switch (rng.below(3)) {
    case 0:
      return zkhost::structScalar({{"event", v[0]}, {"state", v[1]}, {"callback", v[2]}});
    case 1:
      return zkhost::structRow({"event", "state", "callback"},
                               {{v[0], v[1], v[2]}, {v[3], v[4], v[5]}});
    default:
      return zkhost::structRow({"event", "state", "callback"},
                               {{v[0], v[1], v[2]}, {v[3], v[4], v[5]}, {v[6], v[7], v[8]}});
  }
}

Args visitorConstructor(Rng& rng, World& w, ArrayRef) {
  if (rng.chance(0.3)) return {};
  return list(callbackRecords(rng, w));
}

Args visit(Rng& rng, World& w, ArrayRef) {
  Args a;
  Array g = someGraph(rng, w);
  // The graph is the first argument, so without one there is nothing to build and the visitor is
  // called with an empty list.
  if (!g) return a;
  // The IDs have to be read before g is moved into the list. They come from the graph to traverse,
  // as the target here is the visitor.
  const std::vector<unsigned> ids = w.vertexIdsOf(g);
  a.push_back(std::move(g));
  if (rng.chance(0.8)) a.push_back(idValue(rng, ids));
  return a;
}

// The visitor is not asked which events it has records for, so the name drawn may be one it does
// not handle.
Args eventName(Rng& rng, World&, ArrayRef) {
  return list(
      textValue(rng, {"DiscoverVertex", "FinishVertex", "ExamineEdge", "TreeEdge", "StartVertex"}));
}

// --- TransitiveClosure ---------------------------------------------------------------------

Args closureConstructor(Rng& rng, World& w, ArrayRef) {
  Args a;
  if (rng.chance(0.15)) {
    // Of a graph instead: made by the driver through Graph.transitiveClosure.
    return a;
  }
  // closureFiles() must not be empty: for an empty vector below(0) returns 0, and pick would then
  // index an element that does not exist.
  a.push_back(zkhost::string(rng.pick(w.closureFiles())));
  // 4 is listed twice, so it comes up in a quarter of the draws and each other width in an eighth.
  // The list holds doubles because 1e10 does not fit in 32 bits.
  const std::vector<double> widths = {4, 4, 8, 0, 3, -1, 4000001, 1e10};
  a.push_back(zkhost::doubleScalar(rng.pick(widths)));
  return a;
}

// The counterpart of idsOfTarget for closures, reading the IDs through the VertexIDs property. If
// that read or the conversion throws, the result is empty and idValue has to work from an empty
// list.
std::vector<unsigned> closureIds(World& w, ArrayRef c) {
  std::vector<unsigned> ids;
  try {
    ids = zkhost::toVector<unsigned>(w.session().get(c, "VertexIDs"));
  } catch (...) {
  }
  return ids;
}

Args closureIdsArgs(Rng& rng, World& w, ArrayRef c) { return list(idValue(rng, closureIds(w, c))); }

Args edgeRange(Rng& rng, World&, ArrayRef) {
  Args a;
  // Gives no, one or two bounds. They are drawn independently, so the first can be larger than the
  // second, as in 7 and 2, and about 15% of them are -1.
  const std::size_t n = rng.below(3);
  for (std::size_t k = 0; k < n; ++k) {
    a.push_back(
        zkhost::numericScalar(rng.chance(0.8) ? vxDOUBLE_CLASS : vxINT32_CLASS,
                              rng.chance(0.85) ? static_cast<double>(rng.between(0, 8)) : -1.0));
  }
  return a;
}

}  // namespace

// The table is built on the first call and lives until the program ends, so pointers to its rows
// stay valid. The driver picks members by index among the rows of a class, so inserting or moving
// a row changes which member a seed selects.
const std::vector<Member>& memberCatalogue() {
  using K = MemberKind;
  // Reading the addEdge row: random lists have 0 to 4 inputs, 0 or 1 outputs are requested, the
  // graph is not compared after a failure, and objects are kept out of the arguments because user
  // data is stored. Property rows have 0 outputs, as that number is used for methods only.
  static const std::vector<Member> members = {
      {"Graph", "", K::construct, 5, 1, true, true, &graphConstructor},
      {"Graph", "addEdge", K::method, 4, 1, false, true, &addEdge},
      {"Graph", "removeVertex", K::method, 2, 0, false, false, &removeVertex},
      {"Graph", "addVertex", K::method, 3, 1, true, true, &addVertex},
      {"Graph", "isVertex", K::method, 2, 1, true, false, &ids},
      {"Graph", "isEdge", K::method, 2, 1, true, false, &pairs},
      {"Graph", "shortestPaths", K::method, 2, 1, true, false, &someText},
      {"Graph", "topologicalSort", K::method, 1, 1, true, false, &none},
      {"Graph", "depthFirstTraverse", K::method, 2, 1, true, false, &ids},
      {"Graph", "transitiveClosure", K::method, 1, 1, true, false, &none},
      {"Graph", "vertex", K::method, 2, 1, true, false, &ids},
      {"Graph", "edge", K::method, 2, 1, true, false, &pairs},
      {"Graph", "partProperty", K::method, 3, 1, true, false, &partProperty},
      {"Graph", "findIf", K::method, 5, 2, true, false, &findIf},
      {"Graph", "SerializedGraph", K::get, 0, 0, true, false, &none},
      {"Graph", "SerializedGraph", K::set, 1, 0, true, true, &savedGraph},
      {"Graph", "Data", K::get, 0, 0, true, false, &none},
      {"Graph", "Data", K::set, 1, 0, true, true, &userData},
      {"Graph", "VertexCount", K::get, 0, 0, true, false, &none},
      {"Graph", "EdgeCount", K::get, 0, 0, true, false, &none},
      {"Graph", "VertexIdType", K::get, 0, 0, true, false, &none},
      {"Graph", "IsDirected", K::get, 0, 0, true, false, &none},
      {"Graph", "MaxID", K::get, 0, 0, true, false, &none},
      {"Graph", "MinID", K::get, 0, 0, true, false, &none},
      {"Graph", "VertexIDs", K::get, 0, 0, true, false, &none},
      {"Graph", "EdgeVectors", K::get, 0, 0, true, false, &none},
      {"Graph", "VertexCount", K::set, 1, 0, true, false, &anyOne},
      {"Vertex", "Data", K::get, 0, 0, true, false, &none},
      {"Vertex", "Data", K::set, 1, 0, false, true, &userData},
      {"Vertex", "ID", K::get, 0, 0, true, false, &none},
      {"Vertex", "Value", K::get, 0, 0, true, false, &none},
      {"Vertex", "Value", K::set, 1, 0, false, false, &aValue},
      {"Vertex", "EdgeCount", K::get, 0, 0, true, false, &none},
      {"Vertex", "InEdgeCount", K::get, 0, 0, true, false, &none},
      {"Vertex", "InEdges", K::get, 0, 0, true, false, &none},
      {"Vertex", "OutEdgeCount", K::get, 0, 0, true, false, &none},
      {"Vertex", "OutEdges", K::get, 0, 0, true, false, &none},
      {"Vertex", "edges", K::method, 1, 1, true, false, &none},
      {"Vertex", "ID", K::set, 1, 0, true, false, &anyOne},
      {"Edge", "Data", K::get, 0, 0, true, false, &none},
      {"Edge", "Data", K::set, 1, 0, false, true, &userData},
      {"Edge", "TargetID", K::get, 0, 0, true, false, &none},
      {"Edge", "SourceID", K::get, 0, 0, true, false, &none},
      {"Edge", "Value", K::get, 0, 0, true, false, &none},
      {"Edge", "Value", K::set, 1, 0, false, false, &aValue},
      {"DFSVisitor", "", K::construct, 2, 1, true, false, &visitorConstructor},
      {"DFSVisitor", "ActiveEvents", K::get, 0, 0, true, false, &none},
      {"DFSVisitor", "EventNames", K::get, 0, 0, true, false, &none},
      {"DFSVisitor", "visit", K::method, 3, 2, true, false, &visit},
      {"DFSVisitor", "getValues", K::method, 2, 1, true, false, &eventName},
      {"DFSVisitor", "getState", K::method, 2, 1, true, false, &eventName},
      {"DFSVisitor", "getVertices", K::method, 1, 1, true, false, &none},
      {"TransitiveClosure", "", K::construct, 3, 1, true, false, &closureConstructor},
      {"TransitiveClosure", "VertexCount", K::get, 0, 0, true, false, &none},
      {"TransitiveClosure", "EdgeCount", K::get, 0, 0, true, false, &none},
      {"TransitiveClosure", "VertexIdType", K::get, 0, 0, true, false, &none},
      {"TransitiveClosure", "VertexIDs", K::get, 0, 0, true, false, &none},
      {"TransitiveClosure", "EdgeVectors", K::get, 0, 0, true, false, &none},
      {"TransitiveClosure", "OutEdgeCount", K::method, 2, 1, true, false, &closureIdsArgs},
      {"TransitiveClosure", "OutEdgeVectors", K::method, 2, 1, true, false, &closureIdsArgs},
      {"TransitiveClosure", "EdgeRange", K::method, 3, 1, true, false, &edgeRange},
  };
  return members;
}

// A constructor has an empty name, so its label leaves the name out instead of ending in a dot.
// Methods break out of the switch to the plain "Class.name" form at the end.
std::string memberLabel(const Member& m) {
  switch (m.kind) {
    case MemberKind::construct:
      return std::string(m.className) + " constructor";
    case MemberKind::get:
      return std::string(m.className) + "." + m.name + " get";
    case MemberKind::set:
      return std::string(m.className) + "." + m.name + " set";
    case MemberKind::method:
      break;
  }
  return std::string(m.className) + "." + m.name;
}

}  // namespace zkfuzz
