// The vertex-ID table: entry k is the vertex whose ID is k, or null for an ID that was
// retired (its vertex removed) or never used (a gap left by loading).
//
// IDs are handed out by appending, so the next ID is always the table size and no ID is
// reused. The table keeps its smallest and largest live ID up to date: a removal at either end
// moves that bound inward past the retired entries, and each retired entry is passed over at
// most once in that direction, so range checks cost amortised constant time however many IDs
// were retired.
//
// IDs run from 0 to maxVertexId; the table never needs more than maxVertexId + 1 entries, a
// size that an unsigned 32-bit value can still hold.
#pragma once

#include <cstddef>
#include <vector>

#include <boost/graph/graph_traits.hpp>
#include <boost/graph/properties.hpp>

#include "graph/graph_types.hpp"
#include "graph/record_history.hpp"

// The largest vertex ID: 4294967295 has no ID + 1 in 32 bits and is refused.
constexpr unsigned maxVertexId = 4294967294u;

class VertexIdTable {
 public:
  std::size_t size() const noexcept { return entries_.size(); }
  // Entry `id`, read without a check: callers guarantee id < size().
  VertexDescriptor operator[](std::size_t id) const noexcept { return entries_[id]; }
  bool isLive(unsigned id) const noexcept {
    return id < entries_.size() && entries_[id] != VertexDescriptor();
  }
  bool hasLiveIds() const noexcept { return liveCount_ != 0; }
  std::size_t liveCount() const noexcept { return liveCount_; }
  // Smallest and largest live ID; only meaningful while hasLiveIds().
  unsigned minLive() const noexcept { return minLive_; }
  unsigned maxLive() const noexcept { return maxLive_; }

  // Raises VertexIDOutOfRange unless `count` more IDs can still be appended.
  void requireRoomFor(std::size_t count) const {
    if (count > std::size_t{maxVertexId} + 1 - entries_.size()) raiseNoRoom();
  }
  // Appends v (not null) and answers its new ID. The caller has checked requireRoomFor(1).
  // Inline: a build appends once per vertex.
  unsigned append(VertexDescriptor v) {
    const unsigned id = static_cast<unsigned>(entries_.size());
    entries_.push_back(v);
    if (liveCount_ == 0) minLive_ = id;  // appended IDs only ever raise the largest
    maxLive_ = id;
    ++liveCount_;
    return id;
  }
  // Removes the last entry again; undoes an append whose vertex could not be made.
  void dropLast();
  // Sets entry id to v (null retires it), growing the table to id + 1 entries first when it
  // is shorter. Raises VertexIDOutOfRange(id, 0, maxVertexId) for an ID above maxVertexId.
  // Giving an entry that existed already to a vertex it did not hold is logged in history().
  void setSlot(unsigned id, VertexDescriptor v);
  // Grows the table to `size` entries, the new ones null: IDs below `size` are never handed out
  // by append. A table already that long stays as it is.
  void extendTo(std::size_t size);
  // Room for `more` appends without reallocation, growing geometrically so that many small
  // bulk additions stay linear overall.
  void reserveFor(std::size_t more) {
    if (more > entries_.capacity() - entries_.size()) grow(more);
  }

  // The storage's log of the events that parts check for (record_history.hpp).
  RecordHistory& history() noexcept { return history_; }
  const RecordHistory& history() const noexcept { return history_; }

 private:
  [[noreturn]] void raiseNoRoom() const;
  void grow(std::size_t more);
  void noteLive(unsigned id) noexcept;
  void noteRetired(unsigned id) noexcept;

  std::vector<VertexDescriptor> entries_;
  std::size_t liveCount_ = 0;
  unsigned minLive_ = 0;
  unsigned maxLive_ = 0;
  RecordHistory history_;
};

// The graph property of a storage object and the table in it.
template <class G>
GraphPropData& graphPropertyOf(G& g) {
  return boost::get_property(g, boost::graph_zelkor_data);
}
template <class G>
const GraphPropData& graphPropertyOf(const G& g) {
  return boost::get_property(g, boost::graph_zelkor_data);
}
template <class G>
VertexIdTable& vertexTableOf(G& g) {
  return *graphPropertyOf(g).vertexTable;
}
template <class G>
const VertexIdTable& vertexTableOf(const G& g) {
  return *graphPropertyOf(g).vertexTable;
}

// Appends v to the table, records the new ID in v and answers it.
template <class G>
unsigned assignVertexId(G& g, VertexDescriptor v) {
  VertexIdTable& table = vertexTableOf(g);
  table.requireRoomFor(1);
  const unsigned id = table.append(v);
  g[v].id = id;
  return id;
}

// Entry `id` := v (null retires the ID); a non-null v gets `id` as its ID. An occupied entry
// is overwritten without a check (loading relies on this).
template <class G>
void setVertexIdSlot(G& g, VertexDescriptor v, unsigned id) {
  vertexTableOf(g).setSlot(id, v);
  if (v != VertexDescriptor()) g[v].id = id;
}

template <class G>
bool isVertexIdLive(const G& g, unsigned id) {
  return vertexTableOf(g).isLive(id);
}

// Entry `index`, unchecked: callers guarantee index < table size.
template <class G>
VertexDescriptor vertexAt(const G& g, unsigned index) {
  return vertexTableOf(g)[index];
}

// The entries for a list of IDs, in order. IDs beyond the table give null: the callers pass
// IDs they have just taken from the graph, and no ID may read past the table.
template <class G>
std::vector<VertexDescriptor> verticesOfIds(const G& g, const VertexIdList& ids) {
  const VertexIdTable& table = vertexTableOf(g);
  std::vector<VertexDescriptor> vertices;
  vertices.reserve(ids.size());
  for (unsigned id : ids) vertices.push_back(id < table.size() ? table[id] : VertexDescriptor());
  return vertices;
}

// The ID stored in a vertex record; 0 for the null descriptor.
template <class G>
unsigned vertexIdOf(const G& g, VertexDescriptor v) {
  return v == VertexDescriptor() ? 0u : g[v].id;
}
