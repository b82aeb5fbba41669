#include "platform/Unicode.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>

namespace platform {

void AppendUtf8(std::string& out, char32_t cp) {
  char bytes[4];
  out.append(bytes, EncodeUtf8(cp, bytes));
}

std::size_t AsciiPrefixLength(std::string_view bytes) {
  // Eight bytes at a time while no high bit is set: paths are mostly ASCII.
  constexpr std::uint64_t kHighBits = 0x8080808080808080u;
  std::size_t pos = 0;
  for (std::uint64_t word; pos + 8 <= bytes.size(); pos += 8) {
    std::memcpy(&word, bytes.data() + pos, 8);
    if (word & kHighBits) break;
  }
  while (pos < bytes.size() && static_cast<unsigned char>(bytes[pos]) < 0x80) ++pos;
  return pos;
}

namespace {

// For a text of ASCII and well-formed two-byte characters only (Latin, Cyrillic, Greek, …): the
// number of its continuation bytes; nothing for any other text. No decoding: a continuation
// byte (80-BF) must follow a two-byte lead (C2-DF), every such lead be followed by one, and no
// other byte above 7F occur. Checked eight bytes at a time in a 64-bit word, each kind of byte
// marked by bit 7 of its byte in a mask; the last word is padded with zero bytes, which are
// ASCII and so leave a lead at the very end unfollowed.
std::optional<std::size_t> TwoByteContinuations(std::string_view text) {
  static_assert(std::endian::native == std::endian::little, "the first byte is the lowest of a word");
  constexpr std::uint64_t kTop = 0x8080808080808080u;
  std::size_t continuations = 0;
  std::uint64_t bad = 0;
  std::uint64_t leadBefore = 0;  // bit 7 set: the byte before this word is a lead
  auto check = [&](std::uint64_t w) {
    // Bits 6 and 5 of each byte moved up to its bit 7; what shifts across bytes is masked away.
    const std::uint64_t bit7 = w & kTop;
    const std::uint64_t bit6 = (w << 1) & kTop;
    const std::uint64_t bit5 = (w << 2) & kTop;
    // Any of bits 1-4 set: adding 7F to at most 1E reaches bit 7 without leaving the byte.
    const std::uint64_t bits1to4 = ((w & 0x1E1E1E1E1E1E1E1Eu) + 0x7F7F7F7F7F7F7F7Fu) & kTop;
    const std::uint64_t continuation = bit7 & ~bit6;
    const std::uint64_t c0ToDf = bit7 & bit6 & ~bit5;
    const std::uint64_t lead = c0ToDf & bits1to4;
    const std::uint64_t other = (c0ToDf & ~bits1to4) | (bit7 & bit6 & bit5);  // C0, C1, E0-FF
    bad |= (continuation ^ ((lead << 8) | leadBefore)) | other;
    leadBefore = lead >> 56;
    // One bit per continuation byte moved to bit 0 of its byte; the product sums them in the top byte.
    continuations += ((continuation >> 7) * 0x0101010101010101u) >> 56;
  };
  std::size_t pos = 0;
  std::uint64_t w;
  for (; pos + 8 <= text.size(); pos += 8) {
    std::memcpy(&w, text.data() + pos, 8);
    check(w);
  }
  if (const std::size_t rest = text.size() - pos; rest > 0 && text.size() >= 8) {
    // The last eight bytes, moved down past those already checked.
    std::memcpy(&w, text.data() + text.size() - 8, 8);
    check(w >> (8 * (8 - rest)));
  } else if (rest > 0) {
    w = 0;
    std::memcpy(&w, text.data(), rest);
    check(w);
  }
  if (bad || leadBefore) return std::nullopt;
  return continuations;
}

}  // namespace

std::size_t Utf16Length(std::string_view utf8) {
  const std::size_t ascii = AsciiPrefixLength(utf8);
  if (const auto continuations = TwoByteContinuations(utf8.substr(ascii))) {
    return utf8.size() - *continuations;
  }
  std::size_t units = ascii;
  for (std::size_t pos = ascii; pos < utf8.size();) units += NextCodePoint(utf8, pos) >= 0x10000 ? 2 : 1;
  return units;
}

bool IsValidUtf8(std::string_view utf8) {
  std::size_t pos = AsciiPrefixLength(utf8);
  if (TwoByteContinuations(utf8.substr(pos))) return true;
  while (pos < utf8.size()) {
    const std::size_t start = pos;
    // U+FFFD itself is valid; any other way to it is a malformed sequence.
    if (NextCodePoint(utf8, pos) == kReplacementCharacter &&
        utf8.substr(start, pos - start) != "\xEF\xBF\xBD") {
      return false;
    }
  }
  return true;
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    char32_t cp = NextCodePoint(utf8, pos);
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (cp >> 10));
      out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    } else {
      out += static_cast<char16_t>(cp);
    }
  }
  return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size());
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    char32_t unit = utf16[i];
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
        utf16[i + 1] <= 0xDFFF) {
      unit = 0x10000 + ((unit - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
      ++i;
    }
    AppendUtf8(out, unit);  // a lone surrogate becomes U+FFFD
  }
  return out;
}

std::size_t CharCount(std::string_view utf8) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < utf8.size(); ++count) NextCodePoint(utf8, pos);
  return count;
}

std::string_view TruncateChars(std::string_view utf8, std::size_t maxChars) {
  // Every character takes at least one byte: a text no longer in bytes than the limit fits.
  if (utf8.size() <= maxChars) return utf8;
  std::size_t pos = 0;
  for (std::size_t n = 0; n < maxChars && pos < utf8.size(); ++n) NextCodePoint(utf8, pos);
  return utf8.substr(0, pos);
}

}  // namespace platform
