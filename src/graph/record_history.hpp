// The few events after which a vertex or edge part could take a newer record for its own.
//
// Vertex and edge records carry nothing that identifies them beyond what the graph needs: a
// vertex part knows its vertex by its ID and address, an edge part its edge by the address of
// the record and the two ends. That is enough because IDs are handed out once and a record's
// address only comes back for a newer record after the old one was freed. Two events break
// this, and both are rare, so they are logged here instead of marking every record:
//  - a retired ID given to a vertex again (loading into a graph whose vertices were all
//    removed keeps the saved IDs, and the new vertex may well land at the old address);
//  - an edge record freed by a removal by ends while both its ends stay: a newer edge between
//    the same ends may be put at the same address. (Removing a vertex frees the records of its
//    edges as well, but a part of such an edge already fails on its missing end.)
// Each event takes the next number of a counter kept per storage. A part keeps the counter as
// it was when the part was made; its record is still its own unless an event for its ID or
// its address came later. While nothing was logged, checking a part costs one comparison.
#pragma once

#include <cstdint>
#include <unordered_map>

class RecordHistory {
 public:
  using Moment = std::uint64_t;

  // The number of events so far; parts keep it when they are made.
  Moment now() const noexcept { return events_; }

  // ID `id` was given to a vertex that it did not name before.
  void noteIdReissued(unsigned id);
  // The edge record at `record` was freed while both its ends stay in the graph.
  void noteEdgeRecordFreed(const void* record);

  // True when ID `id` was given to another vertex after `moment`.
  bool idReissuedSince(unsigned id, Moment moment) const noexcept {
    return moment != events_ && !reissued_.empty() && latest(reissued_, id) > moment;
  }
  // True when the edge record at `record` was freed after `moment`.
  bool edgeRecordFreedSince(const void* record, Moment moment) const noexcept {
    return moment != events_ && !freedEdges_.empty() && latest(freedEdges_, record) > moment;
  }

 private:
  template <class Map, class Key>
  static Moment latest(const Map& log, const Key& key) noexcept {
    const auto found = log.find(key);
    return found == log.end() ? 0 : found->second;
  }

  Moment events_ = 0;
  // The latest event of each ID and each address. Both stay small: an entry is made only by
  // the two rare events, and an address freed again overwrites its entry.
  std::unordered_map<unsigned, Moment> reissued_;
  std::unordered_map<const void*, Moment> freedEdges_;
};
