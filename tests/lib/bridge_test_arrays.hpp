// Small host arrays for the bridge tests, written as literals: matrixOf<T>({{1, 2}, {3, 4}})
// is the 2-by-2 array of T's class given row by row. Every array is answered in an owner.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "bridge/array_classes.hpp"
#include "bridge/array_holders.hpp"
#include "bridge/scalar_readers.hpp"
#include "vx/vx.hpp"

namespace zktest {

// Every element type of the table, as a gtest type list (for typed tests).
namespace detail {
template <class... T>
struct TypeList {};
template <class List>
struct ToGtestTypes;
template <class... T>
struct ToGtestTypes<TypeList<void, T...>> {
  using type = ::testing::Types<T...>;
};
}  // namespace detail
#define ZK_TEST_COMMA_TYPE(T, ...) , T
using AllElementTypes = typename detail::ToGtestTypes<
    detail::TypeList<void ZK_VX_ELEMENT_TYPES(ZK_TEST_COMMA_TYPE)>>::type;
#undef ZK_TEST_COMMA_TYPE

// Equal, or both NaN.
inline bool sameDouble(double x, double y) { return (std::isnan(x) && std::isnan(y)) || x == y; }

// A new array of the class with the given dimensions, elements zero.
inline OwnedArray arrayOfDims(vxClassID classId, std::vector<vxSize> dims) {
  return OwnedArray(vxCreateNumericArray(dims.size(), dims.data(), classId, vxREAL));
}
inline OwnedArray emptyOf(vxClassID classId, vxSize rows, vxSize columns) {
  return arrayOfDims(classId, {rows, columns});
}

template <class T>
void setElement(vxArray* a, vxIndex k, T v) {
  std::memcpy(static_cast<unsigned char*>(vxGetData(a)) + k * sizeof(T), &v, sizeof(T));
}
template <class T>
T elementOf(const vxArray* a, vxIndex k) {
  return vxElementAt<T>(a, k);
}
// Every element in column order.
template <class T>
std::vector<T> elementsOf(const vxArray* a) {
  std::vector<T> values;
  for (vxIndex k = 0; k < vxGetNumberOfElements(a); ++k) values.push_back(elementOf<T>(a, k));
  return values;
}

// Rows given in order; every row has the same length.
template <class T>
OwnedArray matrixOf(std::initializer_list<std::initializer_list<T>> rows) {
  const vxSize m = rows.size();
  const vxSize n = m ? rows.begin()->size() : 0;
  OwnedArray a = emptyOf(vxElementType<T>::classId, m, n);
  vxIndex i = 0;
  for (const auto& row : rows) {
    vxIndex j = 0;
    for (T v : row) setElement<T>(a.get(), i + j++ * m, v);
    ++i;
  }
  return a;
}
template <class T>
OwnedArray rowOf(std::initializer_list<T> values) {
  return matrixOf<T>({values});
}
template <class T>
OwnedArray columnOf(std::initializer_list<T> values) {
  OwnedArray a = emptyOf(vxElementType<T>::classId, values.size(), 1);
  vxIndex k = 0;
  for (T v : values) setElement<T>(a.get(), k++, v);
  return a;
}
template <class T>
OwnedArray scalarOf(T v) {
  return rowOf<T>({v});
}

// A char array of the dimensions holding the text in column order (padded with blanks).
inline OwnedArray charArray(std::vector<vxSize> dims, const std::string& text = "") {
  OwnedArray a = arrayOfDims(vxCHAR_CLASS, dims);
  const vxSize n = vxGetNumberOfElements(a.get());
  for (vxIndex k = 0; k < n; ++k) setElement<char>(a.get(), k, k < text.size() ? text[k] : ' ');
  return a;
}

}  // namespace zktest
