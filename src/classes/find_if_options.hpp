// The inputs of Graph.findIf after the predicate: a part type ("vertex" or "edge", any case),
// a match count and search data (a cell), each at most once and in any order.
#pragma once

#include "vx/vx.hpp"
#include "zdyn/zdyn.hpp"

class gphGraphHandle;

struct FindIfOptions {
  bool searchVertices = true;
  bool searchEdges = true;
  unsigned count = 0;                   // 0: no limit
  const vxArray* searchData = nullptr;  // borrowed; null when none was given
};

// Reads inputs 1 to nrhs - 1 (input 0 is the predicate); errors report an input's index with
// the predicate as input 0. A count of 0 needs the graph's size for its error, so the handle
// is checked then (and only then).
FindIfOptions readFindIfOptions(const gphGraphHandle* handle, int nrhs, const DYNValue* prhs);
