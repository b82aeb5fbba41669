/*
 * Checks a Windows-1251 to UTF-8 converter in both directions. Fixed pairs must convert each way.
 * Every one of the 256 single bytes must come back unchanged after a round trip. Text that has no
 * single-byte form must give an empty optional rather than a partial result.
 */
#include "platform/headless/Cp1251CodePage.h"

#include <gtest/gtest.h>

namespace platform::headless {
namespace {

TEST(Cp1251CodePage, ConvertsTheLettersAndSignsOfTheCodePage) {
  Cp1251CodePage codePage;
  const std::pair<std::string, std::string> cases[] = {
      {"\xC8\xE7\xE1\xF0\xE0\xED\xED\xEE\xE5", "Избранное"},
      {"\xC0\xDF\xE0\xFF", "АЯая"},
      {"\xA8\xB8\xB9\x88\x85\x96\xAB\xBB", "Ёё№€…–«»"},
      {"\xA5\xB4\xAA\xBA\xB2\xB3\xAF\xBF\xA1\xA2", "ҐґЄєІіЇїЎў"},
      {"\x80\x8A\x9F\xA0", "ЂЉџ\u00A0"},
      {"Tessaro 1.0", "Tessaro 1.0"},
  };
  // Each pair must convert both ways, so a pair passes only if neither direction drops or changes
  // a character.
  for (const auto& [ansi, utf8] : cases) {
    EXPECT_EQ(codePage.ToUtf8(ansi), utf8);
    EXPECT_EQ(codePage.FromUtf8(utf8), ansi);
  }
}

TEST(Cp1251CodePage, EveryByteSurvivesTheRoundTrip) {
  Cp1251CodePage codePage;
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(codePage.FromUtf8(codePage.ToUtf8(all)), all);
}

TEST(Cp1251CodePage, CharactersWithoutAFormGiveNothing) {
  Cp1251CodePage codePage;
  // Letters outside the code page are refused, and so are lone bytes that do not form well-formed
  // UTF-8.
  for (const char* text : {"é", "Weiß", "😀", "漢", "\xFF", "ok\xD0"}) {
    EXPECT_FALSE(codePage.FromUtf8(text).has_value()) << text;
  }
}

}  // namespace
}  // namespace platform::headless
