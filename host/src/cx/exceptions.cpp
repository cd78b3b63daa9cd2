// The foundation exception interfaces.
#include <utility>


#include "cx/except.hpp"
#include "cx/message_catalogue.hpp"

namespace cx {
namespace except {

IException::IException() = default;
IException::IException(const IException& other) : clone_base(other), boost::exception(other) {}
IException& IException::operator=(const IException& other) {
  boost::exception::operator=(other);
  whatText_.clear();
  return *this;
}
IException::~IException() noexcept = default;

const char* IException::what() const noexcept {
  try {
    if (const auto* msgId = dynamic_cast<const IMsgIDException*>(this)) {
      whatText_ = catalogue::render(msgId->messageObject());
    } else if (whatText_.empty()) {
      whatText_ = "unknown host exception";
    }
    return whatText_.c_str();
  } catch (...) {
    return "host exception (message not available)";
  }
}

IUserException::IUserException() = default;
IUserException::IUserException(const IUserException& other) = default;
IUserException::~IUserException() noexcept = default;

std::wstring IUserException::convert_str(const std::string& text) const {
  return std::wstring(text.begin(), text.end());
}

std::string IUserException::convert_str(const std::wstring& text) const {
  std::string out;
  out.reserve(text.size());
  for (wchar_t c : text) out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
  return out;
}

std::u16string IUserException::ToUstringImpl() const {
  const std::string text = what();
  return std::u16string(text.begin(), text.end());
}

IMsgIDException::IMsgIDException() = default;
IMsgIDException::IMsgIDException(const IMsgIDException& other) = default;
IMsgIDException::~IMsgIDException() noexcept = default;

std::u16string IMsgIDException::GetUnicodeMessageTxt() const { return ToUstringImpl(); }

std::string IMsgIDException::get_error_id(const resource_core::BaseMsgID& message) {
  return message.component + ":" + message.messageId;
}

bad_alloc::bad_alloc() noexcept = default;
const char* bad_alloc::what() const noexcept { return "host out of memory"; }

HostError::HostError(std::string identifier, std::string message)
    : identifier_(std::move(identifier)), message_(std::move(message)) {}
HostError::HostError(const HostError& other) = default;
HostError::~HostError() noexcept = default;
const char* HostError::what() const noexcept { return message_.c_str(); }
boost::exception_detail::clone_base const* HostError::clone() const { return new HostError(*this); }
void HostError::rethrow() const { throw *this; }

}  // namespace except
}  // namespace cx
