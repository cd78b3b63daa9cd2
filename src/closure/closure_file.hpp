// The closure edge file: the edges of an already computed transitive closure, prepared outside
// the library, read into a closure object.
//
// Layout, little-endian throughout: a 4-byte unsigned edge count K, then K records of two IDs
// (source, target), each W bytes wide. W is not stored in the file; the reader is told it and
// accepts 4 and 8. Only the first four bytes of an ID field are read, as an unsigned 32-bit ID,
// so the upper half of an 8-byte ID is ignored. Nothing after the K records is read.
#pragma once

#include <cstdint>
#include <string>

class gphTClosure;

// The read buffer: records are read in chunks of at most this many bytes, one read call each.
inline constexpr std::uint32_t closureFileBufferBytes = 8000000;

// Adds every edge of the file to the closure's graph, in file order; the cursor is left alone.
// Errors, in the order they can occur: CannotOpenFile(name, system text); CannotReadFileNBytes(
// 4, name, 0, system text) for a file without its count; EdgeTooLarge(2 W, 8000000);
// BadVertexIDSize(W, "32, 64") for W = 0 with records to read; CannotReadFileNBytes(bytes
// wanted, name, bytes read, system text) for a short chunk; BadVertexIDSize(W, "32, 64") for
// any other width once the first chunk is in; VertexIDOutOfRange when a record names an ID
// whose closure memory cannot hold (closure_graph.hpp). Edges read before an error stay.
void readClosureFile(gphTClosure& closure, const std::string& fileName, std::int32_t idWidth);
