// The foundation exception interfaces.
#include <utility>

#include "cx/except.hpp"
#include "cx/message_catalogue.hpp"
#include "cx/utf8.hpp"

namespace cx {
namespace except {

IException::IException() = default;
// The cached text is not copied: what() of the copy renders from the copy's own record.
IException::IException(const IException& other) : clone_base(other), boost::exception(other) {}
IException& IException::operator=(const IException& other) {
  boost::exception::operator=(other);
  // The cached text was rendered from the record held before the assignment, so it is dropped and
  // the next what() renders afresh. A pointer from an earlier what() must not be used after this.
  whatText_.clear();
  return *this;
}
IException::~IException() noexcept = default;

// The text is cached on first use because callers keep the pointer; the record behind it never
// changes after construction, so the cache never goes stale.
const char* IException::what() const noexcept {
  // Rendering and allocating can throw, and an exception leaving a noexcept function ends the
  // program. The fallback is a literal, which needs no memory.
  try {
    // Empty text is the mark for "not rendered yet".
    if (whatText_.empty()) {
      if (const auto* msgId = dynamic_cast<const IMsgIDException*>(this)) {
        whatText_ = catalogue::render(msgId->messageObject());
      } else {
        whatText_ = "Unknown host exception.";
      }
    }
    return whatText_.c_str();
  } catch (...) {
    return "Host exception (the message could not be rendered).";
  }
}

IUserException::IUserException() = default;
IUserException::IUserException(const IUserException& other) = default;
IUserException& IUserException::operator=(const IUserException& other) = default;
IUserException::~IUserException() noexcept = default;

std::wstring IUserException::convert_str(const std::string& text) const {
  return utf8::toWide(text);
}

std::string IUserException::convert_str(const std::wstring& text) const {
  return utf8::fromWide(text);
}

// Goes through the virtual what(), so a class with its own what() has that text converted.
std::u16string IUserException::ToUstringImpl() const { return utf8::toUtf16(what()); }

IMsgIDException::IMsgIDException() = default;
IMsgIDException::IMsgIDException(const IMsgIDException& other) = default;
IMsgIDException& IMsgIDException::operator=(const IMsgIDException& other) = default;
IMsgIDException::~IMsgIDException() noexcept = default;

std::u16string IMsgIDException::GetUnicodeMessageTxt() const { return ToUstringImpl(); }

// Joins the two parts with a colon: component "a" and messageId "b" give "a:b".
std::string IMsgIDException::get_error_id(const resource_core::BaseMsgID& message) {
  return message.component + ":" + message.messageId;
}

bad_alloc::bad_alloc() noexcept = default;
// A literal, because there may be no memory left to build a text.
const char* bad_alloc::what() const noexcept { return "Out of memory."; }

HostError::HostError(std::string identifier, std::string message)
    : identifier_(std::move(identifier)), message_(std::move(message)) {}
HostError::HostError(const HostError& other) = default;
HostError& HostError::operator=(const HostError& other) = default;
HostError::~HostError() noexcept = default;
// Hands out the stored message without rendering or caching. The pointer holds until the object is
// assigned to or destroyed.
const char* HostError::what() const noexcept { return message_.c_str(); }
// clone and rethrow let Boost carry the exception as its full type; the caller owns the copy. A
// class derived from HostError must override both, or it would be cut down to a HostError on the
// way.
boost::exception_detail::clone_base const* HostError::clone() const { return new HostError(*this); }
void HostError::rethrow() const { throw *this; }

}  // namespace except
}  // namespace cx
