#include "closure/closure_condensation.hpp"

#include <algorithm>
#include <utility>

#include <boost/graph/strong_components.hpp>

namespace {

// The component of every vertex, as strong_components numbers them; answers their count.
std::size_t numberComponents(const ClosureGraph& g, std::vector<std::size_t>& component) {
  component.resize(boost::num_vertices(g));
  if (component.empty()) return 0;
  return boost::strong_components(
      g, boost::make_iterator_property_map(component.begin(), boost::get(boost::vertex_index, g)));
}

// Each component's vertices in vertex order, as build_component_lists lists them.
void listMembers(const std::vector<std::size_t>& component, std::size_t count,
                 ClosureCondensation& c) {
  c.memberStart.assign(count + 1, 0);
  for (const std::size_t k : component) ++c.memberStart[k + 1];
  for (std::size_t k = 0; k < count; ++k) c.memberStart[k + 1] += c.memberStart[k];
  std::vector<std::size_t> next(c.memberStart.begin(), c.memberStart.end() - 1);
  c.members.resize(component.size());
  for (std::size_t v = 0; v < component.size(); ++v) c.members[next[component[v]]++] = v;
}

// Each component's successors: the components of its vertices' targets other than itself,
// sorted and without repeats. A target in the component of a single vertex is that vertex.
void condense(const ClosureGraph& g, const std::vector<std::size_t>& component,
              ClosureCondensation& c) {
  const std::size_t count = c.componentCount();
  c.loopedSingleton.assign(count, false);
  c.successorStart.assign(1, 0);
  c.successorStart.reserve(count + 1);
  c.successors.clear();
  std::vector<std::size_t> targets;
  for (std::size_t s = 0; s < count; ++s) {
    targets.clear();
    const bool single = c.membersOf(s).size() == 1;
    for (const std::size_t u : c.membersOf(s)) {
      for (const std::size_t v : boost::make_iterator_range(boost::adjacent_vertices(u, g))) {
        const std::size_t t = component[v];
        if (t != s) {
          targets.push_back(t);
        } else if (single) {
          c.loopedSingleton[s] = true;
        }
      }
    }
    std::sort(targets.begin(), targets.end());
    targets.erase(std::unique(targets.begin(), targets.end()), targets.end());
    c.successors.insert(c.successors.end(), targets.begin(), targets.end());
    c.successorStart.push_back(c.successors.size());
  }
}

// The order topological_sort answers: a depth-first search started from each component in
// turn that has not been reached yet, following successors in their order, each component
// listed when its search finishes; then reversed, sources first. Iterative, so a long path
// cannot exhaust the stack.
void orderTopologically(ClosureCondensation& c) {
  const std::size_t count = c.componentCount();
  std::vector<bool> reached(count, false);
  std::vector<std::pair<std::size_t, std::size_t>> path;  // (component, next successor slot)
  c.topologicalOrder.clear();
  c.topologicalOrder.reserve(count);
  for (std::size_t root = 0; root < count; ++root) {
    if (reached[root]) continue;
    reached[root] = true;
    path.emplace_back(root, c.successorStart[root]);
    while (!path.empty()) {
      const std::size_t u = path.back().first;
      std::size_t& slot = path.back().second;
      if (slot == c.successorStart[u + 1]) {
        c.topologicalOrder.push_back(u);
        path.pop_back();
        continue;
      }
      const std::size_t v = c.successors[slot++];
      if (!reached[v]) {
        reached[v] = true;
        path.emplace_back(v, c.successorStart[v]);
      }
    }
  }
  std::reverse(c.topologicalOrder.begin(), c.topologicalOrder.end());
}

// Each successor list by topological number, nearest first.
void sortSuccessorsTopologically(ClosureCondensation& c) {
  std::vector<std::size_t> number(c.componentCount());
  for (std::size_t k = 0; k < c.topologicalOrder.size(); ++k) number[c.topologicalOrder[k]] = k;
  for (std::size_t s = 0; s < c.componentCount(); ++s) {
    std::sort(c.successors.begin() + static_cast<std::ptrdiff_t>(c.successorStart[s]),
              c.successors.begin() + static_cast<std::ptrdiff_t>(c.successorStart[s + 1]),
              [&](std::size_t a, std::size_t b) { return number[a] < number[b]; });
  }
}

// Chains along the topological order: each component not yet in a chain starts one, which
// goes on to its nearest successor not yet in a chain until there is none.
void drawChains(ClosureCondensation& c) {
  const std::size_t count = c.componentCount();
  std::vector<bool> inChain(count, false);
  c.chainStart.assign(1, 0);
  c.chainMembers.clear();
  c.chainMembers.reserve(count);
  for (const std::size_t first : c.topologicalOrder) {
    if (inChain[first]) continue;
    for (std::size_t v = first;;) {
      c.chainMembers.push_back(v);
      inChain[v] = true;
      const IndexRun<std::size_t> next = c.successorsOf(v);
      const std::size_t* w =
          std::find_if(next.begin(), next.end(), [&](std::size_t t) { return !inChain[t]; });
      if (w == next.end()) break;
      v = *w;
    }
    c.chainStart.push_back(c.chainMembers.size());
  }
  c.chainOf.resize(count);
  c.placeInChain.resize(count);
  for (std::size_t j = 0; j < c.chainCount(); ++j) {
    for (std::size_t k = c.chainStart[j]; k < c.chainStart[j + 1]; ++k) {
      c.chainOf[c.chainMembers[k]] = static_cast<ChainIndex>(j);
      c.placeInChain[c.chainMembers[k]] = static_cast<ChainIndex>(k - c.chainStart[j]);
    }
  }
}

}  // namespace

ClosureCondensation condenseForClosure(const ClosureGraph& g) {
  ClosureCondensation c;
  std::vector<std::size_t> component;
  const std::size_t count = numberComponents(g, component);
  listMembers(component, count, c);
  condense(g, component, c);
  orderTopologically(c);
  sortSuccessorsTopologically(c);
  drawChains(c);
  return c;
}
