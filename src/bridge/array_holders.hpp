// Owning holders of host arrays. Every host array the library owns sits in one of these, so
// it is destroyed on every path, also when an error passes:
//  - OwnedArray: a unique owner whose deleter is the host's vxDestroy_deleter;
//  - SharedArray: a shared pointer whose deleter is vxDestroyArray (user data, fillers).
// Borrowed arrays are plain `const vxArray*` and are never destroyed here.
#pragma once

#include <boost/shared_ptr.hpp>

#include "vx/vx.hpp"

using OwnedArray = matrix::unique_ptr;
using SharedArray = boost::shared_ptr<vxArray>;

struct vxArrayDeleter {
  void operator()(vxArray* a) const noexcept { vxDestroyArray(a); }
};

// A shared owner of a new array (null stays an empty owner that destroys nothing).
inline SharedArray shareArray(vxArray* a) {
  return a ? SharedArray(a, vxArrayDeleter()) : SharedArray();
}

// Hands an owned array to the host: the slot's new owner takes it from here on.
inline vxArray* releaseToHost(OwnedArray& a) noexcept { return a.release(); }
