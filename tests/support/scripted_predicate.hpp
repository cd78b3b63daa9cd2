// A script's search predicate played by a test: a host function registered under its own name,
// which records every part it is offered and answers what the test's rule says.
//
//   zktest::ScriptedPredicate even([](const zktest::OfferedPart& p) {
//     return zktest::truth(p.id[0] % 2 == 0);
//   });
//   graph.findIf(&hits, nullptr, even.handle(), nullptr, 0);
//   EXPECT_EQ(even.offers.size(), graph.vertexCount());
//
// The search reaches it as the host does: through "zelkor.reqtrace.internal.predicateSatisfied",
// which calls it with (id, value, data[, searchData]).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "interp/interp_host.hpp"
#include "vx/vx_host.hpp"
#include "zkhost/array.hpp"
#include "zkhost/values.hpp"

namespace zktest {

// What one call offered, read while the call ran.
struct OfferedPart {
  std::vector<std::uint64_t> id;  // the uint64 ID row: one ID for a vertex, two for an edge
  std::string idClass;            // class name of the ID array
  std::vector<vxSize> idDims;
  double value = 0.0;
  std::string valueClass;
  std::string data;       // vxDescribe of the data input
  std::string dataClass;  // its class name
  std::vector<vxSize> dataDims;
  int inputCount = 0;                   // inputs the predicate got (3 without search data, 4 with)
  const vxArray* searchData = nullptr;  // the search-data input as received (for identity)

  bool isEdge() const { return id.size() == 2; }
};

// A new logical scalar answer.
inline vxArray* truth(bool answer) { return vxCreateLogicalScalar(answer); }

class ScriptedPredicate {
 public:
  // The answer to a part: a new host array (the caller of the predicate owns it) or null for
  // no answer at all. The rule may also raise, or call back into the library.
  using Rule = std::function<vxArray*(const OfferedPart&)>;

  explicit ScriptedPredicate(Rule rule, std::string name = nextName())
      : name_(std::move(name)), handle_(zkhost::functionHandle(name_)), rule_(std::move(rule)) {
    registration_ = interp::registerFunction(
        name_, [this](int, vxArray** plhs, int nrhs, vxArray* const* prhs) {
          OfferedPart part = read(nrhs, prhs);
          offers.push_back(part);
          plhs[0] = rule_(offers.back());
        });
  }

  // The function handle a script passes as the predicate.
  const vxArray* handle() const noexcept { return handle_.get(); }
  const std::string& name() const noexcept { return name_; }

  std::vector<OfferedPart> offers;

  // The IDs offered, in order: {id} for a vertex, {source, target} for an edge.
  std::vector<std::vector<std::uint64_t>> offeredIds() const {
    std::vector<std::vector<std::uint64_t>> ids;
    for (const OfferedPart& p : offers) ids.push_back(p.id);
    return ids;
  }

 private:
  static std::string nextName() {
    static int serial = 0;
    return "zktest.predicate" + std::to_string(++serial);
  }

  static OfferedPart read(int nrhs, vxArray* const* prhs) {
    OfferedPart part;
    part.inputCount = nrhs;
    if (nrhs < 3) {
      ADD_FAILURE() << "a predicate gets at least (id, value, data), got " << nrhs << " inputs";
      return part;
    }
    const vxArray* id = prhs[0];
    part.idClass = vxGetClassName(id);
    part.idDims = zkhost::dimensions(id);
    if (vxGetClassID(id) == vxUINT64_CLASS) {
      const vxSize n = vxGetNumberOfElements(id);
      part.id.resize(n);
      if (n > 0) std::memcpy(part.id.data(), vxGetData(id), n * sizeof(std::uint64_t));
    }
    part.valueClass = vxGetClassName(prhs[1]);
    if (vxGetClassID(prhs[1]) == vxDOUBLE_CLASS && vxGetNumberOfElements(prhs[1]) == 1) {
      part.value = zkhost::toDouble(prhs[1]);
    }
    part.data = vxDescribe(prhs[2]);
    part.dataClass = vxGetClassName(prhs[2]);
    part.dataDims = zkhost::dimensions(prhs[2]);
    if (nrhs > 3) part.searchData = prhs[3];
    return part;
  }

  std::string name_;
  zkhost::Array handle_;
  Rule rule_;
  interp::FunctionRegistration registration_;
};

// Rules for the common cases.
inline ScriptedPredicate::Rule answerAlways(bool answer) {
  return [answer](const OfferedPart&) { return truth(answer); };
}
// True for the vertices with these IDs and the edges with these (source, target) pairs.
inline ScriptedPredicate::Rule acceptParts(std::vector<std::vector<std::uint64_t>> accepted) {
  return [accepted = std::move(accepted)](const OfferedPart& p) {
    for (const auto& ids : accepted) {
      if (ids == p.id) return truth(true);
    }
    return truth(false);
  };
}

}  // namespace zktest
