/*
 * Collects what one event yields across visits. countEvent advances the counter, and the two
 * record functions then write at the position it holds, so the event has to be counted before its
 * value is recorded.
 */
#include "traversal/visitor_record.hpp"

#include <cstring>
#include <utility>

#include "bridge/array_copies.hpp"
#include "cx/except.hpp"

namespace {

OwnedArray newCounter() {
  OwnedArray counter(vxCreateNumericMatrix(1, 1, vxINT64_CLASS, vxREAL));
  if (!counter) throw cx::except::bad_alloc();
  return counter;  // elements start at 0
}

OwnedArray newDoubleScalar(double value) {
  OwnedArray a(vxCreateDoubleScalar(value));
  if (!a) throw cx::except::bad_alloc();
  return a;
}

}  // namespace

zelkor_visitor::zelkor_visitor() : counter(newCounter()) {}

zelkor_visitor::zelkor_visitor(const vxArray* callbackFunction, const vxArray* initialState,
                               std::string name)
    : callback(deepCopyArray(callbackFunction)),
      state(deepCopyArray(initialState)),
      eventName(std::move(name)),
      counter(newCounter()) {}

bool zelkor_visitor::hasCallback() const { return callback && !vxIsEmpty(callback.get()); }

std::int64_t zelkor_visitor::count() const {
  std::int64_t n;
  std::memcpy(&n, vxGetData(counter.get()), sizeof n);
  return n;
}

std::int64_t zelkor_visitor::countEvent() {
  const std::int64_t n = count() + 1;
  std::memcpy(vxGetData(counter.get()), &n, sizeof n);
  return n;
}

void zelkor_visitor::assignAtCounter(const vxArray* value) {
  // The counter is itself a host array and serves directly as the one-based subscript: at count 3
  // the value goes to results(3).
  vxArray* const subscript[] = {counter.get()};
  vxSubscriptedAssignment(results.get(), 1, subscript, value);
}

void zelkor_visitor::recordValue(double value) {
  if (!results) results = newDoubleScalar(0.0);
  if (!scratchValue_) scratchValue_ = newDoubleScalar(0.0);
  std::memcpy(vxGetData(scratchValue_.get()), &value, sizeof value);
  assignAtCounter(scratchValue_.get());
}

void zelkor_visitor::recordAnswer(OwnedArray answer) {
  if (!answer) return;
  // The first answer becomes the whole results whatever the count is. If it comes at count 3, it
  // is not placed at position 3, while an answer at count 4 goes to position 4.
  if (!results) {
    results = std::move(answer);
  } else {
    assignAtCounter(answer.get());
  }
}
