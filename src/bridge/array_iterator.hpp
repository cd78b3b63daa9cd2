// Iteration over the elements of a host array, viewed as rows-by-columns (rows = first
// dimension, columns = the product of the others), in column order (the host's linear order)
// or in row order.
//
//  - vxArrayIterator<T> walks an array of exactly T's class and hands out references to the
//    stored elements; every comparison and dereference checks the class, so a walk over an
//    array of another class fails at once, even when the array is empty.
//  - vxArrayScalarIterator<R> records the array's class and converts each element it reads to
//    R (scalarValueAt); it reads the classes double, int32, uint32 and uint64.
//
// Both are plain values for the standard algorithms (copy, find_if, transform, ...). A walk
// stops exactly after the last element in either order because positions are compared by
// their linear index row + column * rows: the end position (rows, columns - 1), the column-order
// step past the last element (0, columns) and, for an empty array, the start all meet there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "bridge/array_classes.hpp"
#include "bridge/raise_message.hpp"
#include "bridge/scalar_readers.hpp"
#include "vx/vx.hpp"

namespace zkbridge {

// A position of a walk and its stepping rule, shared by both iterators.
class ArrayWalk {
 public:
  ArrayWalk() = default;
  // The first position, (0, 0).
  ArrayWalk(const vxArray* a, bool rowFirst);
  // The end position (rows, columns - 1), with the row advancing first.
  static ArrayWalk endOf(const vxArray* a);

  const vxArray* array() const noexcept { return array_; }
  vxIndex row() const noexcept { return row_; }
  vxIndex column() const noexcept { return column_; }
  // Set: the row index advances first (column order); clear: the column index does (row order).
  bool rowFirst() const noexcept { return rowFirst_; }
  vxSize rows() const noexcept { return rows_; }
  vxSize columns() const noexcept { return columns_; }
  vxSize elementCount() const noexcept { return rows_ * columns_; }

  // row + column * rows in unsigned (modular) arithmetic, as the host's single subscript; the
  // end position's column - 1 wraps for an array without columns and still lands on 0.
  vxIndex position() const noexcept { return row_ + column_ * rows_; }

  void advance() noexcept;

 private:
  const vxArray* array_ = nullptr;
  vxIndex row_ = 0;
  vxIndex column_ = 0;
  bool rowFirst_ = true;
  vxSize rows_ = 0;
  vxSize columns_ = 0;
};

[[noreturn]] void raiseBadIteratorType(const char* typeName, const vxArray* a);

}  // namespace zkbridge

template <class T>
class vxArrayIterator : private zkbridge::ArrayWalk {
 public:
  using iterator_category = std::forward_iterator_tag;
  using value_type = T;
  using difference_type = std::ptrdiff_t;
  using pointer = T*;
  using reference = T&;

  vxArrayIterator() = default;
  explicit vxArrayIterator(const vxArray* a, bool rowFirst = true) : ArrayWalk(a, rowFirst) {}
  static vxArrayIterator begin(const vxArray* a, bool rowFirst = true) {
    return vxArrayIterator(a, rowFirst);
  }
  static vxArrayIterator end(const vxArray* a) { return vxArrayIterator(ArrayWalk::endOf(a)); }

  using ArrayWalk::array;
  using ArrayWalk::column;
  using ArrayWalk::columns;
  using ArrayWalk::row;
  using ArrayWalk::rowFirst;
  using ArrayWalk::rows;

  // The class check, then the linear index of the position.
  vxIndex linearIndex() const {
    if (vxGetClassID(array()) != vxElementType<T>::classId) {
      zkbridge::raiseBadIteratorType(vxElementType<T>::typeName, array());
    }
    return position();
  }

  // The stored element at the position (never at the end position: like any iterator, end is
  // not dereferenced).
  T& operator*() const {
    const vxIndex k = linearIndex();
    return static_cast<T*>(vxGetData(array()))[k];
  }
  T* operator->() const { return &**this; }

  vxArrayIterator& operator++() noexcept {
    advance();
    return *this;
  }
  vxArrayIterator operator++(int) noexcept {
    vxArrayIterator before = *this;
    advance();
    return before;
  }

  friend bool operator==(const vxArrayIterator& x, const vxArrayIterator& y) {
    return x.array() == y.array() && x.linearIndex() == y.linearIndex();
  }
  friend bool operator!=(const vxArrayIterator& x, const vxArrayIterator& y) { return !(x == y); }

 private:
  explicit vxArrayIterator(const ArrayWalk& walk) : ArrayWalk(walk) {}
};

// One instance per row of the element-type table.
#define ZK_VX_ITERATOR_EXTERN(T, ClassId, Size, TypeName, ClassName, Numeric) \
  extern template class vxArrayIterator<T>;
ZK_VX_ELEMENT_TYPES(ZK_VX_ITERATOR_EXTERN)
#undef ZK_VX_ITERATOR_EXTERN

// Reads elements converted to R: int32, uint32, double or uint64.
template <class R = std::uint32_t>
class vxArrayScalarIterator : private zkbridge::ArrayWalk {
 public:
  // A multi-pass iterator whose reference is the converted value itself.
  using iterator_category = std::forward_iterator_tag;
  using value_type = R;
  using difference_type = std::ptrdiff_t;
  using pointer = void;
  using reference = R;

  vxArrayScalarIterator() = default;
  explicit vxArrayScalarIterator(const vxArray* a, bool rowFirst = true)
      : ArrayWalk(a, rowFirst), classId_(vxGetClassID(a)) {}
  static vxArrayScalarIterator begin(const vxArray* a, bool rowFirst = true) {
    return vxArrayScalarIterator(a, rowFirst);
  }
  static vxArrayScalarIterator end(const vxArray* a) {
    return vxArrayScalarIterator(ArrayWalk::endOf(a), vxGetClassID(a));
  }

  using ArrayWalk::array;
  using ArrayWalk::column;
  using ArrayWalk::columns;
  using ArrayWalk::elementCount;
  using ArrayWalk::row;
  using ArrayWalk::rowFirst;
  using ArrayWalk::rows;

  // The class recorded when the iterator was made.
  vxClassID classId() const noexcept { return classId_; }
  // No class check: any class may be walked until an element is read.
  vxIndex linearIndex() const noexcept { return position(); }

  R operator*() const;

  vxArrayScalarIterator& operator++() noexcept {
    advance();
    return *this;
  }
  vxArrayScalarIterator operator++(int) noexcept {
    vxArrayScalarIterator before = *this;
    advance();
    return before;
  }

  friend bool operator==(const vxArrayScalarIterator& x, const vxArrayScalarIterator& y) {
    return x.array() == y.array() && x.linearIndex() == y.linearIndex();
  }
  friend bool operator!=(const vxArrayScalarIterator& x, const vxArrayScalarIterator& y) {
    return !(x == y);
  }

 private:
  vxArrayScalarIterator(const ArrayWalk& walk, vxClassID classId)
      : ArrayWalk(walk), classId_(classId) {}
  vxClassID classId_ = vxUNKNOWN_CLASS;
};

// Element k of the iterator's array converted to R by the recorded class:
//  - double: int32 saturates (values whose truncation lies outside int32, and NaN, give
//    -2147483648); uint32 and uint64 take the truncated value's low bits (NaN and infinities
//    give 0); double is unchanged;
//  - int32: two's complement bits for uint32, sign-extended for uint64, exact as double;
//  - uint32 and uint64: read as unsigned 64 bits, then its low 32 bits for int32 and uint32, the
//    nearest double for double;
//  - any other class: InternalBadScalarIteratorType(class name).
// k at or past the element count raises NumericMustBeScalar(element count).
template <class R, class Read>
R scalarValueAt(const vxArrayScalarIterator<Read>& it, vxIndex k) {
  using namespace ZELKOR::graphs;
  const vxArray* a = it.array();
  const vxClassID classId = it.classId();
  if (classId != vxDOUBLE_CLASS && classId != vxINT32_CLASS && classId != vxUINT32_CLASS &&
      classId != vxUINT64_CLASS) {
    zkbridge::raiseMessage(InternalBadScalarIteratorType(vxGetClassName(a)));
  }
  if (k >= it.elementCount()) zkbridge::raiseMessage(NumericMustBeScalar(it.elementCount()));
  switch (classId) {
    case vxDOUBLE_CLASS: {
      const double v = vxElementAt<double>(a, k);
      if constexpr (std::is_same_v<R, std::int32_t>) {
        return vxconvert::saturatingInt32(v);
      } else {
        return vxconvert::convertElement<R>(v);
      }
    }
    case vxINT32_CLASS:
      return vxconvert::convertElement<R>(vxElementAt<std::int32_t>(a, k));
    case vxUINT32_CLASS:
      return vxconvert::convertElement<R>(
          static_cast<std::uint64_t>(vxElementAt<std::uint32_t>(a, k)));
    default:
      return vxconvert::convertElement<R>(vxElementAt<std::uint64_t>(a, k));
  }
}

template <class R>
R vxArrayScalarIterator<R>::operator*() const {
  return scalarValueAt<R>(*this, linearIndex());
}
