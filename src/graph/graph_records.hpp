// The record structs a graph is saved into and loaded from, and the reading and writing of
// their fields that does not depend on the graph kind.
//
//   vertex records  1-by-N struct, fields "id" (uint32), "value" (double), "props" (user data)
//   edge records    1-by-E struct, fields "source", "target" (uint32), "value", "props"
//   saved graph     1-by-1 struct, fields "props", "vdata", "edata", "directed" (logical)
//
// "props" holds a shared-data copy of the stored user data, or a 0-by-1 double for none.
//
// Loading reads and checks every record before it adds anything, so that a record that cannot
// be read leaves the graph as it was. IDs are read by value from any numeric class, a fraction
// truncated toward zero as every ID reader does; an ID that names no vertex is refused with
// that value (or, where no integer can state it, with its class).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "bridge/array_holders.hpp"
#include "bridge/vertex_id_values.hpp"
#include "vx/vx.hpp"

// Field names in field order; the field checks walk them first to last.
extern const char* const vertexRecordFieldNames[3];
extern const char* const edgeRecordFieldNames[4];
extern const char* const serializedGraphFieldNames[4];

// The field numbers of a record struct, in the order of its name table, after the checks every
// record struct gets before an element is read, each raised with `kind` ("vertex" or "edge"):
// InitDataEmpty for no struct or an empty one; InitDataMustBeStruct(class name) for anything
// but a struct or object array; InitDataWrongSize("field", N, field count) unless it has
// exactly the N fields; InitDataMissingField(name) for the first name it lacks.
template <std::size_t N>
std::array<int, N> checkRecordStruct(const vxArray* records, const char* kind,
                                     const char* const (&names)[N]);

// Field `field` of element `element`, by number: the struct's own array, null when unset.
inline const vxArray* recordField(const vxArray* records, vxIndex element, int field) {
  return records->get_struct_field_by_number(element, field);
}

// The ID in an ID field of a record, in two steps so that several IDs can be read before any
// is range-checked. `context` is "vertex data" or "edge data", `name` the field. Reading, in
// order: vxscalar's errors (no array, not a scalar, not numeric); then FieldTypeWrong(context,
// name, "number whose whole part is from lo to hi", class name, 1, "") for a value that no
// signed 64-bit integer holds once truncated toward zero (NaN, an infinity, a magnitude of 2^63
// or more). The range check (vertexIdWithin) raises VertexIDOutOfRange(value, lo, hi) for a
// truncated value outside the bounds.
std::int64_t wholeIdFieldValue(const vxArray* field, const char* context, const char* name,
                               VertexIdBounds bounds);

// The user data of the records of one load: each record's "props" in the internal form, behind
// a shared owner; no array means no user data. The 0-by-1 double that save writes for a part
// without user data is stored as it comes, like any other datum, but it is converted once per
// load: every part that carries it gets its own shared-data copy of that one internal array,
// which costs the host a fraction of a conversion. An empty array has no elements whose form
// could differ between the copies.
class LoadedUserData {
 public:
  SharedArray operator()(const vxArray* props);

 private:
  SharedArray none_;
};

// One vertex record, read and checked.
struct VertexRecord {
  unsigned id = 0;
  double value = 0.0;
  SharedArray data;
};

// Every record of a vertex record struct, checked as checkRecordStruct says, then element by
// element: "id" read as above and checked against `ids`, "value" by vxscalar, the user data
// converted by LoadedUserData. An ID that an earlier record already has raises
// FieldTypeWrong("vertex data", "id", "vertex ID that no other record has", class name, 1, "").
std::vector<VertexRecord> readVertexRecords(const vxArray* records, VertexIdBounds ids);

// The field values of the records of one save. Each answers a new array that the caller owns,
// or null when the host cannot make it. Most parts carry the default value 0 and no user data:
// those two values are made once per save and handed out as shared-data copies, which the host
// makes for a fraction of the memory and time of a new array. A script that changes one of them
// changes its own copy only.
class SavedFieldValues {
 public:
  // A new uint32 scalar.
  vxArray* id(unsigned id);
  // A double scalar; 0 is a shared-data copy.
  vxArray* value(double v);
  // A shared-data copy of the stored datum, or of the 0-by-1 double that stands for none.
  vxArray* userData(const SharedArray& stored);

 private:
  static vxArray* copyOf(const OwnedArray& shared) {
    return shared ? vxCreateSharedDataCopy(shared.get()) : nullptr;
  }

  OwnedArray zero_;
  OwnedArray none_;
};
