#include "platform/win32/Win32AnsiCodePage.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "WineTestSupport.h"

namespace platform::win32 {
namespace {

// run.sh runs these under Wine's Western (1252) and Cyrillic (1251) code pages and says which
// one to expect; Wine takes it from the Unix locale.
UINT ExpectedCodePage() {
  const char* expected = std::getenv("TESSARO_EXPECT_ACP");
  return expected ? static_cast<UINT>(std::atoi(expected)) : GetACP();
}

struct Case {
  const char* utf8;
  std::optional<std::string> ansi;  // nothing: no exact form in this code page
};

TEST(Win32AnsiCodePage, ConvertsExactlyOrNotAtAll) {
  ASSERT_EQ(GetACP(), ExpectedCodePage());
  const std::vector<Case> common = {
      {"", std::string()},
      {"Notepad++ 1.0", std::string("Notepad++ 1.0")},
      {"\xC4\x81", std::nullopt},  // a with macron: a best fit would make it "a"
      {"\xE2\x88\x9E", std::nullopt},  // infinity: a best fit would make it "8"
      {"\xF0\x9F\x98\x80", std::nullopt},
  };
  std::vector<Case> cases = common;
  if (GetACP() == 1251) {
    cases.push_back({"Ёлка", std::string("\xA8\xEB\xEA\xE0")});
    cases.push_back({"€ и №", std::string("\x88 \xE8 \xB9")});
    cases.push_back({"café", std::nullopt});
  } else if (GetACP() == 1252) {
    cases.push_back({"café €", std::string("caf\xE9 \x80")});
    cases.push_back({"Ёлка", std::nullopt});
  }
  Win32AnsiCodePage page;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(page.FromUtf8(c.utf8), c.ansi);
    if (c.ansi) {
      EXPECT_EQ(page.ToUtf8(*c.ansi), c.utf8);
    }
  }
}

}  // namespace
}  // namespace platform::win32
