// The host foundation's exception interfaces.
//
// IException (over Boost's cloneable exception bases) -> IUserException -> IMsgIDException.
// A message-ID error carries a resource_core::BaseMsgID; the host composes its error id
// ("<component>:<id>") and renders its text from the message catalogue. The class template
// Exception is instantiated by plug-ins, one instance per message class. Narrow texts are
// UTF-8; wide texts hold one code point per element.
#pragma once

#include <new>
#include <stdexcept>
#include <string>

#include <boost/exception/exception.hpp>

#include "cx/resource_core.hpp"
#include "host_api.hpp"

namespace cx {
namespace except {

class ZKHOST_API IException : public boost::exception_detail::clone_base, public boost::exception {
 public:
  IException();
  IException(const IException& other);
  IException& operator=(const IException& other);
  ~IException() noexcept override;

  // The text for a person: a message-ID error's catalogue text with its arguments filled in.
  // Rendered on the first call and kept, so every call answers the same pointer; a copy
  // renders its own.
  virtual const char* what() const noexcept;

 private:
  mutable std::string whatText_;  // what() answers a pointer into this
};

class ZKHOST_API IUserException : public IException {
 public:
  IUserException();
  IUserException(const IUserException& other);
  IUserException& operator=(const IUserException& other);
  ~IUserException() noexcept override;

  virtual std::wstring convert_str(const std::string& text) const;  // UTF-8 to code points
  virtual std::string convert_str(const std::wstring& text) const;  // code points to UTF-8
  virtual std::u16string ToUstringImpl() const;                     // what() as UTF-16
};

class ZKHOST_API IMsgIDException : public IUserException {
 public:
  IMsgIDException();
  IMsgIDException(const IMsgIDException& other);
  IMsgIDException& operator=(const IMsgIDException& other);
  ~IMsgIDException() noexcept override;

  // A new copy of the error-id text ("ZELKOR:graphs:EmptyGraph").
  virtual std::string errorIdText() const = 0;
  virtual std::u16string GetUnicodeMessageTxt() const;  // the message text as UTF-16
  virtual const resource_core::BaseMsgID& messageObject() const = 0;

 protected:
  // The error id the host gives a message record: "<component>:<messageId>".
  static std::string get_error_id(const resource_core::BaseMsgID& message);
};

// One instance per message class; plug-ins define the instances they use (a plug-in's graph
// errors are Exception<Message, std::exception, void>).
template <class Message, class StdBase, class Extra>
class Exception;

// Thrown when the host cannot allocate memory, for example when calloc answers null.
class ZKHOST_API bad_alloc : public std::bad_alloc {
 public:
  bad_alloc() noexcept;
  const char* what() const noexcept override;
};

// An error of the host platform itself (a bad subscript, an unknown host function, a class
// the host does not know). `identifier()` is a host message id such as "ZELKOR:host:badIndex".
class ZKHOST_API HostError : public IUserException, public std::exception {
 public:
  HostError(std::string identifier, std::string message);
  HostError(const HostError& other);
  HostError& operator=(const HostError& other);
  ~HostError() noexcept override;

  const char* what() const noexcept override;
  const std::string& identifier() const noexcept { return identifier_; }

  boost::exception_detail::clone_base const* clone() const override;
  void rethrow() const override;

 private:
  std::string identifier_;
  std::string message_;
};

}  // namespace except
}  // namespace cx
