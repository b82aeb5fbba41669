#pragma once
// UTF-8 is the program's one string type; these convert at the edges (Win32 API, file tags)
// and count characters, so that limits "in characters" never split one.
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Malformed input becomes U+FFFD; nothing is dropped silently.
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

// Decodes one code point at `pos` and advances `pos` by at least one byte; malformed bytes give
// U+FFFD. Inline because the converters call it once per character.
inline char32_t NextCodePoint(std::string_view utf8, std::size_t& pos) {
  const auto lead = static_cast<unsigned char>(utf8[pos++]);
  if (lead < 0x80) return lead;
  // Two-byte characters (Cyrillic, Greek, accented Latin) are next most common: taken first.
  if (lead >= 0xC2 && lead <= 0xDF && pos < utf8.size() &&
      (static_cast<unsigned char>(utf8[pos]) & 0xC0) == 0x80) {
    return static_cast<char32_t>(lead & 0x1F) << 6 | (static_cast<unsigned char>(utf8[pos++]) & 0x3F);
  }
  int extra;
  char32_t cp;
  char32_t minimum;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1, cp = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, cp = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, cp = lead & 0x07, minimum = 0x10000;
  } else {
    return kReplacementCharacter;
  }
  for (int i = 0; i < extra; ++i) {
    if (pos >= utf8.size()) return kReplacementCharacter;
    const auto next = static_cast<unsigned char>(utf8[pos]);
    if ((next & 0xC0) != 0x80) return kReplacementCharacter;
    cp = (cp << 6) | (next & 0x3F);
    ++pos;
  }
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacementCharacter;
  return cp;
}

// Writes the UTF-8 form of `codePoint` (U+FFFD for surrogates and values past U+10FFFF) at `out`,
// which has room for 4 bytes; returns the number of bytes written.
inline std::size_t EncodeUtf8(char32_t cp, char* out) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacementCharacter;
  if (cp < 0x80) {
    out[0] = static_cast<char>(cp);
    return 1;
  }
  if (cp < 0x800) {
    out[0] = static_cast<char>(0xC0 | (cp >> 6));
    out[1] = static_cast<char>(0x80 | (cp & 0x3F));
    return 2;
  }
  if (cp < 0x10000) {
    out[0] = static_cast<char>(0xE0 | (cp >> 12));
    out[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (cp & 0x3F));
    return 3;
  }
  out[0] = static_cast<char>(0xF0 | (cp >> 18));
  out[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
  out[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
  out[3] = static_cast<char>(0x80 | (cp & 0x3F));
  return 4;
}

void AppendUtf8(std::string& out, char32_t codePoint);

// The length of Utf8ToUtf16(utf8), without making it.
std::size_t Utf16Length(std::string_view utf8);
// The number of leading bytes below 0x80.
std::size_t AsciiPrefixLength(std::string_view bytes);
// True when NextCodePoint would decode every character as written, with no U+FFFD for a
// malformed sequence: then the bytes can be taken as they are.
bool IsValidUtf8(std::string_view utf8);

std::size_t CharCount(std::string_view utf8);
// The first `maxChars` characters of `utf8`, never cutting inside one.
std::string_view TruncateChars(std::string_view utf8, std::size_t maxChars);

}  // namespace platform
