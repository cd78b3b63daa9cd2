// Argument lists of owned host arrays, written in place. Arrays are move-only, so a braced list
// cannot hold them; argList(string("a"), doubleScalar(1)) can, and argsOf lends the list to a
// call as borrowed references.
#pragma once

#include <utility>
#include <vector>

#include "zkhost/array.hpp"
#include "zkhost/session.hpp"

namespace zktest {

template <class... A>
std::vector<zkhost::Array> argList(A&&... values) {
  std::vector<zkhost::Array> list;
  list.reserve(sizeof...(values));
  (list.push_back(std::forward<A>(values)), ...);
  return list;
}

// The borrowed view of an argument list that the session takes.
inline zkhost::Args argsOf(const std::vector<zkhost::Array>& list) {
  return zkhost::Args(list.begin(), list.end());
}

}  // namespace zktest
