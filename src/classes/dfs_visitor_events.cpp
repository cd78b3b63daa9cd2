/*
 * Builds the event-name lists behind two property getters. Each getter hands a range of names to
 * one shared builder, which fills a one-row cell array, and then passes ownership of that array to
 * the host; a null visitor yields null before anything is built.
 */
#include <string>
#include <vector>

#include "bridge/array_builders.hpp"
#include "bridge/array_fillers.hpp"
#include "classes/dfs_visitor_handlers.hpp"
#include "cx/except.hpp"
#include "traversal/dfs_events.hpp"

namespace {

OwnedArray eventNameCells(std::vector<std::string>::const_iterator first,
                          std::vector<std::string>::const_iterator last) {
  OwnedArray cells(vxCreateCellMatrix(1, static_cast<vxSize>(last - first)));
  if (!cells) throw cx::except::bad_alloc();
  EventNameCellFiller fill(cells.get());
  stringsToCells(first, last, fill);
  return cells;
}

}  // namespace

vxArray* DFSVisitor_ActiveEvents_get(gphDFSVisitorOfIds* visitor) {
  if (visitor == nullptr) return nullptr;
  // The local vector keeps the names alive while the builder reads them through its iterators.
  const std::vector<std::string> names = visitor->activeEventNames();
  OwnedArray cells = eventNameCells(names.begin(), names.end());
  return releaseToHost(cells);
}

// The eight events, without the sentinel that ends the list.
vxArray* DFSVisitor_EventNames_get(gphDFSVisitorOfIds* visitor) {
  if (visitor == nullptr) return nullptr;
  OwnedArray cells = eventNameCells(dfsEventNames.begin(), dfsEventNames.begin() + kDfsEventCount);
  return releaseToHost(cells);
}
