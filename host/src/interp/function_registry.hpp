// The registry of host functions behind inCallFcn.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "interp/interp_host.hpp"

namespace interpdetail {

class FunctionRegistry {
 public:
  static FunctionRegistry& instance();

  std::size_t add(const std::string& name, interp::HostFunction fn);
  void remove(std::size_t token) noexcept;
  // The function a call of name runs now (the latest registration); null when there is none.
  std::shared_ptr<const interp::HostFunction> find(const std::string& name) const;

  std::map<std::string, std::size_t> calls;  // by name, since the start
  std::size_t depth = 0;

 private:
  FunctionRegistry();
  struct Entry {
    std::size_t token;
    std::shared_ptr<const interp::HostFunction> fn;
  };
  // Per name the registrations in order; the last one shadows the others.
  std::map<std::string, std::vector<Entry>> functions_;
  std::size_t nextToken_ = 1;
};

}  // namespace interpdetail
