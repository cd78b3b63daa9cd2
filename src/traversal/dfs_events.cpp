#include "traversal/dfs_events.hpp"

#include <algorithm>
#include <iterator>

#include "errors/graph_errors.hpp"

// Both in this one file, the search name first: built in this order at load and destroyed in
// the reverse order at unload.
const std::string dfsSearchName("depth first");
const std::vector<std::string> dfsEventNames(std::begin(dfsEventNameTable),
                                             std::end(dfsEventNameTable));

unsigned eventIndexFromName(const std::string& name) {
  // Only the eight events: the sentinel at the end of the list is no event.
  const auto events = dfsEventNames.begin();
  const auto found = std::find(events, events + kDfsEventCount, name);
  if (found == events + kDfsEventCount) {
    ZELKOR::graphs::raiseInvalidVisitEvent(ZELKOR::graphs::InvalidVisitEvent(name, dfsSearchName));
  }
  return static_cast<unsigned>(found - events);
}
