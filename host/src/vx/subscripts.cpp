// Subscripted reference and assignment with one linear subscript: a 1-by-1 numeric array
// holding a 1-based index. Assignment past the end grows rows and columns; every check runs
// before the target changes, so a refused assignment leaves it as it was.
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "class_table.hpp"
#include "cx/except.hpp"
#include "host_errors.hpp"
#include "internal/fault_points.hpp"
#include "internal/object_elements.hpp"
#include "internal/value_objects.hpp"
#include "owned_value.hpp"
#include "scalar_conversion.hpp"
#include "storage.hpp"
#include "vx/vx_host.hpp"
#include "zdyn/zdyn.hpp"

using namespace vxdetail;

namespace {

[[noreturn]] void badSubscript(const char* function, const std::string& why) {
  raiseHostError(HostErrorKind::BadSubscript, function, why);
}

// The 1-based index held by the one subscript array.
vxIndex linearSubscript(int nsubs, vxArray* const* subs, const char* function) {
  if (nsubs != 1) {
    raiseHostError(HostErrorKind::BadSubscriptCount, function,
                   "only one linear subscript is supported, not " + std::to_string(nsubs));
  }
  const vxArray* sub = subs ? subs[0] : nullptr;
  if (!sub) badSubscript(function, "no subscript array");
  if (!sub->numericFlag) {
    badSubscript(function,
                 std::string("subscript of class ") + vxGetClassName(sub) + " is not numeric");
  }
  if (numberOfElements(sub) != 1) badSubscript(function, "subscript is not a scalar");
  vxIndex index = 0;
  bool valid = false;
  visitPlainClass(vxGetClassID(sub), [&](auto tag) {
    using T = typename decltype(tag)::type;
    T v;
    std::memcpy(&v, sub->data, sizeof v);
    if constexpr (std::is_floating_point_v<T>) {
      // Below 2^64 so that the conversion to an index is defined.
      valid = std::isfinite(v) && v >= 1 && std::floor(v) == v && v < 18446744073709551616.0;
      if (valid) index = static_cast<vxIndex>(v);
    } else {
      valid = v >= 1;
      if (valid) index = static_cast<vxIndex>(v);
    }
  });
  if (!valid) {
    badSubscript(function, "subscript " + vxDescribe(sub) + " is not a positive integer");
  }
  return index;
}

std::string countText(vxSize n) { return std::to_string(n); }

OwnedValue sharedOrNull(const vxArray* member) {
  return OwnedValue(member ? newSharedHeader(member) : nullptr);
}

// What an assignment stores, prepared before the target changes.
struct PreparedValue {
  unsigned char plain[8] = {};      // plain classes: the converted element
  std::vector<OwnedValue> members;  // cells (one) and structs (target's field order)
  DYNObject* object = nullptr;      // object arrays
};

PreparedValue prepareValue(const vxArray* a, const vxArray* value, const char* function) {
  const vxClassID target = vxGetClassID(a);
  const vxClassID source = vxGetClassID(value);
  PreparedValue p;
  auto mismatch = [&] {
    raiseHostError(HostErrorKind::ClassMismatch, function,
                   std::string("cannot assign a ") + vxGetClassName(value) + " into a " +
                       vxGetClassName(a) + " array");
  };
  if (a->numericFlag) {
    // Numbers and logicals convert to the target's class.
    if (!value->numericFlag && source != vxLOGICAL_CLASS) mismatch();
    convertElement(target, p.plain, source, value->data);
  } else if (target == vxLOGICAL_CLASS || target == vxCHAR_CLASS) {
    if (source != target) mismatch();
    std::memcpy(p.plain, value->data, plainElementSize(target));
  } else if (target == vxCELL_CLASS) {
    if (source != vxCELL_CLASS) mismatch();
    p.members.push_back(sharedOrNull(value->storage->members[0]));
  } else if (target == vxSTRUCT_CLASS) {
    // A struct element takes a struct, or a value object whose properties are its fields.
    const bool valueObject =
        source == vxOBJECT_CLASS && zdyndetail::valueClassLayout(value->storage->className);
    if (source != vxSTRUCT_CLASS && !valueObject) mismatch();
    const auto& names = a->storage->fieldNames;
    bool same = static_cast<vxSize>(value->get_number_of_struct_fields()) == names.size();
    for (vxSize f = 0; same && f < names.size(); ++f) {
      same = vxGetFieldNumber(value, names[f].c_str()) >= 0;
    }
    if (!same) {
      raiseHostError(HostErrorKind::FieldMismatch, function,
                     std::string("the assigned ") +
                         (valueObject ? "object's properties" : "struct's fields") +
                         " differ from the target's fields");
    }
    for (const auto& name : names) {
      const int f = vxGetFieldNumber(value, name.c_str());
      p.members.push_back(sharedOrNull(value->get_struct_field_by_number(0, f)));
    }
  } else if (target == vxOBJECT_CLASS) {
    if (source != vxOBJECT_CLASS || a->storage->className != value->storage->className) {
      mismatch();
    }
    p.object = value->storage->objects[0];
  } else {
    mismatch();
  }
  return p;
}

// The dimensions after growing a to hold `count` elements.
std::vector<vxSize> grownDims(const vxArray* a, vxSize count, const char* function) {
  const auto& d = a->dims;
  if (numberOfElements(a) == 0 || (d.size() == 2 && d[0] == 1)) return {1, count};
  if (d.size() == 2 && d[1] == 1) return {count, 1};
  raiseHostError(HostErrorKind::CannotGrow, function,
                 "index " + countText(count) + " is past the end of a matrix with " +
                     countText(numberOfElements(a)) + " elements; only rows and columns grow");
}

}  // namespace

vxArray* vxSubscriptedReference(const vxArray* a, int nsubs, vxArray* const* subs) {
  static const char* const function = "vxSubscriptedReference";
  requireArray(a, function);
  const vxIndex k = linearSubscript(nsubs, subs, function);
  const vxSize n = numberOfElements(a);
  if (k > n) {
    raiseHostError(HostErrorKind::IndexOutOfBounds, function,
                   "index " + countText(k) + " exceeds the " + countText(n) + " elements");
  }
  // The answer is the one array made here; its creation is what fails when memory runs out.
  if (zkfaultsdetail::faultAt(zkfaults::FaultSite::ArrayCreation)) throw cx::except::bad_alloc();
  const vxIndex i = k - 1;
  const vxClassID id = vxGetClassID(a);
  const Storage& s = *a->storage;
  OwnedValue r;
  switch (id) {
    case vxCELL_CLASS: {
      OwnedValue member = sharedOrNull(s.members[i]);
      r.reset(newArray(vxCELL_CLASS, {1, 1}));
      r->storage->members[0] = member.release();
      break;
    }
    case vxSTRUCT_CLASS: {
      r.reset(newArray(vxSTRUCT_CLASS, {1, 1}, s.fieldNames));
      const vxSize fields = s.fieldNames.size();
      for (vxSize f = 0; f < fields; ++f) {
        r->storage->members[f] = sharedOrNull(s.members[i * fields + f]).release();
      }
      break;
    }
    case vxOBJECT_CLASS:
      r.reset(createObjectArray(1, 1, s.className));
      setObjectElement(r.get(), 0, s.objects[i]);
      break;
    case vxFUNCTION_CLASS:
      r.reset(newSharedHeader(a));
      break;
    default:
      r.reset(newArray(id, {1, 1}));
      std::memcpy(r->data, static_cast<const char*>(a->data) + i * s.elementSize, s.elementSize);
      break;
  }
  r->internalForm = a->internalForm;
  return r.release();
}

void vxSubscriptedAssignment(vxArray* a, int nsubs, vxArray* const* subs, const vxArray* value) {
  static const char* const function = "vxSubscriptedAssignment";
  requireArray(a, function);
  const vxIndex k = linearSubscript(nsubs, subs, function);
  if (!value) raiseHostError(HostErrorKind::NullArgument, function, "no value given");
  if (numberOfElements(value) != 1) {
    raiseHostError(HostErrorKind::NotScalarValue, function,
                   "the value has " + countText(numberOfElements(value)) + " elements, not 1");
  }
  PreparedValue p = prepareValue(a, value, function);
  const vxIndex i = k - 1;
  const bool grows = k > numberOfElements(a);
  std::vector<vxSize> dims = grows ? grownDims(a, k, function) : a->dims;

  detach(a);
  if (grows) {
    resizeElements(a, k);
    a->dims.swap(dims);
  }
  Storage& s = *a->storage;
  const vxClassID id = vxGetClassID(a);
  if (id == vxCELL_CLASS || id == vxSTRUCT_CLASS) {
    const vxSize fields = p.members.size();
    for (vxSize f = 0; f < fields; ++f) {
      vxArray*& slot = s.members[i * fields + f];
      vxArray* old = slot;
      slot = p.members[f].release();
      vxDestroyArray(old);
    }
  } else if (id == vxOBJECT_CLASS) {
    setObjectElement(a, i, p.object);
  } else {
    std::memcpy(static_cast<char*>(a->data) + i * s.elementSize, p.plain, s.elementSize);
  }
}
