// The properties of TransitiveClosure. VertexIdType, VertexIDs and EdgeVectors hand out a fresh
// value per read, which their release frees once the host has taken it.
#include <cstdint>
#include <cstring>
#include <numeric>

#include "bridge/array_builders.hpp"
#include "bridge/array_holders.hpp"
#include "classes/transitive_closure_handlers.hpp"
#include "closure/transitive_closure.hpp"
#include "cx/except.hpp"

// A null closure reads as zero vertices instead of being dereferenced; the edge count follows the
// same rule.
unsigned TransitiveClosure_VertexCount_get(gphTClosure* closure) {
  return closure ? static_cast<unsigned>(closure->vertexCount()) : 0u;
}

unsigned TransitiveClosure_EdgeCount_get(gphTClosure* closure) {
  return closure ? static_cast<unsigned>(closure->edgeCount()) : 0u;
}

const char* TransitiveClosure_VertexIdType_get(gphTClosure* closure) {
  if (!closure) return nullptr;
  const char* name = vxArrayClassIDName(vxUINT32_CLASS);
  // The extra byte takes in the terminating null, so the memcpy below copies it too and the host
  // gets a complete C string.
  const std::size_t size = std::strlen(name) + 1;
  char* copy = new char[size];
  std::memcpy(copy, name, size);
  return copy;
}

void TransitiveClosure_VertexIdType_release(gphTClosure* /*closure*/, const char* text) {
  // Must stay delete[] to match the new char[] in the getter; the null that a null closure yields
  // is harmless here.
  delete[] text;
}

vxArray* TransitiveClosure_VertexIDs_get(gphTClosure* closure) {
  if (!closure) return nullptr;
  OwnedArray ids(vxCreateNumericMatrix(closure->vertexCount(), 1, vxUINT32_CLASS, vxREAL));
  if (!ids) throw cx::except::bad_alloc();
  auto* first = static_cast<std::uint32_t*>(vxGetData(ids.get()));
  // Vertex k of a closure graph has ID k, so the IDs are counted up, not looked up: three vertices
  // give 0, 1, 2.
  std::iota(first, first + closure->vertexCount(), std::uint32_t{0});
  return releaseToHost(ids);
}

vxArray* TransitiveClosure_EdgeVectors_get(gphTClosure* closure) {
  if (!closure) return nullptr;
  OwnedArray edges = toUint32Matrix(closure->edges());
  return releaseToHost(edges);
}
