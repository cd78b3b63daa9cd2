// Builders and readers of host values for tests and examples.
//
// Builders answer new owned arrays. Containers (cells, structs) store deep copies of the values
// they are given, so temporaries can be written in place:
//   structScalar({{"name", string("a")}, {"weight", doubleScalar(2)}})
// Readers take borrowed arrays and raise a host error ("ZELKOR:runtime:...") when the value
// does not have the asked shape or class.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "zdyn/zdyn.hpp"
#include "zkhost/array.hpp"

namespace zkhost {

// Rows of a matrix, given row by row: {{0, 1}, {1, 2}} is the 2-by-2 matrix [0 1; 1 2].
using Rows = std::initializer_list<std::initializer_list<double>>;

// --- Numbers and logicals ----------------------------------------------------------------------
Array doubleScalar(double value);
// A 1-by-1 array of any numeric class; the value is converted as a host does (rounded and
// saturated for the integer classes).
Array numericScalar(vxClassID classId, double value);
Array uint32Scalar(std::uint32_t value);
Array uint64Scalar(std::uint64_t value);
Array logicalScalar(bool value);
// A numeric matrix of any class from its rows; every row must have the same length. No rows
// give a 0-by-0 array.
Array numericMatrix(vxClassID classId, Rows rows);
Array doubleMatrix(Rows rows);
Array uint32Matrix(Rows rows);
// A 1-by-N row of any numeric class.
Array numericRow(vxClassID classId, const std::vector<double>& values);
Array doubleRow(const std::vector<double>& values);
Array uint32Row(const std::vector<std::uint32_t>& values);
Array logicalRow(const std::vector<bool>& values);
// An empty rows-by-cols double array (0-by-0 by default).
Array emptyDouble(vxSize rows = 0, vxSize cols = 0);
// An array of any class with the given dimensions, elements zero (numeric, logical, char) or
// empty (cell, struct without fields).
Array zeros(vxClassID classId, std::vector<vxSize> dims);

// --- Texts and function handles ------------------------------------------------------------------
// A 1-by-N char row (named after what it makes, a host string).
Array string(const std::string& text);
Array functionHandle(const std::string& functionName);

// --- Cells and structs ---------------------------------------------------------------------------
// Cells hold deep copies of the given values; a null value leaves the cell empty.
Array cellRow(std::initializer_list<ArrayRef> values);
Array cellColumn(std::initializer_list<ArrayRef> values);

struct Field {
  const char* name;
  ArrayRef value;  // null leaves the field unset
};
// A 1-by-1 struct with these fields (deep copies of the values), in this order.
Array structScalar(std::initializer_list<Field> fields);
// A 1-by-N struct row: one list of values per element, in the order of the field names.
Array structRow(std::initializer_list<const char*> fieldNames,
                std::initializer_list<std::initializer_list<ArrayRef>> elements);

// --- Objects of script-defined value classes
// ------------------------------------------------------- Values with named properties that the
// library reads as it reads structs (zdynDefineValueClass):
//   DYNClass* cb = valueClass("zelkor.test.values.Callback", {"event", "state", "callback"});
//   Array callbacks = valueObjectRow(cb, {{string("DiscoverVertex"), nullptr, handle}});
// Defines the class, or answers it when it exists with the same properties.
DYNClass* valueClass(const std::string& fullName, std::initializer_list<const char*> propertyNames);
// A 1-by-N row of objects, one list of property values per element in the class's property
// order (deep copies; null leaves a property unset); valueObject makes a 1-by-1 one.
Array valueObjectRow(DYNClass* cls,
                     std::initializer_list<std::initializer_list<ArrayRef>> elements);
Array valueObject(DYNClass* cls, std::initializer_list<ArrayRef> values);

// --- Readers -------------------------------------------------------------------------------------
// The elements of a numeric, logical or char array in column-major order, as doubles.
std::vector<double> toDoubles(ArrayRef a);
// The same, converted to T (for integer T the values must be integral and in T's range).
template <class T>
std::vector<T> toVector(ArrayRef a) {
  std::vector<T> out;
  for (double d : toDoubles(a)) out.push_back(static_cast<T>(d));
  return out;
}
// The only element of a numeric or logical scalar.
double toDouble(ArrayRef a);
// A logical or numeric scalar as a bool.
bool toBool(ArrayRef a);
// The text of a char array (column-major order).
std::string toString(ArrayRef a);
// Dimensions, class name and the host's rendering of a value.
std::vector<vxSize> dimensions(ArrayRef a);
std::string className(ArrayRef a);
std::string describe(ArrayRef a);
// Borrowed members: cell `index` (0-based linear) and field `name` of element `index` (of a
// struct, or the property of a value object).
const vxArray* cellAt(ArrayRef cell, vxIndex index);
const vxArray* fieldOf(ArrayRef s, const char* name, vxIndex index = 0);

}  // namespace zkhost
