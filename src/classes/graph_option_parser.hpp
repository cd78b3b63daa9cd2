// GraphOptionParser: the arguments of one Graph construction, split into named options and
// positional arguments.
//
// Scanning from the first argument, a char argument whose text equals an option name (without
// regard to case) is that option, and the argument after it is its value; that value is not
// scanned. Every other argument is positional. A later mention of an option replaces an
// earlier one; an option given as the last argument has no value.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "vx/vx.hpp"
#include "zdyn/zdyn.hpp"

class GraphOptionParser {
 public:
  using Predicate = bool (*)(const vxArray*);

  // Scans the n arguments of the input slots against the option-name table (not copied: it
  // must outlive the parser). A char argument that is not a row or column raises
  // StringMustBeVector(number of dimensions, rows, columns).
  GraphOptionParser(const DYNValue* prhs, unsigned n, const char* const* optionNames,
                    unsigned optionCount);

  // The value argument of the option of that lower-case name; null when the option was not
  // given or had no value.
  const vxArray* optionValue(const std::string& name) const;
  bool hasOptions() const noexcept { return !options_.empty(); }

  unsigned positionalCount() const noexcept { return static_cast<unsigned>(positional_.size()); }
  // The k-th positional argument (from 0), or null.
  const vxArray* positionalArgument(unsigned k) const;
  // The argument indices of the positional arguments of that class, or that satisfy the
  // predicate, in order; and the k-th of them as an argument (or null).
  std::vector<unsigned> positionalIndicesOfClass(vxClassID classId) const;
  const vxArray* nthArgumentOfClass(unsigned k, vxClassID classId) const;
  std::vector<unsigned> positionalIndicesMatching(Predicate predicate) const;
  const vxArray* nthArgumentMatching(unsigned k, Predicate predicate) const;

 private:
  const vxArray* argumentOfNth(const std::vector<unsigned>& indices, unsigned k) const;

  std::vector<const vxArray*> args_;
  std::map<std::string, unsigned> options_;  // lower-case name -> index of the value argument
  std::vector<unsigned> positional_;
  const char* const* optionNames_;
  unsigned optionCount_;
};
