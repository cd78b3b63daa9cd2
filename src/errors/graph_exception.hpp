// The exception thrown for every error of the component: one instance of the host's
// cx::except::Exception template per message class of graph_messages.hpp.
//
// A graph error holds its own copy of the message record and the error-id text the host gives
// that record, computed once when the error is built from a record. It is caught through its
// own class or any host base: IMsgIDException, IUserException, IException, Boost's clone_base
// and boost::exception, and std::exception. The host interfaces render the text (`what`); the
// std::exception base answers the very same text, since one overrider serves both `what`s.
#pragma once

#include <exception>
#include <string>
#include <type_traits>

#include <boost/exception/exception.hpp>

#include "cx/except.hpp"
#include "cx/resource_core.hpp"
#include "errors/error_visibility.hpp"

namespace cx {
namespace except {

template <class Message>
class ZK_GRAPH_ERROR_VISIBLE Exception<Message, std::exception, void> : public IMsgIDException,
                                                                        public std::exception {
  static_assert(std::is_base_of_v<resource_core::BaseMsgID, Message>,
                "a graph error carries a message record");

 public:
  explicit Exception(const Message& message)
      : IMsgIDException(), std::exception(), message_(message), errorId_(get_error_id(message_)) {}

  // The host's copy carries the boost::exception state; record and id text are copied apart.
  Exception(const Exception& other)
      : IMsgIDException(other),
        std::exception(other),
        message_(other.message_),
        errorId_(other.errorId_) {}

  // Graph errors are built, shown to the host and thrown; nothing assigns one.
  Exception& operator=(const Exception&) = delete;

  ~Exception() noexcept override = default;

  boost::exception_detail::clone_base const* clone() const override { return new Exception(*this); }
  void rethrow() const override { throw Exception(*this); }

  // Overrides IException::what and std::exception::what at once, so that a handler for
  // std::exception reads exactly the host's text.
  const char* what() const noexcept override { return IMsgIDException::what(); }

  std::string errorIdText() const override { return errorId_; }
  const resource_core::BaseMsgID& messageObject() const override { return message_; }

 private:
  Message message_;
  std::string errorId_;
};

}  // namespace except
}  // namespace cx

namespace ZELKOR {
namespace graphs {

// The exception class of the id whose message class is Message.
template <class Message>
using GraphError = cx::except::Exception<Message, std::exception, void>;

}  // namespace graphs
}  // namespace ZELKOR
