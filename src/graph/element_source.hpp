// The broadcasting rule (valueAndDataAt) for the values and data given with n new vertices or
// edges: element k goes to the k-th new vertex or edge, and an array of exactly one element
// gives that element to every one of them. One source serves a whole bulk addition, so the
// subscript array of the data elements is made once.
#pragma once

#include <cstddef>
#include <utility>

#include "bridge/array_copies.hpp"
#include "bridge/array_holders.hpp"
#include "vx/vx.hpp"

class ElementSource {
 public:
  // Either array may be null.
  ElementSource(const vxArray* values, const vxArray* data);

  bool hasValues() const noexcept { return values_ != nullptr; }
  bool hasData() const noexcept { return data_ != nullptr; }

  // PropertyCountWrong(data count, n), then ValueCountWrong(value count, n), for an array whose
  // element count is neither 1 nor n.
  void checkCounts(std::size_t n) const;

  // Value k as a double (NotANumericType for a class that is not numeric); 0.0 without values.
  double valueAt(std::size_t k) const;
  // Datum k, borrowed until the next call: the whole data array when it has one element, else
  // its element k as a 1-by-1 array of its class; null without data.
  const vxArray* dataAt(std::size_t k);
  // Datum k in the host's internal form, as a graph stores it; empty without data.
  SharedArray internalDataAt(std::size_t k);
  // Stores datum k and value k in a new vertex or edge record, each only when given. Both are
  // read before either is stored, so a value that cannot be read leaves the record as it was.
  template <class Record>
  void storeAt(std::size_t k, Record& record) {
    SharedArray datum = internalDataAt(k);
    const double value = valueAt(k);
    if (datum) record.data = std::move(datum);
    if (hasValues()) record.value = value;
  }

 private:
  const vxArray* values_;
  const vxArray* data_;
  std::size_t valueCount_;
  std::size_t dataCount_;
  HostArrayVector index_;  // the 1-based subscript of dataAt, made on first use
  OwnedArray element_;     // the element dataAt answered last
};
