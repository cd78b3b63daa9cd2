// Decoding follows the strict rules: no overlong forms, no surrogates, nothing above U+10FFFF;
// each maximal bad prefix becomes one U+FFFD.
#include "cx/utf8.hpp"

#include <cstddef>

namespace cx {
namespace utf8 {
namespace {

constexpr char32_t replacement = 0xFFFD;

// Continuation bytes have 10 as their top two bits, the range 0x80 to 0xBF.
bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Decodes the code point at text[i] and advances i past it.
char32_t decodeAt(const std::string& text, std::size_t& i) {
  // Where char is signed, bytes from 0x80 up would be negative and miss every range test below.
  const auto lead = static_cast<unsigned char>(text[i]);
  std::size_t length = 0;
  char32_t cp = 0;
  char32_t lowest = 0;
  // The allowed range of the second byte. Some leads narrow it, so that a forbidden sequence is
  // cut off right after its lead.
  unsigned char secondLow = 0x80, secondHigh = 0xBF;
  if (lead < 0x80) {
    ++i;
    return lead;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    // The lead keeps only its payload bits, and each later byte adds six more. For E2 82 AC, cp
    // goes from 0x2 to 0x82 to 0x20AC.
    length = 2, cp = lead & 0x1F, lowest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, cp = lead & 0x0F, lowest = 0x800;
    // A second byte below 0xA0 would spell a value under 0x800, which has a shorter form.
    if (lead == 0xE0) secondLow = 0xA0;
    if (lead == 0xED) secondHigh = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, cp = lead & 0x07, lowest = 0x10000;
    if (lead == 0xF0) secondLow = 0x90;
    if (lead == 0xF4) secondHigh = 0x8F;  // nothing above U+10FFFF
  } else {
    // Bytes 0x80 to 0xC1 and 0xF5 to 0xFF cannot start a sequence. One byte is consumed, so the
    // callers' loops move on.
    ++i;
    return replacement;
  }
  std::size_t k = 1;
  for (; k < length; ++k) {
    if (i + k >= text.size()) break;
    const auto c = static_cast<unsigned char>(text[i + k]);
    // The offending byte is left unread, as it may start the next character.
    if (!isContinuation(c) || (k == 1 && (c < secondLow || c > secondHigh))) break;
    cp = (cp << 6) | (c & 0x3F);
  }
  // k is at least 1, so i moves on even after a bad sequence. In E2 82 41, k stops at 2: one
  // U+FFFD comes out and the 41 is decoded next as "A".
  i += k;
  return (k == length && cp >= lowest) ? cp : replacement;
}

bool isScalarValue(char32_t cp) { return cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF); }

}  // namespace

std::wstring toWide(const std::string& text) {
  std::wstring out;
  out.reserve(text.size());
  // The loop has no step of its own because decodeAt advances i.
  for (std::size_t i = 0; i < text.size();) out.push_back(static_cast<wchar_t>(decodeAt(text, i)));
  return out;
}

std::string fromWide(const std::wstring& text) {
  std::string out;
  out.reserve(text.size());
  for (wchar_t w : text) {
    char32_t cp = static_cast<char32_t>(w);
    // Replacing surrogates and values above U+10FFFF first keeps the four branches below to code
    // points that UTF-8 can carry.
    if (!isScalarValue(cp)) cp = replacement;
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

std::u16string toUtf16(const std::string& text) {
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const char32_t cp = decodeAt(text, i);
    if (cp < 0x10000) {
      out.push_back(static_cast<char16_t>(cp));
    } else {
      // Above U+FFFF, the offset from 0x10000 is split into two halves of ten bits. For U+1F600
      // the offset is 0xF600, which gives D83D and DE00.
      out.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
    }
  }
  return out;
}

}  // namespace utf8
}  // namespace cx
