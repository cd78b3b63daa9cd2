// UTF-8 conversions of the host's texts: narrow texts are UTF-8, wide texts hold code points
// (wchar_t is 32 bits here). Malformed input becomes U+FFFD rather than being dropped.
#pragma once

#include <string>

namespace cx {
namespace utf8 {

std::wstring toWide(const std::string& text);
std::string fromWide(const std::wstring& text);
std::u16string toUtf16(const std::string& text);

}  // namespace utf8
}  // namespace cx
