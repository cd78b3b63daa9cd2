// A tour of the graph container, as a script sees it.
//
// The host runtime loads the plug-in and initialises it, as the host does; from then on every
// step is what a script does: construct Graph, DFSVisitor and TransitiveClosure objects, call
// their methods, read and set their properties, and hand the library script functions (here
// C++ callables registered with the host's interpreter) as predicates and callbacks. Each
// printed line shows a call in script notation, what it answered, and what that means.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "cx/except.hpp"
#include "interp/interp_host.hpp"
#include "zdyn/zdyn_host.hpp"
#include "zkhost/zkhost.hpp"

namespace {

using zkhost::Array;
using zkhost::ArrayRef;

// The one session that all steps share, created at the first call. Being static, it outlives the
// graph held in main, and the registered callbacks can reach it without capturing anything.
zkhost::Session& session() {
  static zkhost::Session s(ZK_PLUGIN_PATH);
  return s;
}

std::string show(ArrayRef a) { return zkhost::describe(a); }
// "1 in-edge", "2 in-edges".
std::string counted(double n, const char* noun) {
  char text[64];
  std::snprintf(text, sizeof text, "%.0f %s%s", n, noun, n == 1 ? "" : "s");
  return text;
}
// Asks for exactly one output and moves it out of the returned list; front() needs that list not
// to be empty.
Array call1(ArrayRef object, const std::string& method, const zkhost::Args& args = {}) {
  return std::move(session().call(object, method, 1, args).front());
}
Array get(ArrayRef object, const std::string& property) { return session().get(object, property); }
double number(ArrayRef object, const std::string& property) {
  return zkhost::toDouble(get(object, property));
}
// Element k (0-based) of an object array, as a script's a(k + 1).
Array element(ArrayRef objects, vxSize k) {
  // Host subscripts count from 1. The scalar is a named variable so that it stays alive while the
  // raw pointer to it is in use.
  Array subscript = zkhost::uint64Scalar(k + 1);
  vxArray* subscripts[] = {subscript.get()};
  return Array(vxSubscriptedReference(objects.get(), 1, subscripts));
}

void showPlugin() {
  // The symbol is the address of a string pointer, hence the two levels of indirection; if it is
  // not found, a question mark is printed.
  const auto* version =
      static_cast<const char* const*>(session().symbol("libzkzdyn_boost_graph_version"));
  std::printf("plug-in %s; classes in %s:", version ? *version : "?",
              zkhost::Session::kGraphPackage);
  for (DYNClass* cls : session().classes()) std::printf(" %s", zdynClassShortName(cls).c_str());
  std::printf("\nHost values print as class [rows x columns] {elements, rows split by ;}.\n");
}

// g = Graph("directed", true, [0 1; 0 2; 1 3; 2 3; 3 4])
Array buildGraph() {
  // The IDs run from 0 to 4, so the next vertex added is 5. Vertex 3 can be reached from 0 by two
  // paths, one of which goes when vertex 2 is removed.
  Array g = session().construct("Graph",
                                {zkhost::string("directed"), zkhost::logicalScalar(true),
                                 zkhost::doubleMatrix({{0, 1}, {0, 2}, {1, 3}, {2, 3}, {3, 4}})});
  std::printf(
      "\ng = Graph(\"directed\", true, [0 1; 0 2; 1 3; 2 3; 3 4]), one edge per row: "
      "%.0f vertices, %.0f edges, directed %s\n",
      number(g, "VertexCount"), number(g, "EdgeCount"),
      zkhost::toBool(get(g, "IsDirected")) ? "yes" : "no");
  std::printf("  VertexIDs   %s\n  EdgeVectors %s (source, target per row)\n",
              show(get(g, "VertexIDs")).c_str(), show(get(g, "EdgeVectors")).c_str());
  return g;
}

// Leaves the graph that the later steps describe in their printed text: vertices 0, 1, 3, 4, 5, 6,
// 7 and the edges 0 -> 1, 1 -> 3, 3 -> 4, 5 -> 0. A change here means checking those texts too.
void addAndRemove(ArrayRef g) {
  // A double is a value, an integer class a count; user data is any host value.
  Array hub = call1(g, "addVertex", {zkhost::doubleScalar(7.5)});
  Array label = zkhost::structScalar({{"name", zkhost::string("hub")}});
  // The arguments are source, target, value and user data; the ID that addVertex answered serves
  // directly as the source.
  call1(g, "addEdge", {hub, zkhost::doubleScalar(0), zkhost::doubleScalar(0.5), label});
  std::printf("\nhub = addVertex(7.5) -> %s: the ID of a new vertex, 7.5 its value\n",
              show(hub).c_str());
  std::printf(
      "addEdge(hub, 0, 0.5, struct(\"name\", \"hub\")): an edge 5 -> 0 of value 0.5 "
      "and that user data; now %.0f edges\n",
      number(g, "EdgeCount"));
  // IDs are never reused: removing vertex 2 leaves a gap.
  session().call(g, "removeVertex", 0, {zkhost::doubleScalar(2)});
  // The uint8 class is what makes this a count: a double 2 would add a single vertex of value 2.
  Array next = call1(g, "addVertex", {zkhost::numericScalar(vxUINT8_CLASS, 2)});
  std::printf("removeVertex(2): vertex 2 goes, and its edges 0 -> 2 and 2 -> 3 with it\n");
  std::printf(
      "addVertex(uint8(2)) -> %s: an integer is a count of new vertices, whose IDs\n"
      "  follow the largest given out so far (2 is never given out again)\n"
      "  VertexIDs %s\n",
      show(next).c_str(), show(get(g, "VertexIDs")).c_str());
}

void partsAsObjects(ArrayRef g) {
  // With vertex 2 gone, vertex 3 keeps one in-edge, 1 -> 3, and one out-edge, 3 -> 4, so the loop
  // below prints one line.
  Array v = call1(g, "vertex", {zkhost::doubleScalar(3)});
  std::printf("\nv = g.vertex(3), a Vertex object: ID %.0f, %s, %s\n", number(v, "ID"),
              counted(number(v, "InEdgeCount"), "in-edge").c_str(),
              counted(number(v, "OutEdgeCount"), "out-edge").c_str());
  Array in = get(v, "InEdges");
  for (vxSize k = 0; k < vxGetNumberOfElements(in.get()); ++k) {
    Array e = element(in, k);
    std::printf("  v.InEdges(%llu): %.0f -> %.0f\n", static_cast<unsigned long long>(k + 1),
                number(e, "SourceID"), number(e, "TargetID"));
  }
  // Written through the Vertex object and read back through the graph, which shows that the object
  // stands for the graph's own vertex. The search step relies on this value as well: 4.5 here and
  // 7.5 on the hub both exceed its limit of 1.
  session().set(v, "Value", zkhost::doubleScalar(4.5));
  session().set(v, "Data", zkhost::structScalar({{"name", zkhost::string("join")}}));
  std::printf(
      "  v.Value = 4.5; partProperty(\"value\", \"vertex\"), in VertexIDs order: %s\n",
      show(call1(g, "partProperty", {zkhost::string("value"), zkhost::string("vertex")})).c_str());
  std::printf("  its Data: %s\n", show(get(v, "Data")).c_str());
  // An edge named by its ends: the hub's edge to 0 with the value and datum it was added with.
  Array e = call1(g, "edge", {zkhost::doubleRow({5, 0})});
  std::printf("Edge 5 -> 0: Value %g, Data %s\n", number(e, "Value"), show(get(e, "Data")).c_str());
}

void search(ArrayRef g) {
  // A script predicate, heavy(id, value, data): true for a vertex or edge whose value exceeds 1.
  interp::FunctionRegistration heavy =
      interp::registerFunction("tour.heavy", [](int, vxArray** plhs, int, vxArray* const* prhs) {
        // The arguments arrive in the order id, value, data, so index 1 is the value; the answer
        // goes into the first output slot.
        plhs[0] = vxCreateLogicalScalar(zkhost::toDouble(prhs[1]) > 1);
      });
  std::printf(
      "\nheavy(id, value, data) answers value > 1; findIf calls it on each part it searches\n");
  std::printf(
      "findIf(@heavy, \"vertex\") -> %s: the IDs of the vertices heavier than 1\n",
      show(call1(g, "findIf", {zkhost::functionHandle("tour.heavy"), zkhost::string("vertex")}))
          .c_str());
  std::printf(
      "findIf(@heavy, 1, \"edge\") -> %s: at most 1 such edge, as (source, target) rows;\n"
      "  none here, as the heaviest edge, 5 -> 0, has 0.5\n",
      show(call1(g, "findIf",
                 {zkhost::functionHandle("tour.heavy"), zkhost::doubleScalar(1),
                  zkhost::string("edge")}))
          .c_str());
}

void orderAndTraverse(ArrayRef g) {
  // Such an order exists only without cycles. The hub has no in-edge, so its edge closes none: 4
  // comes before 3, then 1, 0 and 5, while 6 and 7 have no edges and may stand anywhere.
  std::printf("\ntopologicalSort -> %s: every edge's target before its source\n",
              show(call1(g, "topologicalSort")).c_str());
  // This reaches 0, 1, 3 and 4. Vertex 5 is left out because its edge points to 0, not away from
  // it.
  std::printf(
      "depthFirstTraverse(0) -> %s: the vertices reachable from 0, in the order a\n"
      "  depth-first search discovers them\n",
      show(call1(g, "depthFirstTraverse", {zkhost::doubleScalar(0)})).c_str());
}

void saveAndLoad(ArrayRef g) {
  Array saved = get(g, "SerializedGraph");
  Array copy = session().construct("Graph");
  // The copy starts as an empty Graph and gets its whole content from this one property.
  session().set(copy, "SerializedGraph", saved);
  std::printf(
      "\ncopy.SerializedGraph = g.SerializedGraph (host structs), into a new Graph:\n"
      "  VertexIDs %s, EdgeCount %.0f, as in g\n",
      show(get(copy, "VertexIDs")).c_str(), number(copy, "EdgeCount"));
}

void visit(ArrayRef g) {
  // The default visitor records the value of every discovered vertex.
  Array visitor = session().construct("DFSVisitor");
  // The first output follows discovery and the second follows the IDs, so equal positions in the
  // two need not mean the same vertex.
  std::vector<Array> out = session().call(visitor, "visit", 2, {g, zkhost::doubleScalar(0)});
  std::printf("\n[results, vertices] = DFSVisitor().visit(g, 0)\n");
  std::printf(
      "  results  %s:\n           the Value of each vertex discovered, in discovery "
      "order\n",
      show(out[0]).c_str());
  std::printf("  vertices Vertex objects of those vertices, by ID:");
  for (vxSize k = 0; k < vxGetNumberOfElements(out[1].get()); ++k) {
    Array v = element(out[1], k);
    std::printf(" %.0f", number(v, "ID"));
  }
  std::printf(
      "\n  Unlike depthFirstTraverse(0), a visit does not stop at what 0 reaches: it goes "
      "on\n  from each vertex still undiscovered (5, 6, 7), so it discovers every vertex.\n");

  // A callback on FinishVertex that answers the vertex's ID and counts in its kept state.
  interp::FunctionRegistration finished = interp::registerFunction(
      "tour.finished", [](int nlhs, vxArray** plhs, int nrhs, vxArray* const* prhs) {
        // The path 0 -> 1 -> 3 -> 4 finishes from its far end, so the recorded IDs begin 4, 3, 1,
        // 0.
        plhs[0] = vxCreateDoubleScalar(zkhost::toDouble(session().get(prhs[0], "ID")));
        // The new state is written only if the caller asks for a second output and passed a state
        // in. Starting from 0 and adding 1 per vertex, the seven vertices bring it to 7.
        if (nlhs > 1 && nrhs > 2) plhs[1] = vxCreateDoubleScalar(zkhost::toDouble(prhs[2]) + 1);
      });
  Array counting = session().construct(
      "DFSVisitor",
      {zkhost::structScalar({{"event", zkhost::string("FinishVertex")},
                             {"state", zkhost::doubleScalar(0)},
                             {"callback", zkhost::functionHandle("tour.finished")}})});
  // The outputs are ignored here: the visitor keeps its values and state, which getValues and
  // getState read afterwards, so the visit has to come first.
  session().call(counting, "visit", 2, {g});
  std::printf(
      "DFSVisitor(struct(\"event\", \"FinishVertex\", \"state\", 0, \"callback\", "
      "@finished)).visit(g)\n  (from 0), where finished(vertex, graph, state) answers the vertex's "
      "ID "
      "and state + 1:\n  getValues(\"FinishVertex\") -> %s, the IDs in finishing order\n"
      "  getState(\"FinishVertex\")  -> %s, the count of vertices finished\n",
      show(call1(counting, "getValues", {zkhost::string("FinishVertex")})).c_str(),
      show(call1(counting, "getState", {zkhost::string("FinishVertex")})).c_str());
}

void closures(ArrayRef g) {
  // Vertex 0 reaches 3 others, 1 reaches 2, 3 reaches 1 and 5 reaches 4, which makes 10 edges. The
  // loop below therefore asks for pages at 0, 4 and 8, the last with only 2 edges left.
  Array closure = call1(g, "transitiveClosure");
  std::printf(
      "\nc = g.transitiveClosure(): %.0f vertices, vertex k for ID k up to the largest ID\n"
      "  (2, removed, and 6 and 7 have no edges); %.0f edges, u -> v for each v that u "
      "reaches;\n  c.EdgeRange(start, count) pages them:\n",
      number(closure, "VertexCount"), number(closure, "EdgeCount"));
  for (double start = 0; start < number(closure, "EdgeCount"); start += 4) {
    std::printf(
        "  EdgeRange(%.0f, 4) -> %s\n", start,
        show(call1(closure, "EdgeRange", {zkhost::doubleScalar(start), zkhost::doubleScalar(4)}))
            .c_str());
  }
  // An edge file: a 32-bit count, then (source, target) records of 4-byte IDs, all little-endian.
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "tour_closure.edges";
  // Three edges, 0 -> 1, 1 -> 2 and 0 -> 2. The last is what makes the set closed, since 0 reaches
  // 2 through 1; the out-edge counts of 0, 1 and 2 are 2, 1 and 0.
  const std::uint32_t words[] = {3, 0, 1, 1, 2, 0, 2};
  std::vector<unsigned char> bytes;
  for (const std::uint32_t w : words) {
    // Shifting out the low byte first gives the same file on a machine of any byte order: the
    // count 3 becomes 3, 0, 0, 0, and the seven words make 28 bytes.
    for (int shift = 0; shift < 32; shift += 8)
      bytes.push_back(static_cast<unsigned char>(w >> shift));
  }
  std::FILE* f = std::fopen(file.c_str(), "wb");
  // If the open failed, the write is not tried. Either failure ends only this step, and the tour
  // goes on.
  if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) {
    if (f) std::fclose(f);
    std::printf("cannot write the edge file %s\n", file.c_str());
    return;
  }
  // The file must be closed before the library reads it, as the bytes may still sit in the
  // stream's buffer until then.
  std::fclose(f);
  Array fromFile = session().construct("TransitiveClosure",
                                       {zkhost::string(file.string()), zkhost::doubleScalar(4)});
  std::printf(
      "TransitiveClosure(file, 4) reads the edges of a closure from a file of 4-byte IDs:\n"
      "  EdgeVectors %s\n  OutEdgeCount([0 1 2]) -> %s: how many edges leave 0, 1 and 2\n",
      show(get(fromFile, "EdgeVectors")).c_str(),
      show(call1(fromFile, "OutEdgeCount", {zkhost::uint32Row({0, 1, 2})})).c_str());
  // Removed only after the last read of the object, so nothing above depends on whether the file
  // is read at construction or later.
  std::filesystem::remove(file);
}

void anError(ArrayRef g) {
  try {
    // The IDs given out end at 7, so 99 names no vertex. Only the host's identified exceptions are
    // caught; another type would leave main.
    call1(g, "vertex", {zkhost::doubleScalar(99)});
  } catch (const cx::except::IMsgIDException& e) {
    std::printf("\ng.vertex(99) raises %s:\n  %s\n", e.errorIdText().c_str(), e.what());
  }
}

}  // namespace

// The steps share one graph and build on each other: addAndRemove sets the vertices and edges,
// partsAsObjects sets the value that search finds, and the rest print what those changes lead to.
int main() {
  std::puts("graph-container tour");
  showPlugin();
  Array g = buildGraph();
  addAndRemove(g);
  partsAsObjects(g);
  search(g);
  orderAndTraverse(g);
  saveAndLoad(g);
  visit(g);
  closures(g);
  anError(g);
  return 0;
}
