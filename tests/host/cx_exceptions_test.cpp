// The foundation exceptions of the host: message-ID errors rendered through the catalogue,
// host errors, text conversions and the allocation error.
#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <memory>
#include <new>
#include <string>

#include "cx/except.hpp"
#include "host_test.hpp"

using boost::exception_detail::clone_base;
using cx::except::HostError;
using cx::except::IException;
using cx::except::IMsgIDException;
using cx::except::IUserException;

namespace {

// Checks the exceptions of cx/except.hpp from the side of the code that catches them: which base
// classes a handler may name, which text what() gives through each base, and what survives a copy,
// a clone or a rethrow. TestMsgIDError gets its text from the catalogue through its record,
// whereas HostError brings its own. The UTF-8 and wide conversions are tested through a HostError
// because convert_str is a member of the exception. The fixtures are empty and group the tests by
// exception kind.
class MsgIDException : public zktest::HostTest {};
class UserException : public zktest::HostTest {};
class HostErrorTest : public zktest::HostTest {};
class HostBadAlloc : public zktest::HostTest {};

// A message-ID error of the kind plug-ins define, built here from a plain record.
class TestMsgIDError : public IMsgIDException, public std::exception {
 public:
  // Members are initialised in the order of their declaration, so message_ has taken over the
  // record before get_error_id reads it. With errorId_ declared first, the ID would be composed
  // from a record not yet built.
  explicit TestMsgIDError(resource_core::BaseMsgID message)
      : message_(std::move(message)), errorId_(get_error_id(message_)) {}
  // Serves both bases. Without it, a call through std::exception would give the library's generic
  // text instead of the rendered one.
  const char* what() const noexcept override { return IMsgIDException::what(); }
  std::string errorIdText() const override { return errorId_; }
  const resource_core::BaseMsgID& messageObject() const override { return message_; }
  clone_base const* clone() const override { return new TestMsgIDError(*this); }
  void rethrow() const override { throw *this; }

 private:
  resource_core::BaseMsgID message_;
  std::string errorId_;
};

// The record is created with one slot, which has to exist before the indexed assignment fills it.
resource_core::BaseMsgID record(const char* id, std::string text) {
  resource_core::BaseMsgID message("ZELKOR:graphs", id, 1);
  message.arguments[0] = std::move(text);
  return message;
}

TEST_F(MsgIDException, ComposesItsIdAndRendersItsText) {
  const TestMsgIDError error(record("BadVertexIDType", "cell"));
  EXPECT_EQ(error.errorIdText(), "ZELKOR:graphs:BadVertexIDType");
  EXPECT_STREQ(error.what(),
               "Vertex IDs must be finite numbers in the 64-bit integer range; the array of class "
               "cell is not numeric, or holds NaN, an infinity or a value outside that range.");
  const IException& asHost = error;
  EXPECT_EQ(asHost.what(), error.what());  // one cached text, the same pointer
  const TestMsgIDError copy(error);
  // EXPECT_STREQ compares the characters, while EXPECT_NE on two char pointers compares addresses.
  // Together they show equal texts in separate storage.
  EXPECT_STREQ(copy.what(), error.what());
  EXPECT_NE(copy.what(), error.what());  // the copy renders its own
}

TEST_F(MsgIDException, UnicodeTextsAreUtf16OfWhat) {
  // The argument is U+00E9 in two bytes and U+1D11E in four. In UTF-16 they take one unit and two
  // (0xD834 0xDD1E), so six bytes become three units.
  const TestMsgIDError error(record("BadVertexIDType", "\xc3\xa9\xf0\x9d\x84\x9e"));
  const std::u16string expected =
      u"Vertex IDs must be finite numbers in the 64-bit integer range; the array of class "
      u"\u00e9\U0001D11E is not numeric, or holds NaN, an infinity or a value outside that range.";
  EXPECT_EQ(error.ToUstringImpl(), expected);
  EXPECT_EQ(error.GetUnicodeMessageTxt(), expected);
}

TEST_F(UserException, ConvertsBetweenUtf8AndCodePoints) {
  const HostError error("ZELKOR:host:test", "");
  struct Case {
    const char* name;
    std::string narrow;
    std::wstring wide;
  };
  // Each wide character holds a whole code point, so the four-byte row needs a wchar_t of 32 bits.
  const Case roundTrips[] = {
      {"ascii", "abc", L"abc"},
      {"two bytes", "\xc3\xa9", L"\u00e9"},
      {"three bytes", "\xe2\x82\xac", L"\u20ac"},
      {"four bytes", "\xf0\x9d\x84\x9e", std::wstring(1, static_cast<wchar_t>(0x1D11E))},
      {"empty", "", L""},
  };
  for (const Case& c : roundTrips) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(error.convert_str(c.narrow), c.wide);
    EXPECT_EQ(error.convert_str(c.wide), c.narrow);
  }
  const std::wstring bad(1, static_cast<wchar_t>(0xFFFD));
  // One U+FFFD stands for a valid start that is cut short, and the "x" after it survives. In the
  // last three rows the second byte is already not allowed after the first, so each byte is
  // replaced by itself: two, three and four marks.
  const Case malformed[] = {
      {"bad lead byte", "\xff", bad},
      {"cut short", "\xe2\x82", bad},
      {"cut short, then ascii", "\xe2\x82x", bad + L"x"},
      {"overlong", "\xc0\xaf", bad + bad},
      {"surrogate", "\xed\xa0\x80", bad + bad + bad},
      {"above U+10FFFF", "\xf4\x90\x80\x80", bad + bad + bad + bad},
  };
  for (const Case& c : malformed) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(error.convert_str(c.narrow), c.wide);
  }
  const std::string badUtf8 = "\xef\xbf\xbd";
  // A lone surrogate and 0x110000, one past the last code point, have no UTF-8 form, so both
  // become the three bytes of U+FFFD.
  EXPECT_EQ(error.convert_str(std::wstring(1, static_cast<wchar_t>(0xD800))), badUtf8);
  EXPECT_EQ(error.convert_str(std::wstring(1, static_cast<wchar_t>(0x110000))), badUtf8);
}

// A handler matches a base only when it is public and unambiguous, so a base inherited twice would
// end up in the catch-all and be reported. The cast shows that the whole HostError arrived, not a
// sliced copy.
template <class Base>
void expectHostErrorCaughtThrough(const char* baseName) {
  SCOPED_TRACE(baseName);
  try {
    throw HostError("ZELKOR:host:badIndex", "Index out of range.");
  } catch (const Base& caught) {
    EXPECT_NE(dynamic_cast<const HostError*>(&caught), nullptr);
    return;
  } catch (...) {
  }
  ADD_FAILURE() << "not caught through " << baseName;
}

TEST_F(HostErrorTest, IsAUserExceptionWithItsOwnText) {
  expectHostErrorCaughtThrough<IUserException>("IUserException");
  expectHostErrorCaughtThrough<IException>("IException");
  expectHostErrorCaughtThrough<clone_base>("clone_base");
  expectHostErrorCaughtThrough<std::exception>("std::exception");

  const HostError error("ZELKOR:host:badIndex", "Index out of range.");
  const std::exception& asStd = error;
  const IException& asHost = error;
  EXPECT_STREQ(asStd.what(), "Index out of range.");
  EXPECT_STREQ(asHost.what(), "Index out of range.");
  // HostError does not derive from IMsgIDException, so a catcher can tell the two kinds apart with
  // this cast.
  EXPECT_EQ(dynamic_cast<const IMsgIDException*>(&asHost), nullptr);

  // The test owns the clone. Its rethrow goes through clone_base yet throws the concrete type,
  // otherwise the HostError handler below would not match.
  std::unique_ptr<const clone_base> clone(error.clone());
  try {
    clone->rethrow();
  } catch (const HostError& rethrown) {
    EXPECT_EQ(rethrown.identifier(), "ZELKOR:host:badIndex");
    EXPECT_STREQ(rethrown.what(), "Index out of range.");
  }
}

TEST_F(HostBadAlloc, IsAStandardAllocationError) {
  try {
    throw cx::except::bad_alloc();
  } catch (const std::bad_alloc& error) {
    // A handler written for std::bad_alloc catches the host's error, and the object still keeps
    // its own type.
    EXPECT_NE(dynamic_cast<const cx::except::bad_alloc*>(&error), nullptr);
    EXPECT_GT(std::string(error.what()).size(), 0u);
  }
}

}  // namespace
