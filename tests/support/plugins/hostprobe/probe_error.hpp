// The probe's own message-ID error, component "ZELKOR:hostprobe".
#pragma once

#include <exception>
#include <string>
#include <vector>

#include "cx/except.hpp"

namespace hostprobe {

class ProbeError : public cx::except::IMsgIDException, public std::exception {
 public:
  ProbeError(const char* id, std::vector<resource_core::MessageArgument> arguments)
      : message_("ZELKOR:hostprobe", id, 0) {
    message_.arguments = std::move(arguments);
  }
  std::string errorIdText() const override { return get_error_id(message_); }
  const resource_core::BaseMsgID& messageObject() const override { return message_; }
  const char* what() const noexcept override { return IException::what(); }
  boost::exception_detail::clone_base const* clone() const override {
    return new ProbeError(*this);
  }
  void rethrow() const override { throw *this; }

 private:
  resource_core::BaseMsgID message_;
};

}  // namespace hostprobe
