#include "platform/Unicode.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

TEST(Unicode, RoundTripsCyrillicLatinAndAstralText) {
  for (std::string text : {"", "Избранное", "Notepad++", "😀 emoji", "Ёж и ёлка"}) {
    EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16(text)), text);
  }
  EXPECT_EQ(Utf8ToUtf16("😀").size(), 2u);
}

TEST(Unicode, MalformedBytesBecomeReplacementCharacters) {
  EXPECT_EQ(Utf8ToUtf16("a\xFF" "b"), u"a\uFFFDb");
  EXPECT_EQ(Utf8ToUtf16("\xD0"), u"\uFFFD");           // cut in the middle of a character
  EXPECT_EQ(Utf8ToUtf16("\xC0\xAF"), u"\uFFFD");       // overlong form
  EXPECT_EQ(Utf16ToUtf8(u"\xD800x"), "\xEF\xBF\xBDx");  // lone surrogate
}

struct DecodeCase {
  const char* bytes;
  std::u32string codePoints;
  bool valid;
};

// Each form at its edges, and the ways a sequence can go wrong; a malformed sequence gives one
// U+FFFD for the bytes NextCodePoint takes with it.
TEST(Unicode, DecodesEveryFormAtItsEdges) {
  const std::vector<DecodeCase> cases = {
      {"\x7F", U"\x7F", true},
      {"\xC2\x80", U"\x80", true},
      {"\xDF\xBF", U"\x7FF", true},
      {"\xE0\xA0\x80", U"\x800", true},
      {"\xEF\xBF\xBD", U"\xFFFD", true},  // the replacement character itself
      {"\xEF\xBF\xBF", U"\xFFFF", true},
      {"\xF0\x90\x80\x80", U"\x10000", true},
      {"\xF4\x8F\xBF\xBF", U"\x10FFFF", true},
      {"\xC0\x80", U"\xFFFD", false},          // overlong two-byte form
      {"\xC1\xBF", U"\xFFFD", false},
      {"\xE0\x9F\xBF", U"\xFFFD", false},      // overlong three-byte form
      {"\xED\xA0\x80", U"\xFFFD", false},      // a surrogate
      {"\xF4\x90\x80\x80", U"\xFFFD", false},  // past U+10FFFF
      {"\xC2" "a", U"\xFFFD" "a", false},      // lead without its continuation
      {"\xD0", U"\xFFFD", false},
      {"\xE2\x82", U"\xFFFD", false},
      {"\x80\xBF", U"\xFFFD\xFFFD", false},    // stray continuations
      {"\xF8\x88", U"\xFFFD\xFFFD", false},    // no such lead
      {"\xFF", U"\xFFFD", false},
  };
  for (const DecodeCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::string(c.bytes)));
    const std::string_view bytes = c.bytes;
    std::u32string decoded;
    for (std::size_t pos = 0; pos < bytes.size();) decoded += NextCodePoint(bytes, pos);
    EXPECT_EQ(decoded, c.codePoints);
    EXPECT_EQ(IsValidUtf8(bytes), c.valid);
  }
}

// The whole-text checks take shortcuts (eight bytes at a time, no decoding for two-byte
// alphabets). Every string of up to three bytes from the edges of each form, at every place in a
// word, must give what decoding character by character gives: valid exactly when the bytes
// survive a round trip.
TEST(Unicode, WholeTextChecksAgreeWithDecodingByCharacter) {
  const std::vector<std::string> edges = {"a",    "\x80", "\xBF", "\xC0", "\xC1", "\xC2",
                                          "\xDF", "\xE0", "\xED", "\xF0", "\xF4", "\xFF"};
  std::vector<std::string> pieces = {""};
  for (std::size_t begin = 0, length = 0; length < 3; ++length) {
    const std::size_t end = pieces.size();
    for (std::size_t i = begin; i < end; ++i) {
      for (const std::string& e : edges) pieces.push_back(pieces[i] + e);
    }
    begin = end;
  }
  std::vector<std::string> prefixes = {"Ж"};
  for (int n = 0; n < 9; ++n) prefixes.push_back(std::string(n, 'a'));
  for (const std::string& prefix : prefixes) {
    for (const std::string& piece : pieces) {
      for (const char* suffix : {"", "Жz"}) {
        const std::string text = prefix + piece + suffix;
        const std::u16string utf16 = Utf8ToUtf16(text);
        ASSERT_EQ(IsValidUtf8(text), Utf16ToUtf8(utf16) == text) << ::testing::PrintToString(text);
        ASSERT_EQ(Utf16Length(text), utf16.size()) << ::testing::PrintToString(text);
      }
    }
  }
}

TEST(Unicode, AsciiPrefixStopsAtTheFirstHighByteAnywhereInAWord) {
  for (std::size_t at = 0; at < 20; ++at) {
    std::string text(20, 'x');
    EXPECT_EQ(AsciiPrefixLength(text), 20u);
    text[at] = '\x80';
    EXPECT_EQ(AsciiPrefixLength(text), at);
  }
}

TEST(Unicode, CountsAndTruncatesByCharacter) {
  EXPECT_EQ(CharCount("Привет"), 6u);
  EXPECT_EQ(TruncateChars("Привет", 3), "При");
  EXPECT_EQ(TruncateChars("ab😀cd", 3), "ab😀");
  EXPECT_EQ(TruncateChars("ab", 10), "ab");
  EXPECT_EQ(TruncateChars("Жa", 3), "Жa");   // as many bytes as the limit
  EXPECT_EQ(TruncateChars("ЖЖ", 3), "ЖЖ");   // more bytes than the limit, fewer characters
  EXPECT_EQ(TruncateChars("ЖЖЖЖ", 3), "ЖЖЖ");
}

}  // namespace
}  // namespace platform
