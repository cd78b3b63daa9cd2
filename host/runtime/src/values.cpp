// Builders and readers of host values.
#include "zkhost/values.hpp"

#include <memory>

#include "numeric_classes.hpp"
#include "runtime_error.hpp"
#include "vx/vx_host.hpp"
#include "zdyn/zdyn_host.hpp"

namespace zkhost {

using detail::raiseRuntimeError;

namespace {

// The builder's name goes into the message, so a caller of doubleMatrix with a bad class would
// read of numericMatrix, the builder that runs the check.
void requireNumericClass(vxClassID classId, const char* builder) {
  if (!detail::isNumericClass(classId)) {
    raiseRuntimeError("badClass", std::string(builder) + ": " + vxArrayClassIDName(classId) +
                                      " is no numeric class");
  }
}

// Takes a raw array straight from its creating call and puts it under an owner. The builders below
// pass their own name along, apart from those that delegate to another builder and valueObjectRow,
// which wraps its array itself.
Array made(vxArray* a, const char* builder) { return detail::created(a, builder); }

// A missing value comes back as an empty Array instead of going to vxDuplicateArray; the container
// builders test for that and leave the slot unset.
Array copyOrEmpty(ArrayRef value) {
  return value.get() ? made(vxDuplicateArray(value.get()), "copy") : Array();
}

// Fills the slots by linear index, which is list order because the callers ask for a single row or
// a single column.
Array cellOf(vxSize rows, vxSize cols, std::initializer_list<ArrayRef> values) {
  Array cell = made(vxCreateCellMatrix(rows, cols), "cell");
  vxIndex i = 0;
  for (ArrayRef v : values) {
    Array copy = copyOrEmpty(v);
    // The cell takes over the copy, so release() must let go of it here or it would have two
    // owners.
    if (copy) vxSetCell(cell.get(), i, copy.release());
    // Counts missing values too, so later ones keep their place: with {a, none, b}, slots 0 and 2
    // are set and slot 1 stays as it was created.
    ++i;
  }
  return cell;
}

// Demands this exact class, with no conversion. The null test comes first because the class lookup
// needs an array; once this returns, the reader may use a.get() without a test of its own.
void requireClass(ArrayRef a, vxClassID classId, const char* reader) {
  if (!a.get()) raiseRuntimeError("badValue", std::string(reader) + ": no value");
  if (vxGetClassID(a.get()) != classId) {
    raiseRuntimeError("badValue", std::string(reader) + ": expected " +
                                      vxArrayClassIDName(classId) + ", got " +
                                      vxGetClassName(a.get()));
  }
}

}  // namespace

Array doubleScalar(double value) { return made(vxCreateDoubleScalar(value), "doubleScalar"); }

// A one-element row, so the class check is the one in numericRow.
Array numericScalar(vxClassID classId, double value) { return numericRow(classId, {value}); }

// Passing through double loses nothing here: a double holds every integer of up to 53 bits.
Array uint32Scalar(std::uint32_t value) { return numericScalar(vxUINT32_CLASS, value); }

Array uint64Scalar(std::uint64_t value) {
  // Built directly: a double cannot carry every 64-bit value.
  Array a = made(vxCreateNumericMatrix(1, 1, vxUINT64_CLASS, vxREAL), "uint64Scalar");
  *static_cast<std::uint64_t*>(vxGetData(a.get())) = value;
  return a;
}

Array logicalScalar(bool value) { return made(vxCreateLogicalScalar(value), "logicalScalar"); }

Array numericMatrix(vxClassID classId, Rows rows) {
  requireNumericClass(classId, "numericMatrix");
  const vxSize m = rows.size();
  // The first row sets the width. With no rows there is no first element to look at, so the result
  // is 0 by 0.
  const vxSize n = m == 0 ? 0 : rows.begin()->size();
  // All rows are checked before anything is created, and the fill below relies on it: a longer row
  // would write past the last column.
  for (const auto& row : rows) {
    if (row.size() != n) raiseRuntimeError("badShape", "numericMatrix: rows of unequal length");
  }
  Array a = made(vxCreateNumericMatrix(m, n, classId, vxREAL), "numericMatrix");
  vxIndex r = 0;
  for (const auto& row : rows) {
    vxIndex c = 0;
    // Storage runs down the columns, so element (r, c) sits at r + c * m. For {{1, 2, 3}, {4, 5,
    // 6}}, m is 2: the 4 goes to index 1, the 2 to index 2 and the 6 to 1 + 2 * 2 = 5.
    for (double d : row) detail::setNumericElement(a.get(), r + c++ * m, d);
    ++r;
  }
  return a;
}

Array doubleMatrix(Rows rows) { return numericMatrix(vxDOUBLE_CLASS, rows); }
Array uint32Matrix(Rows rows) { return numericMatrix(vxUINT32_CLASS, rows); }

// An empty vector gives a 1-by-0 array of the class, not a 0-by-0 one.
Array numericRow(vxClassID classId, const std::vector<double>& values) {
  requireNumericClass(classId, "numericRow");
  Array a = made(vxCreateNumericMatrix(1, values.size(), classId, vxREAL), "numericRow");
  for (vxIndex i = 0; i < values.size(); ++i) detail::setNumericElement(a.get(), i, values[i]);
  return a;
}

Array doubleRow(const std::vector<double>& values) { return numericRow(vxDOUBLE_CLASS, values); }

Array uint32Row(const std::vector<std::uint32_t>& values) {
  return numericRow(vxUINT32_CLASS, std::vector<double>(values.begin(), values.end()));
}

Array logicalRow(const std::vector<bool>& values) {
  Array a = made(vxCreateNumericMatrix(1, values.size(), vxLOGICAL_CLASS, vxREAL), "logicalRow");
  // Copied one by one because std::vector<bool> packs its bits and has no array of bools to copy
  // from. Without a data pointer nothing is written.
  if (vxLogical* data = vxGetLogicals(a.get())) {
    for (vxIndex i = 0; i < values.size(); ++i) data[i] = values[i];
  }
  return a;
}

Array emptyDouble(vxSize rows, vxSize cols) {
  return made(vxCreateDoubleMatrix(rows, cols, vxREAL), "emptyDouble");
}

// Cells and structs have creators of their own; the remaining classes share the numeric one. The
// struct array is made without fields. Each entry of dims is one dimension, so {2, 3} means 2 by
// 3.
Array zeros(vxClassID classId, std::vector<vxSize> dims) {
  switch (classId) {
    case vxCELL_CLASS:
      return made(vxCreateCellArray(dims.size(), dims.data()), "zeros");
    case vxSTRUCT_CLASS:
      return made(vxCreateStructArray(dims.size(), dims.data(), 0, nullptr), "zeros");
    default:
      return made(vxCreateNumericArray(dims.size(), dims.data(), classId, vxREAL), "zeros");
  }
}

Array string(const std::string& text) { return made(vxCreateString(text.c_str()), "string"); }

Array functionHandle(const std::string& functionName) {
  return made(vxCreateFunctionHandle(functionName.c_str()), "functionHandle");
}

Array cellRow(std::initializer_list<ArrayRef> values) { return cellOf(1, values.size(), values); }
Array cellColumn(std::initializer_list<ArrayRef> values) {
  return cellOf(values.size(), 1, values);
}

// Two passes over the fields: creation wants all the names at once, then each value is set by the
// position its name had in that list.
Array structScalar(std::initializer_list<Field> fields) {
  std::vector<const char*> names;
  for (const Field& f : fields) names.push_back(f.name);
  const vxSize dims[] = {1, 1};
  Array s = made(vxCreateStructArray(2, dims, static_cast<int>(names.size()), names.data()),
                 "structScalar");
  int number = 0;
  for (const Field& f : fields) {
    Array copy = copyOrEmpty(f.value);
    if (copy) vxSetFieldByNumber(s.get(), 0, number, copy.release());
    ++number;
  }
  return s;
}

// Builds a 1-by-N struct array from N lists, each giving its values in the order of fieldNames.
// With names {a, b} and elements {{1, 2}, {3, 4}}, the 4 lands at index 1, field number 1.
Array structRow(std::initializer_list<const char*> fieldNames,
                std::initializer_list<std::initializer_list<ArrayRef>> elements) {
  std::vector<const char*> names(fieldNames);
  const vxSize dims[] = {1, elements.size()};
  Array s =
      made(vxCreateStructArray(2, dims, static_cast<int>(names.size()), names.data()), "structRow");
  vxIndex index = 0;
  for (const auto& element : elements) {
    // Checked before the element's values are set, since a surplus value would get a field number
    // that does not exist. When this raises, the owner s frees the partly filled array.
    if (element.size() != names.size()) {
      raiseRuntimeError("badShape", "structRow: an element with " + std::to_string(element.size()) +
                                        " values for " + std::to_string(names.size()) + " fields");
    }
    int number = 0;
    for (ArrayRef v : element) {
      Array copy = copyOrEmpty(v);
      if (copy) vxSetFieldByNumber(s.get(), index, number, copy.release());
      ++number;
    }
    ++index;
  }
  return s;
}

DYNClass* valueClass(const std::string& fullName,
                     std::initializer_list<const char*> propertyNames) {
  return zdynDefineValueClass(fullName.c_str(),
                              std::vector<std::string>(propertyNames.begin(), propertyNames.end()));
}

// Collects bare pointers, with null for a missing value, and makes no copies of its own. The
// arrays behind the references must therefore live until the creating call returns.
Array valueObjectRow(DYNClass* cls,
                     std::initializer_list<std::initializer_list<ArrayRef>> elements) {
  std::vector<std::vector<const vxArray*>> values;
  for (const auto& element : elements) {
    std::vector<const vxArray*> properties;
    for (ArrayRef v : element) properties.push_back(v.get());
    values.push_back(std::move(properties));
  }
  return Array(zdynCreateValueObjectArray(cls, 1, values.size(), values));
}

Array valueObject(DYNClass* cls, std::initializer_list<ArrayRef> values) {
  // The extra braces make a list holding one element, so the result is a 1-by-1 array.
  return valueObjectRow(cls, {values});
}

// Gives the elements in storage order, whatever the shape. Numbers come through as doubles,
// logicals as 1 or 0, and char arrays as the byte values of their toString text; other classes
// raise badValue.
std::vector<double> toDoubles(ArrayRef a) {
  if (!a.get()) raiseRuntimeError("badValue", "toDoubles: no value");
  const vxArray* p = a.get();
  const vxSize n = vxGetNumberOfElements(p);
  std::vector<double> out;
  out.reserve(n);
  const vxClassID id = vxGetClassID(p);
  if (detail::isNumericClass(id)) {
    for (vxIndex i = 0; i < n; ++i) out.push_back(detail::numericElement(p, i));
  } else if (id == vxLOGICAL_CLASS) {
    const vxLogical* data = vxGetLogicals(p);
    for (vxIndex i = 0; i < n && data; ++i) out.push_back(data[i] ? 1.0 : 0.0);
  } else if (id == vxCHAR_CLASS) {
    // Reading as unsigned char keeps high bytes positive: 0xE9 gives 233, where a signed char
    // would give -23.
    for (unsigned char c : toString(a)) out.push_back(c);
  } else {
    raiseRuntimeError("badValue", std::string("toDoubles: a ") + vxGetClassName(p) +
                                      " array has no numeric elements");
  }
  return out;
}

double toDouble(ArrayRef a) {
  const std::vector<double> values = toDoubles(a);
  if (values.size() != 1) {
    raiseRuntimeError("badValue", "toDouble: expected a scalar, got " +
                                      std::to_string(values.size()) + " elements");
  }
  return values[0];
}

// Takes a scalar only. NaN counts as true, because it compares unequal to zero.
bool toBool(ArrayRef a) { return toDouble(a) != 0.0; }

std::string toString(ArrayRef a) {
  requireClass(a, vxCHAR_CLASS, "toString");
  // The buffer must go back through vxFree, and the unique_ptr sees to that even if building the
  // std::string throws. A null buffer reads as empty text.
  std::unique_ptr<char, void (*)(void*)> text(vxArrayToString(a.get()), vxFree);
  return text ? std::string(text.get()) : std::string();
}

std::vector<vxSize> dimensions(ArrayRef a) {
  if (!a.get()) raiseRuntimeError("badValue", "dimensions: no value");
  return a.get()->dims;
}

std::string className(ArrayRef a) {
  if (!a.get()) raiseRuntimeError("badValue", "className: no value");
  return vxGetClassName(a.get());
}

// Accepts a missing value, where the other readers here raise badValue.
std::string describe(ArrayRef a) { return a.get() ? vxDescribe(a.get()) : "(no array)"; }

// The index is zero-based and linear, and is checked before the cell is read. The caller gets a
// bare pointer, not an owner.
const vxArray* cellAt(ArrayRef cell, vxIndex index) {
  requireClass(cell, vxCELL_CLASS, "cellAt");
  if (index >= vxGetNumberOfElements(cell.get())) {
    raiseRuntimeError("badIndex", "cellAt: index " + std::to_string(index) + " past the end");
  }
  return vxGetCell(cell.get(), index);
}

const vxArray* fieldOf(ArrayRef s, const char* name, vxIndex index) {
  // Objects are let through beside structs, since their properties are read by the same field
  // calls. Anything else, a missing value included, goes to requireClass, which raises unless it
  // is a struct.
  if (!s.get() || vxGetClassID(s.get()) != vxOBJECT_CLASS)
    requireClass(s, vxSTRUCT_CLASS, "fieldOf");
  // The name is checked before the index, so an unknown field on an empty array raises badField,
  // not badIndex.
  if (vxGetFieldNumber(s.get(), name) < 0) {
    raiseRuntimeError("badField", std::string("fieldOf: no field ") + name);
  }
  if (index >= vxGetNumberOfElements(s.get())) {
    raiseRuntimeError("badIndex", "fieldOf: index " + std::to_string(index) + " past the end");
  }
  return vxGetField(s.get(), index, name);
}

}  // namespace zkhost
