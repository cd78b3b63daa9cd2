/*
 * Checks the structs handed in for loading, turns their fields into native values, and makes the
 * field arrays for structs being saved. A load calls checkRecordStruct first, because the field
 * numbers it returns are what the later field reads use, then goes element by element and raises
 * at the first bad field. LoadedUserData and SavedFieldValues keep the arrays for common values
 * and hand out shared-data copies, so one object has to serve a whole load or save for the sharing
 * to pay.
 */
#include "graph/graph_records.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "bridge/array_classes.hpp"
#include "bridge/scalar_readers.hpp"
#include "bridge/struct_fields.hpp"
#include "bridge/vertex_id_values.hpp"
#include "cx/except.hpp"
#include "errors/graph_errors.hpp"
#include "zdyn/zdyn.hpp"

using namespace ZELKOR::graphs;

const char* const vertexRecordFieldNames[3] = {"id", "value", "props"};
const char* const edgeRecordFieldNames[4] = {"source", "target", "value", "props"};
const char* const serializedGraphFieldNames[4] = {"props", "vdata", "edata", "directed"};

template <std::size_t N>
std::array<int, N> checkRecordStruct(const vxArray* records, const char* kind,
                                     const char* const (&names)[N]) {
  // Emptiness is tested before class, so an empty double raises InitDataEmpty too, not the class
  // error.
  if (records == nullptr || vxIsEmpty(records)) raiseInitDataEmpty(InitDataEmpty(kind));
  if (!vxIsStructOrObject(records)) {
    raiseInitDataMustBeStruct(InitDataMustBeStruct(kind, vxGetClassName(records)));
  }
  const int fields = records->get_number_of_struct_fields();
  if (fields != static_cast<int>(N)) {
    raiseInitDataWrongSize(InitDataWrongSize(kind, "field", N, fields));
  }
  // With the count already equal to N, finding every name also rules out extra fields. The
  // struct's own field order is free, which is why numbers are looked up by name.
  checkRequiredFields(names, RequiredFieldCheck(records, kind));
  std::array<int, N> numbers{};
  for (std::size_t k = 0; k < N; ++k) numbers[k] = vxGetFieldNumber(records, names[k]);
  return numbers;
}
// The template body is visible in this file only, so a name table of another length needs its own
// instantiation here.
template std::array<int, 3> checkRecordStruct(const vxArray*, const char*,
                                              const char* const (&)[3]);
template std::array<int, 4> checkRecordStruct(const vxArray*, const char*,
                                              const char* const (&)[4]);

std::int64_t wholeIdFieldValue(const vxArray* field, const char* context, const char* name,
                               VertexIdBounds bounds) {
  // The bounds only word the message here: with bounds 0 to 5, a field of 7.9 returns 7, and
  // vertexIdWithin is left to refuse it.
  const std::optional<std::int64_t> whole = wholeScalarValue(field);
  if (!whole) {
    const std::string expected = "number whose whole part is from " + std::to_string(bounds.lo) +
                                 " to " + std::to_string(bounds.hi);
    raiseFieldTypeWrong(FieldTypeWrong(context, name, expected, vxGetClassName(field),
                                       vxGetNumberOfElements(field), ""));
  }
  return *whole;
}

namespace {

// The 0-by-1 double that stands for no user data.
bool isNoDataMarker(const vxArray* a) {
  if (vxGetClassID(a) != vxDOUBLE_CLASS || vxGetNumberOfDimensions(a) != 2) return false;
  // Both extents matter: a 0-by-0 double is not the marker and gets its own conversion.
  const vxSize* dims = a->get_dimensions();
  return dims[0] == 0 && dims[1] == 1;
}

}  // namespace

SharedArray LoadedUserData::operator()(const vxArray* props) {
  if (props == nullptr) return SharedArray();
  if (!isNoDataMarker(props)) return shareArray(zdynConvertArrayToInternal(props, true));
  if (!none_) {
    none_ = shareArray(zdynConvertArrayToInternal(props, true));
    return none_;
  }
  // A null holder means no user data, so a failed copy must raise or the datum would silently
  // vanish.
  SharedArray copy = shareArray(vxCreateSharedDataCopy(none_.get()));
  if (!copy) throw cx::except::bad_alloc();  // as the conversion it stands for would
  return copy;
}

std::vector<VertexRecord> readVertexRecords(const vxArray* records, VertexIdBounds ids) {
  const std::array<int, 3> field = checkRecordStruct(records, "vertex", vertexRecordFieldNames);
  const vxSize count = vxGetNumberOfElements(records);
  std::vector<VertexRecord> loaded(count);
  // IDs taken so far: a bit for every ID up to the largest one read, which memory allows.
  std::vector<bool> taken;
  LoadedUserData userData;
  for (vxIndex k = 0; k < count; ++k) {
    VertexRecord& vertex = loaded[k];
    const vxArray* id = recordField(records, k, field[0]);
    vertex.id = vertexIdWithin(wholeIdFieldValue(id, "vertex data", "id", ids), ids);
    // Doubling keeps ascending IDs from resizing at every record: ID 5 gives 6 bits, then ID 6
    // gives max(7, 12) = 12. Widening before the + 1 keeps the largest unsigned ID from wrapping
    // to 0.
    if (vertex.id >= taken.size()) {
      taken.resize(std::max(std::size_t{vertex.id} + 1, 2 * taken.size()), false);
    }
    if (taken[vertex.id]) {
      raiseFieldTypeWrong(FieldTypeWrong("vertex data", "id", "vertex ID that no other record has",
                                         vxGetClassName(id), 1, ""));
    }
    taken[vertex.id] = true;
    vertex.value = vxscalar<double>(recordField(records, k, field[1]));
    vertex.data = userData(recordField(records, k, field[2]));
  }
  return loaded;
}

vxArray* SavedFieldValues::id(unsigned id) {
  vxArray* a = vxCreateNumericMatrix(1, 1, vxUINT32_CLASS, vxREAL);
  if (a) std::memcpy(vxGetData(a), &id, sizeof id);
  return a;
}

vxArray* SavedFieldValues::value(double v) {
  // +0 only: -0 keeps its sign in an array of its own.
  if (v != 0.0 || std::signbit(v)) return vxCreateDoubleScalar(v);
  // The kept array itself is never handed out. If making it fails, copyOf answers null and the
  // next call tries again.
  if (!zero_) zero_.reset(vxCreateDoubleScalar(0.0));
  return copyOf(zero_);
}

vxArray* SavedFieldValues::userData(const SharedArray& stored) {
  if (stored) return vxCreateSharedDataCopy(stored.get());
  // The 0-by-1 shape is what isNoDataMarker looks for when the struct is loaded again.
  if (!none_) none_.reset(vxCreateNumericMatrix(0, 1, vxDOUBLE_CLASS, vxREAL));
  return copyOf(none_);
}
