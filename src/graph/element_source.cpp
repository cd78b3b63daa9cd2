/*
 * Picks the value and datum for position k out of two optional arrays, repeating a lone element
 * for every k; the accessors do not compare k with the counts themselves, so checkCounts comes
 * first.
 */
#include "graph/element_source.hpp"

#include "bridge/scalar_readers.hpp"
#include "errors/graph_errors.hpp"
#include "zdyn/zdyn.hpp"

ElementSource::ElementSource(const vxArray* values, const vxArray* data)
    : values_(values),
      data_(data),
      valueCount_(values ? vxGetNumberOfElements(values) : 0),
      dataCount_(data ? vxGetNumberOfElements(data) : 0) {}

void ElementSource::checkCounts(std::size_t n) const {
  // With n = 3, counts 1 and 3 pass while 0 and 2 raise; an empty array passes only for n = 0.
  if (data_ && dataCount_ != 1 && dataCount_ != n) {
    ZELKOR::graphs::raisePropertyCountWrong(ZELKOR::graphs::PropertyCountWrong(dataCount_, n));
  }
  if (values_ && valueCount_ != 1 && valueCount_ != n) {
    ZELKOR::graphs::raiseValueCountWrong(ZELKOR::graphs::ValueCountWrong(valueCount_, n));
  }
}

double ElementSource::valueAt(std::size_t k) const {
  if (values_ == nullptr) return 0.0;
  return numericElementAs<double>(values_, valueCount_ == 1 ? 0 : k);
}

const vxArray* ElementSource::dataAt(std::size_t k) {
  if (data_ == nullptr) return nullptr;
  // A one-element array is its own datum; converting it copies it anyway, so no copy here.
  if (dataCount_ == 1) return data_;
  if (index_.size() == 0) index_ = HostArrayVector(1);
  // Host subscripts start at 1, so k = 0 selects element 1.
  index_.setIndex(0, static_cast<std::uint64_t>(k) + 1);
  element_.reset(vxSubscriptedReference(data_, 1, index_.data()));
  return element_.get();
}

SharedArray ElementSource::internalDataAt(std::size_t k) {
  const vxArray* datum = dataAt(k);
  if (datum == nullptr) return SharedArray();
  // The converted copy stays valid after the next dataAt call replaces element_.
  return shareArray(zdynConvertArrayToInternal(datum, true));
}
