#include "platform/Unicode.h"

#include <gtest/gtest.h>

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

TEST(Unicode, CountsAndTruncatesByCharacter) {
  EXPECT_EQ(CharCount("Привет"), 6u);
  EXPECT_EQ(TruncateChars("Привет", 3), "При");
  EXPECT_EQ(TruncateChars("ab😀cd", 3), "ab😀");
  EXPECT_EQ(TruncateChars("ab", 10), "ab");
}

}  // namespace
}  // namespace platform
