// zelkor_visitor: what a DFSVisitor keeps for one event. The record holds its own copies of the
// callback and the initial state, the results collected so far, the kept state, the event's
// name and a counter of how often the event fired. Counters, results and states are never
// reset: a later visit goes on where the earlier one stopped.
#pragma once

#include <cstdint>
#include <string>

#include "bridge/array_holders.hpp"

struct zelkor_visitor {
  // No callback, no state, an empty name, counter 0: values are recorded.
  zelkor_visitor();
  // Deep copies of callback and state (either may be null: none).
  zelkor_visitor(const vxArray* callback, const vxArray* state, std::string eventName);

  zelkor_visitor(const zelkor_visitor&) = delete;
  zelkor_visitor& operator=(const zelkor_visitor&) = delete;

  // An empty callback array counts as none; an empty state counts as a state.
  bool hasCallback() const;
  bool hasState() const noexcept { return static_cast<bool>(state); }

  // Adds 1 to the counter and answers the new count.
  std::int64_t countEvent();
  std::int64_t count() const;

  // results(counter) = value, results made as a 1-by-1 double first when there are none. The
  // host's subscripted assignment grows the results as needed.
  void recordValue(double value);
  // What a callback answered: becomes the results when there are none, else is assigned at the
  // counter's position. An absent answer leaves the results as they were.
  void recordAnswer(OwnedArray answer);
  // The callback's new state replaces the kept one.
  void replaceState(OwnedArray newState) noexcept { state = std::move(newState); }

  OwnedArray callback;  // absent: no callback
  OwnedArray results;   // absent until the event first records something
  OwnedArray state;     // absent: the record keeps no state
  std::string eventName;
  OwnedArray counter;  // 1-by-1 int64

 private:
  void assignAtCounter(const vxArray* value);
  OwnedArray scratchValue_;  // the 1-by-1 double that recordValue assigns from, made once
};
