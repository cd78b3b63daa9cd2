// How many more vertices memory can hold, and the refusal of additions beyond that.
//
// A vertex count that a script gives (or implies by the largest ID of an edge matrix) reaches
// the allocator only after this check: a count that no memory could hold is refused with
// VertexIDOutOfRange before anything is allocated, so the graph stays as it was and the host
// process does not run out of memory. The limit comes from the memory the process can still
// allocate (zkbridge::memoryAvailable) and the bytes a vertex of the graph's kind takes: its
// record, its vertex-list node and its vertex-ID table entry, allocation overhead included.
#pragma once

#include <cstddef>
#include <cstdint>

class gphGraphBase;

// The ID the graph gives its next new vertex: the size of its vertex-ID table.
std::uint64_t nextVertexId(const gphGraphBase& graph);

// Bytes one more vertex of the graph's kind takes (an estimate that leans high).
std::size_t bytesPerVertex(const gphGraphBase& graph);

// The largest ID a new vertex of the graph can get with the memory the process has left, at most
// the largest vertex ID; below nextVertexId when not even one more vertex fits.
std::int64_t largestAffordableVertexId(const gphGraphBase& graph);

// Makes the graph's next new vertex get an ID of at least `next`: the IDs below it that have no
// vertex stay retired. The table entries this takes are weighed against the memory the process
// has left first; when they do not fit, cx::except::bad_alloc is thrown and the graph is as it
// was.
void retireIdsBelow(gphGraphBase& graph, std::uint64_t next);

// Additions of at most this many vertices are checked against the ID space only.
inline constexpr std::int64_t kSmallVertexAddition = 4096;

// Raises VertexIDOutOfRange unless `count` more vertices fit, naming the range of IDs that new
// vertices can get (nextVertexId to largestAffordableVertexId): a negative count is named as it
// is, a count too large by the last ID it would need (nextVertexId + count - 1).
void requireRoomForNewVertices(const gphGraphBase& graph, std::int64_t count);
