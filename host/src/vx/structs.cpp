// Struct fields. Members are kept element by element (field within element); a field that
// was never set holds null. An object array of a script-defined value class reads the same
// way, its properties standing for the fields; its values are the objects' own and cannot be
// set through the array.
#include <algorithm>
#include <string>
#include <utility>

#include "field_names.hpp"
#include "host_errors.hpp"
#include "internal/value_objects.hpp"
#include "owned_value.hpp"
#include "storage.hpp"
#include "vx/vx_host.hpp"

using namespace vxdetail;

namespace {

bool isStruct(const vxArray* a) { return vxGetClassID(a) == vxSTRUCT_CLASS; }

// The field names of a struct, or the property names of a value-object array; null for an
// array of any other class.
const std::vector<std::string>* fieldNamesOf(const vxArray* a) {
  switch (vxGetClassID(a)) {
    case vxSTRUCT_CLASS:
      return &a->storage->fieldNames;
    case vxOBJECT_CLASS:
      if (const auto* layout = zdyndetail::valueClassLayout(a->storage->className)) {
        return &layout->propertyNames;
      }
      return nullptr;
    default:
      return nullptr;
  }
}

// Field lookup by name in a list of names; -1 when absent.
int numberIn(const std::vector<std::string>& names, const char* name) {
  if (!name) return -1;
  const auto it = std::find(names.begin(), names.end(), name);
  return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

// The member (element, field) of a struct or value-object array, after the range checks every
// read makes: the struct's own array, or the object's property array; null when unset.
vxArray* readMember(const vxArray* a, vxIndex element, int field, const char* function) {
  const std::vector<std::string>* names = fieldNamesOf(requireArray(a, function));
  if (!names) {
    raiseHostError(HostErrorKind::WrongClass, function,
                   std::string("not a struct array but ") + vxGetClassName(a));
  }
  if (field < 0 || static_cast<vxSize>(field) >= names->size()) {
    raiseHostError(HostErrorKind::BadFieldNumber, function,
                   "field " + std::to_string(field) + " of an array with " +
                       std::to_string(names->size()) + " fields");
  }
  const vxSize n = numberOfElements(a);
  if (element >= n) {
    raiseHostError(HostErrorKind::IndexOutOfBounds, function,
                   "element " + std::to_string(element) + " of an array with " + std::to_string(n) +
                       " elements");
  }
  if (isStruct(a)) return a->storage->members[element * names->size() + static_cast<vxSize>(field)];
  return zdyndetail::valueObjectProperty(a->storage->objects[element],
                                         static_cast<std::size_t>(field));
}

void requireStruct(const vxArray* s, const char* function) {
  if (!isStruct(requireArray(s, function))) {
    raiseHostError(HostErrorKind::WrongClass, function,
                   std::string("not a struct array but ") + vxGetClassName(s));
  }
}

int fieldNumber(const vxArray* s, const char* name) {
  return numberIn(s->storage->fieldNames, name);
}

// The slot of (element, field), after the checks every struct access makes.
vxSize slotOf(const vxArray* s, vxIndex element, int field, const char* function) {
  requireStruct(s, function);
  const vxSize fields = s->storage->fieldNames.size();
  if (field < 0 || static_cast<vxSize>(field) >= fields) {
    raiseHostError(HostErrorKind::BadFieldNumber, function,
                   "field " + std::to_string(field) + " of a struct with " +
                       std::to_string(fields) + " fields");
  }
  const vxSize n = numberOfElements(s);
  if (element >= n) {
    raiseHostError(HostErrorKind::IndexOutOfBounds, function,
                   "element " + std::to_string(element) + " of a struct with " + std::to_string(n) +
                       " elements");
  }
  return element * fields + static_cast<vxSize>(field);
}

void storeField(vxArray* s, vxIndex element, int field, OwnedValue value, const char* function) {
  if (value && value.get() == s) {
    value.release();  // the container itself stays the caller's
    raiseHostError(HostErrorKind::SelfReference, function, "a struct cannot hold itself");
  }
  const vxSize slot = slotOf(s, element, field, function);
  if (s->storage->members[slot] == value.get()) {
    value.release();
    return;
  }
  detach(s);
  vxArray*& member = s->storage->members[slot];
  vxArray* old = member;
  member = value.release();
  vxDestroyArray(old);
}

}  // namespace

int vxArray_tag::get_number_of_struct_fields() const {
  const std::vector<std::string>* names = fieldNamesOf(this);
  return names ? static_cast<int>(names->size()) : 0;
}

const char* vxArray_tag::get_struct_field_name_by_number(int field) const {
  const std::vector<std::string>* names = fieldNamesOf(this);
  if (!names || field < 0 || static_cast<vxSize>(field) >= names->size()) return nullptr;
  return (*names)[static_cast<vxSize>(field)].c_str();
}

vxArray_tag* vxArray_tag::get_struct_field_by_number(vxIndex element, int field) const {
  return readMember(this, element, field, "get_struct_field_by_number");
}

int vxGetFieldNumber(const vxArray* s, const char* name) {
  const std::vector<std::string>* names = fieldNamesOf(requireArray(s, "vxGetFieldNumber"));
  return names ? numberIn(*names, name) : -1;
}

void vxSetField(vxArray* s, vxIndex index, const char* name, vxArray* value) {
  OwnedValue held(value);
  requireStruct(s, "vxSetField");
  const int field = fieldNumber(s, name);
  if (field < 0) {
    if (held.get() == s) held.release();
    raiseHostError(HostErrorKind::NoSuchField, "vxSetField",
                   std::string("no field '") + (name ? name : "") + "'");
  }
  storeField(s, index, field, std::move(held), "vxSetField");
}

void vxSetFieldByNumber(vxArray* s, vxIndex index, int field, vxArray* value) {
  storeField(s, index, field, OwnedValue(value), "vxSetFieldByNumber");
}

vxArray* vxGetField(const vxArray* s, vxIndex index, const char* name) {
  const std::vector<std::string>* names = fieldNamesOf(requireArray(s, "vxGetField"));
  if (!names) {
    raiseHostError(HostErrorKind::WrongClass, "vxGetField",
                   std::string("not a struct array but ") + vxGetClassName(s));
  }
  const int field = numberIn(*names, name);
  if (field < 0) {
    raiseHostError(HostErrorKind::NoSuchField, "vxGetField",
                   std::string("no field '") + (name ? name : "") + "'");
  }
  return readMember(s, index, field, "vxGetField");
}

int vxAddField(vxArray* s, const char* name) {
  requireStruct(s, "vxAddField");
  std::string fieldName = checkedFieldName(name, "vxAddField");
  const int existing = fieldNumber(s, name);
  if (existing >= 0) return existing;
  detach(s);
  Storage& st = *s->storage;
  const vxSize oldFields = st.fieldNames.size();
  const vxSize n = numberOfElements(s);
  // Built aside and swapped in, so that running out of memory leaves the struct as it was.
  std::vector<vxArray*> members(n * (oldFields + 1), nullptr);
  std::vector<std::string> names = st.fieldNames;
  names.push_back(std::move(fieldName));
  for (vxSize e = 0; e < n; ++e) {
    for (vxSize f = 0; f < oldFields; ++f) {
      members[e * (oldFields + 1) + f] = st.members[e * oldFields + f];
    }
  }
  st.members.swap(members);
  st.fieldNames.swap(names);
  return static_cast<int>(oldFields);
}
