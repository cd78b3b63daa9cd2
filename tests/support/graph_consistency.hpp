// Whether a Graph object is whole, as a script can tell: its counts agree with its ID and edge
// lists, every listed ID is a vertex and no ID is listed twice, MinID and MaxID are those of the
// list, every edge ends at listed IDs, and its saved form loaded into a new Graph saves the same
// again. Answers what is wrong (nothing for a whole graph); an error while reading is one of the
// things that can be wrong.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "cx/except.hpp"
#include "vx/vx_host.hpp"
#include "zkhost/zkhost.hpp"

namespace zktest {

// Two saved forms of one graph. The saved form writes "no user data" as an empty array and a
// load takes any empty "props" for no user data, so the graph's own empty datum comes back as
// none: empty "props" fields count as equal.
inline bool sameSavedGraph(const vxArray* a, const vxArray* b) {
  for (const char* field : {"vdata", "edata", "directed"}) {
    if (!vxArraysEqual(zkhost::fieldOf(a, field), zkhost::fieldOf(b, field))) return false;
  }
  const vxArray* pa = zkhost::fieldOf(a, "props");
  const vxArray* pb = zkhost::fieldOf(b, "props");
  return vxArraysEqual(pa, pb) || (pa && pb && vxIsEmpty(pa) && vxIsEmpty(pb));
}


inline std::vector<std::string> graphInconsistencies(zkhost::Session& s, zkhost::ArrayRef g) {
  std::vector<std::string> wrong;
  try {
    const double n = zkhost::toDouble(s.get(g, "VertexCount"));
    const double e = zkhost::toDouble(s.get(g, "EdgeCount"));
    zkhost::Array ids = s.get(g, "VertexIDs");
    zkhost::Array edges = s.get(g, "EdgeVectors");
    const std::vector<double> idList = zkhost::toDoubles(ids);
    if (static_cast<double>(idList.size()) != n)
      wrong.push_back("VertexCount disagrees with VertexIDs");
    if (static_cast<double>(zkhost::dimensions(edges).at(0)) != e) {
      wrong.push_back("EdgeCount disagrees with EdgeVectors");
    }
    const std::set<double> distinct(idList.begin(), idList.end());
    if (distinct.size() != idList.size()) wrong.push_back("VertexIDs lists an ID twice");
    if (!idList.empty()) {
      zkhost::Array answer = std::move(s.call(g, "isVertex", 1, {ids}).front());
      for (double b : zkhost::toDoubles(answer)) {
        if (b != 1) wrong.push_back("a listed ID is not a vertex");
      }
      if (zkhost::toDouble(s.get(g, "MinID")) != *distinct.begin() ||
          zkhost::toDouble(s.get(g, "MaxID")) != *distinct.rbegin()) {
        wrong.push_back("MinID or MaxID disagrees with VertexIDs");
      }
    }
    for (double end : zkhost::toDoubles(edges)) {
      if (!distinct.count(end)) wrong.push_back("an edge ends at an ID that is no vertex");
    }
    zkhost::Array saved = s.get(g, "SerializedGraph");
    zkhost::Array copy = s.construct("Graph");
    s.set(copy, "SerializedGraph", saved);
    zkhost::Array again = s.get(copy, "SerializedGraph");
    if (!sameSavedGraph(saved.get(), again.get())) {
      wrong.push_back("its saved form loaded into a new graph saves differently");
    }
  } catch (const cx::except::IMsgIDException& e) {
    wrong.push_back(std::string("reading it raised ") + e.errorIdText() + ": " + e.what());
  } catch (const std::exception& e) {
    wrong.push_back(std::string("reading it raised: ") + e.what());
  }
  return wrong;
}

}  // namespace zktest
