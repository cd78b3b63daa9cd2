#include "bridge/array_builders.hpp"

#include "bridge/array_iterator.hpp"
#include "cx/except.hpp"

namespace {

OwnedArray newMatrix(vxSize rows, vxSize columns, vxClassID classId) {
  OwnedArray a(vxCreateNumericMatrix(rows, columns, classId, vxREAL));
  if (!a) throw cx::except::bad_alloc();
  return a;
}

}  // namespace

OwnedArray toUint32Matrix(const std::list<std::uint32_t>& ids) {
  OwnedArray a = newMatrix(ids.size(), 1, vxUINT32_CLASS);
  std::copy(ids.begin(), ids.end(), vxArrayIterator<std::uint32_t>::begin(a.get(), true));
  return a;
}

OwnedArray toUint32Matrix(const std::vector<std::pair<std::uint32_t, std::uint32_t>>& pairs) {
  OwnedArray a = newMatrix(pairs.size(), 2, vxUINT32_CLASS);
  // Column order: the firsts fill column 0, the seconds column 1.
  auto* firsts = static_cast<std::uint32_t*>(vxGetData(a.get()));
  std::uint32_t* seconds = firsts + pairs.size();
  for (const auto& pair : pairs) {
    *firsts++ = pair.first;
    *seconds++ = pair.second;
  }
  return a;
}

OwnedArray toLogicalMatrix(const std::list<bool>& answers) {
  OwnedArray a = newMatrix(answers.size(), 1, vxLOGICAL_CLASS);
  std::copy(answers.begin(), answers.end(), vxArrayIterator<bool>::begin(a.get(), true));
  return a;
}

namespace zkbridge {

OwnedArray makeCharRow(const std::string& text) {
  OwnedArray a(vxCreateString(text.c_str()));
  if (!a) throw cx::except::bad_alloc();
  return a;
}

}  // namespace zkbridge
