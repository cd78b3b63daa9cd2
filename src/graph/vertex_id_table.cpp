#include "graph/vertex_id_table.hpp"

#include <algorithm>

#include "errors/graph_errors.hpp"

namespace {

[[noreturn]] void raiseBeyondIdSpace(std::size_t id) {
  ZELKOR::graphs::raiseVertexIDOutOfRange(
      ZELKOR::graphs::VertexIDOutOfRange(static_cast<std::uint64_t>(id), 0u, maxVertexId));
}

}  // namespace

void VertexIdTable::raiseNoRoom() const { raiseBeyondIdSpace(std::size_t{maxVertexId} + 1); }

void VertexIdTable::dropLast() {
  const unsigned id = static_cast<unsigned>(entries_.size() - 1);
  if (entries_.back() != VertexDescriptor()) noteRetired(id);
  entries_.pop_back();
}

void VertexIdTable::grow(std::size_t more) {
  entries_.reserve(std::max(entries_.size() + more, 2 * entries_.capacity()));
}

void VertexIdTable::extendTo(std::size_t size) {
  if (size > std::size_t{maxVertexId} + 1) raiseBeyondIdSpace(size - 1);
  if (size > entries_.size()) entries_.resize(size, VertexDescriptor());
}

void VertexIdTable::setSlot(unsigned id, VertexDescriptor v) {
  if (id > maxVertexId) raiseBeyondIdSpace(id);
  const bool existed = id < entries_.size();
  if (!existed) entries_.resize(std::size_t{id} + 1, VertexDescriptor());
  const bool wasLive = entries_[id] != VertexDescriptor();
  const bool isLiveNow = v != VertexDescriptor();
  // A part of an earlier vertex under this ID may hold the very address v has now.
  if (existed && isLiveNow && entries_[id] != v) history_.noteIdReissued(id);
  // Retire first so that the bounds move while the entry still reads as it was.
  if (wasLive && !isLiveNow) noteRetired(id);
  entries_[id] = v;
  if (!wasLive && isLiveNow) noteLive(id);
}

void VertexIdTable::noteLive(unsigned id) noexcept {
  if (liveCount_ == 0) {
    minLive_ = maxLive_ = id;
  } else {
    if (id < minLive_) minLive_ = id;
    if (id > maxLive_) maxLive_ = id;
  }
  ++liveCount_;
}

// Called while entry `id` still holds its vertex.
void VertexIdTable::noteRetired(unsigned id) noexcept {
  --liveCount_;
  if (liveCount_ == 0) {
    minLive_ = maxLive_ = 0;
    return;
  }
  // Another live entry exists on the far side of each moving bound, so both scans stop.
  if (id == minLive_) {
    unsigned k = id + 1;
    while (entries_[k] == VertexDescriptor()) ++k;
    minLive_ = k;
  }
  if (id == maxLive_) {
    unsigned k = id - 1;
    while (entries_[k] == VertexDescriptor()) --k;
    maxLive_ = k;
  }
}
