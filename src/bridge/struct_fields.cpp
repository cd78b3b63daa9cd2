/*
 * Looks up struct fields by name for a cursor's element, lists field names, and tests for required
 * ones. Lookups first turn the name into a field number, where -1 means the struct lacks it and
 * becomes an error.
 */
#include "bridge/struct_fields.hpp"

#include "errors/graph_errors.hpp"

using namespace ZELKOR::graphs;

StructElementCursor StructElementCursor::end(const vxArray* structArray) {
  return StructElementCursor(structArray, structArray ? vxGetNumberOfElements(structArray) : 0);
}

const vxArray* getStructField(const StructElementCursor& at, const char* name) {
  const vxArray* s = at.array();
  if (s == nullptr) return nullptr;
  const int field = vxGetFieldNumber(s, name);
  // The name is tested before the index, so an unknown name raises even on an empty struct array.
  if (field == -1) raiseNoSuchStructField(NoSuchStructField(name));
  if (at.index() >= vxGetNumberOfElements(s)) return nullptr;
  return s->get_struct_field_by_number(at.index(), field);
}

const vxArray* getStructField(const StructElementCursor& at, const std::string& name) {
  return getStructField(at, name.c_str());
}

std::vector<std::string> structFieldNames(const vxArray* a) {
  if (a == nullptr) raiseInternalNullPtr(InternalNullPtr("structFieldNames", "a"));
  const vxClassID id = vxGetClassID(a);
  if (id != vxSTRUCT_CLASS && id != vxOBJECT_CLASS) {
    raiseInternalNoFields(InternalNoFields(vxGetClassName(a)));
  }
  const int count = a->get_number_of_struct_fields();
  std::vector<std::string> names;
  // A negative count cast to size_t would become huge, so it reserves nothing.
  names.reserve(count > 0 ? static_cast<std::size_t>(count) : 0);
  for (int field = 0; field < count; ++field) {
    const char* name = a->get_struct_field_name_by_number(field);
    // A null name still takes a slot, keeping vector positions equal to field numbers.
    names.emplace_back(name ? name : "");
  }
  return names;
}

bool RequiredFieldCheck::operator()(const char* name) const {
  if (vxGetFieldNumber(array_, name) == -1) {
    raiseInitDataMissingField(InitDataMissingField(context_, name));
  }
  return true;
}
