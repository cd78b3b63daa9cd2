// Reading struct arrays by field name: a cursor over the elements, field lookup with the
// component's errors, field names, and the check that required fields are present.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "vx/vx.hpp"

// An element of a struct array; the end cursor's index is the element count (0 for no array).
class StructElementCursor {
 public:
  StructElementCursor(const vxArray* structArray, vxIndex index) noexcept
      : array_(structArray), index_(index) {}
  static StructElementCursor begin(const vxArray* structArray) noexcept {
    return StructElementCursor(structArray, 0);
  }
  static StructElementCursor end(const vxArray* structArray);

  const vxArray* array() const noexcept { return array_; }
  vxIndex index() const noexcept { return index_; }

  StructElementCursor& operator++() noexcept {
    ++index_;
    return *this;
  }
  friend bool operator==(const StructElementCursor& x, const StructElementCursor& y) noexcept {
    return x.array_ == y.array_ && x.index_ == y.index_;
  }
  friend bool operator!=(const StructElementCursor& x, const StructElementCursor& y) noexcept {
    return !(x == y);
  }

 private:
  const vxArray* array_;
  vxIndex index_;
};

// The array stored in the named field of the cursor's element: the struct's own array (not a
// copy), null when that element's field was never set. A name the struct lacks raises
// NoSuchStructField(name). A cursor past the last element (or over no array) answers null, as
// an element that does not exist has no field values.
const vxArray* getStructField(const StructElementCursor& at, const std::string& name);
const vxArray* getStructField(const StructElementCursor& at, const char* name);

// The field names in field order, of a struct or object array; any other class raises
// InternalNoFields(class name), no array InternalNullPtr("structFieldNames", "a").
std::vector<std::string> structFieldNames(const vxArray* a);

// Tests that a struct has a field: true, or InitDataMissingField(context, name).
class RequiredFieldCheck {
 public:
  RequiredFieldCheck(const vxArray* structArray, std::string context)
      : array_(structArray), context_(std::move(context)) {}
  bool operator()(const char* name) const;
  bool operator()(const std::string& name) const { return (*this)(name.c_str()); }

 private:
  const vxArray* array_;
  std::string context_;
};

// Applies the check to each name in order: the first missing name is the one reported.
template <class InputIt>
void checkRequiredFields(InputIt first, InputIt last, const RequiredFieldCheck& check) {
  for (; first != last; ++first) check(*first);
}
template <class Range>
void checkRequiredFields(const Range& names, const RequiredFieldCheck& check) {
  for (const auto& name : names) check(name);
}
