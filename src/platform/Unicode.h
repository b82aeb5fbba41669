#pragma once
// UTF-8 is the program's one string type; these convert at the edges (Win32 API, file tags)
// and count characters, so that limits "in characters" never split one.
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Malformed input becomes U+FFFD; nothing is dropped silently.
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

// Decodes one code point at `pos` and advances `pos`; malformed bytes give U+FFFD.
char32_t NextCodePoint(std::string_view utf8, std::size_t& pos);
void AppendUtf8(std::string& out, char32_t codePoint);

std::size_t CharCount(std::string_view utf8);
// The first `maxChars` characters of `utf8`, never cutting inside one.
std::string_view TruncateChars(std::string_view utf8, std::size_t maxChars);

}  // namespace platform
