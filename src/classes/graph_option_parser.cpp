/*
 * Sorts the arguments into options and positionals in one pass of the constructor, and answers
 * every later lookup from that result. Both groups are kept as indices into args_, so the original
 * argument positions survive. Lookups by class or predicate rebuild their index list on each call
 * and pick the k-th entry through argumentOfNth.
 */
#include "classes/graph_option_parser.hpp"

#include <boost/algorithm/string/case_conv.hpp>
#include <boost/algorithm/string/predicate.hpp>

#include "bridge/scalar_readers.hpp"

GraphOptionParser::GraphOptionParser(const DYNValue* prhs, unsigned n,
                                     const char* const* optionNames, unsigned optionCount)
    : optionNames_(optionNames), optionCount_(optionCount) {
  args_.reserve(n);
  // Bare pointers are kept, so the input arrays must outlive the parser.
  for (unsigned i = 0; i < n; ++i) args_.push_back(prhs[i].array());
  unsigned i = 0;
  while (i < n) {
    const std::string text = charArrayToString(args_[i]);
    const char* const* found = nullptr;
    for (unsigned k = 0; k < optionCount_ && found == nullptr; ++k) {
      if (boost::algorithm::iequals(text, optionNames_[k])) found = &optionNames_[k];
    }
    if (found != nullptr) {
      // The key comes from the table's spelling, not the argument's: with "Foo" in the table,
      // "FOO" at index 2 stores "foo" -> 3 and the scan resumes at 4.
      options_[boost::algorithm::to_lower_copy(std::string(*found))] = i + 1;
      i += 2;
    } else {
      positional_.push_back(i);
      i += 1;
    }
  }
}

const vxArray* GraphOptionParser::optionValue(const std::string& name) const {
  const auto entry = options_.find(name);
  // An option in last place has stored index n, which equals args_.size(), so the size test keeps
  // the read below in bounds.
  if (entry == options_.end() || entry->second >= args_.size()) return nullptr;
  return args_[entry->second];
}

const vxArray* GraphOptionParser::positionalArgument(unsigned k) const {
  return k < positional_.size() ? args_[positional_[k]] : nullptr;
}

std::vector<unsigned> GraphOptionParser::positionalIndicesOfClass(vxClassID classId) const {
  std::vector<unsigned> indices;
  for (unsigned i : positional_) {
    if (vxGetClassID(args_[i]) == classId) indices.push_back(i);
  }
  return indices;
}

const vxArray* GraphOptionParser::nthArgumentOfClass(unsigned k, vxClassID classId) const {
  return argumentOfNth(positionalIndicesOfClass(classId), k);
}

std::vector<unsigned> GraphOptionParser::positionalIndicesMatching(Predicate predicate) const {
  std::vector<unsigned> indices;
  for (unsigned i : positional_) {
    if (predicate(args_[i])) indices.push_back(i);
  }
  return indices;
}

const vxArray* GraphOptionParser::nthArgumentMatching(unsigned k, Predicate predicate) const {
  return argumentOfNth(positionalIndicesMatching(predicate), k);
}

const vxArray* GraphOptionParser::argumentOfNth(const std::vector<unsigned>& indices,
                                                unsigned k) const {
  return k < indices.size() ? args_[indices[k]] : nullptr;
}
