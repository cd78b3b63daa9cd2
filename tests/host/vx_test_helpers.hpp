// Small helpers shared by the array-library tests.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "cx/except.hpp"
#include "host_error_of.hpp"
#include "vx/vx_host.hpp"

namespace vxtest {

using Owned = matrix::unique_ptr;
using zktest::hostErrorOf;

inline Owned doubles(vxSize rows, vxSize cols, std::initializer_list<double> values) {
  Owned a(vxCreateDoubleMatrix(rows, cols, vxREAL));
  double* d = static_cast<double*>(vxGetData(a.get()));
  for (double v : values) *d++ = v;
  return a;
}

template <class T>
Owned scalarOf(vxClassID classId, T value) {
  Owned a(vxCreateNumericMatrix(1, 1, classId, vxREAL));
  std::memcpy(vxGetData(a.get()), &value, sizeof value);
  return a;
}

inline Owned index1(std::uint64_t oneBased) { return scalarOf(vxUINT64_CLASS, oneBased); }

template <class T>
std::vector<T> elementsOf(const vxArray* a) {
  const T* d = static_cast<const T*>(vxGetData(a));
  return std::vector<T>(d, d + vxGetNumberOfElements(a));
}

inline std::vector<vxSize> dimsOf(const vxArray* a) {
  return std::vector<vxSize>(a->get_dimensions(), a->get_dimensions() + vxGetNumberOfDimensions(a));
}

inline Owned structOf(std::vector<const char*> fields, vxSize rows = 1, vxSize cols = 1) {
  return Owned(vxCreateStructMatrix(rows, cols, static_cast<int>(fields.size()), fields.data()));
}

}  // namespace vxtest
