// Helpers of the end-to-end tests of Vertex and Edge objects: the objects a script gets for a
// vertex or an edge, readers of Edge object arrays, and every member of each class.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "graph_class_fixture.hpp"

namespace zktest {

using EndPairs = std::vector<std::pair<unsigned, unsigned>>;

class PartObjectsTest : public GraphClassTest {
 protected:
  using Array = zkhost::Array;
  using ArrayRef = zkhost::ArrayRef;

  static Array vertexOf(ArrayRef graph, unsigned id) {
    return call1(graph, "vertex", {zkhost::uint32Scalar(id)});
  }
  static Array edgeOf(ArrayRef graph, unsigned source, unsigned target) {
    return call1(graph, "edge", {zkhost::uint32Row({source, target})});
  }
  static void removeVertex(ArrayRef graph, unsigned id) {
    session().call(graph, "removeVertex", 0, {zkhost::uint32Scalar(id)});
  }
  static void set(ArrayRef object, const char* property, ArrayRef value) {
    session().set(object, property, value);
  }
  // The array a Data getter hands the host before the host copies it: the stored datum itself.
  static const vxArray* storedData(ArrayRef object) {
    return session().getSlot(object, "Data").array();
  }

  // Element k of an object array as a 1-by-1 object array.
  static Array element(ArrayRef objects, std::size_t k) {
    const Array index = zkhost::uint64Scalar(k + 1);
    vxArray* const subscripts[] = {index.get()};
    return Array(vxSubscriptedReference(objects.get(), 1, subscripts));
  }
  // (SourceID, TargetID) of every element of an Edge object array.
  static EndPairs endsOf(ArrayRef edges) {
    EndPairs ends;
    for (std::size_t k = 0; k < vxGetNumberOfElements(edges.get()); ++k) {
      const Array edge = element(edges, k);
      ends.emplace_back(static_cast<unsigned>(number(edge, "SourceID")),
                        static_cast<unsigned>(number(edge, "TargetID")));
    }
    return ends;
  }
  static Array edgesOf(ArrayRef vertex) { return call1(vertex, "edges"); }

  // A 1-by-1 object array of the class whose object has no native part, as a host could make.
  static Array objectWithoutPart(const char* className) {
    DYNClass* cls = session().findClass(className);
    Array objects(omCreateZDYNMatrix(1, 1, cls->getNameID()));
    omSetArrayElement(objects.get(), 0, cls->newObject());
    return objects;
  }
};

// One member of a class as a script reaches it, for tables that run every member.
struct MemberUse {
  const char* what;
  std::function<void(zkhost::ArrayRef object)> use;
};

inline std::vector<MemberUse> everyVertexMember() {
  zkhost::Session& s = graphSession();
  auto getter = [&s](const char* p) {
    return MemberUse{p, [&s, p](zkhost::ArrayRef o) { s.get(o, p); }};
  };
  std::vector<MemberUse> uses;
  for (const char* p :
       {"Data", "ID", "Value", "EdgeCount", "InEdgeCount", "InEdges", "OutEdgeCount", "OutEdges"}) {
    uses.push_back(getter(p));
  }
  uses.push_back(
      {"set Data", [&s](zkhost::ArrayRef o) { s.set(o, "Data", zkhost::doubleScalar(1)); }});
  uses.push_back(
      {"set Value", [&s](zkhost::ArrayRef o) { s.set(o, "Value", zkhost::doubleScalar(1)); }});
  uses.push_back({"edges", [&s](zkhost::ArrayRef o) { s.call(o, "edges", 1); }});
  return uses;
}

inline std::vector<MemberUse> everyEdgeMember() {
  zkhost::Session& s = graphSession();
  std::vector<MemberUse> uses;
  for (const char* p : {"Data", "TargetID", "SourceID", "Value"}) {
    uses.push_back({p, [&s, p](zkhost::ArrayRef o) { s.get(o, p); }});
  }
  uses.push_back(
      {"set Data", [&s](zkhost::ArrayRef o) { s.set(o, "Data", zkhost::doubleScalar(1)); }});
  uses.push_back(
      {"set Value", [&s](zkhost::ArrayRef o) { s.set(o, "Value", zkhost::doubleScalar(1)); }});
  return uses;
}

}  // namespace zktest
