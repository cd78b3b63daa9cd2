/*
 * Steps a row and column pair through a host array in either order, with one end position serving
 * both.
 */
#include "bridge/array_iterator.hpp"

namespace zkbridge {

ArrayWalk::ArrayWalk(const vxArray* a, bool rowFirst)
    : array_(a), rowFirst_(rowFirst), rows_(a->get_dimensions()[0]), columns_(vxGetN(a)) {}

ArrayWalk ArrayWalk::endOf(const vxArray* a) {
  ArrayWalk end(a, true);
  end.row_ = end.rows_;
  end.column_ = end.columns_ - 1;  // wraps for an array without columns; see position()
  return end;
}

void ArrayWalk::advance() noexcept {
  if (rowFirst_) {
    if (++row_ >= rows_) {
      ++column_;
      row_ = 0;
    }
  } else if (++column_ >= columns_) {
    if (++row_ < rows_) {
      column_ = 0;
    } else {
      // Row order stops where endOf stands: a 2-by-3 array steps from (1, 2) to (2, 2), index 2 +
      // 2 * 2 = 6, and column order's (0, 3) also gives 6.
      row_ = rows_;
      column_ = columns_ - 1;
    }
  }
}

void raiseBadIteratorType(const char* typeName, const vxArray* a) {
  raiseMessage(ZELKOR::graphs::InternalBadIteratorType(typeName, vxGetClassName(a)));
}

}  // namespace zkbridge

#define ZK_VX_ITERATOR_INSTANCE(T, ClassId, Size, TypeName, ClassName, Numeric) \
  template class vxArrayIterator<T>;
ZK_VX_ELEMENT_TYPES(ZK_VX_ITERATOR_INSTANCE)
#undef ZK_VX_ITERATOR_INSTANCE
