/*
 * Checks Win32Locale against the Windows clock, locale and keyboard-layout calls. It covers the
 * local time and its weekday, short dates, language names by id, the installed layouts and
 * switching between them, and asking a window to change its layout. The Win32LocaleWithTwoLayouts
 * fixture tries to load the Russian layout for the tests that need a second one. It skips those
 * tests when no second layout comes back. The other tests only need the layout already active.
 */
#include "platform/win32/Win32Locale.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "WineTestSupport.h"

namespace platform::win32 {
namespace {

// Day of the week of a date in the Gregorian calendar, 0 = Sunday.
int WeekdayOf(int year, int month, int day) {
  // January and February are counted as months of the previous year, so a leap day falls at that
  // year's end. For 2026-12-12: 2026 + 506 - 20 + 5 + 4 + 12 = 2533, and 2533 % 7 = 6, a Saturday.
  static const int offsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  if (month < 3) --year;
  return (year + year / 4 - year / 100 + year / 400 + offsets[month - 1] + day) % 7;
}

TEST(Win32Locale, NowIsTheLocalClockWithItsWeekday) {
  Win32Locale locale;
  SYSTEMTIME before;
  GetLocalTime(&before);
  // Only the year is compared with the earlier reading, since the minutes can turn between the two
  // calls.
  const LocalTime now = locale.Now();
  EXPECT_EQ(now.year, before.wYear);
  EXPECT_GE(now.month, 1);
  EXPECT_LE(now.month, 12);
  EXPECT_EQ(now.dayOfWeek, WeekdayOf(now.year, now.month, now.day));
  EXPECT_LT(now.hour, 24);
  EXPECT_LT(now.minute, 60);
}

TEST(Win32Locale, ShortDateNamesTheDayMonthAndYear) {
  Win32Locale locale;
  const std::string saturday = locale.ShortDate({2026, 12, 12, 6, 21, 8, 0});
  const std::string sunday = locale.ShortDate({2026, 12, 13, 0, 21, 8, 0});
  // Looking for "12" and "26" lets both a two-digit and a four-digit year pass.
  EXPECT_NE(saturday.find("12"), std::string::npos) << saturday;
  EXPECT_NE(saturday.find("26"), std::string::npos) << saturday;
  EXPECT_NE(sunday.find("13"), std::string::npos) << sunday;
  // A short date has no time in it, so the hour changes nothing.
  EXPECT_EQ(locale.ShortDate({2026, 12, 12, 6, 3, 0, 0}), saturday);
}

TEST(Win32Locale, NamesLanguagesAndNothingForAnIdThatIsNoLanguage) {
  Win32Locale locale;
  // 0x0409 is English (United States) and 0x0419 is Russian. Their names must differ.
  const auto english = locale.LanguageName(0x0409);
  ASSERT_TRUE(english);
  EXPECT_NE(english->find("English"), std::string::npos) << *english;
  EXPECT_NE(english->find("("), std::string::npos) << *english;
  const auto russian = locale.LanguageName(0x0419);
  ASSERT_TRUE(russian);
  EXPECT_NE(*russian, *english);
  // The upper word of a layout such as US-Dvorak (0xF0020409) names no language.
  EXPECT_FALSE(locale.LanguageName(0xF002));
}

TEST(Win32Locale, ListsTheInstalledLayoutsWithinTheLimit) {
  Win32Locale locale;
  // The list is capped at 40 and must include the active layout, and every entry's language must
  // have a name. A limit of 1 gives exactly one entry, and a limit of 0 gives none.
  const auto layouts = locale.InstalledLayouts(40);
  ASSERT_FALSE(layouts.empty());
  EXPECT_LE(layouts.size(), 40u);
  EXPECT_NE(std::find(layouts.begin(), layouts.end(), locale.ActiveLayout()), layouts.end());
  for (KeyboardLayout layout : layouts) EXPECT_TRUE(locale.LanguageName(LanguageOf(layout)));
  EXPECT_EQ(locale.InstalledLayouts(1).size(), 1u);
  EXPECT_TRUE(locale.InstalledLayouts(0).empty());
}

TEST(Win32Locale, TheLayoutOfTheForegroundWindowsThreadAndTheRequestToChangeIt) {
  Win32Locale locale;
  const KeyboardLayout own = locale.ActiveLayout();
  const HWND window = CreateWindowExW(0, L"STATIC", L"layout", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50,
                                      nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  ASSERT_TRUE(window);
  SetForegroundWindow(window);
  // SetForegroundWindow can be refused, so the foreground layout is checked only when the window
  // really got the foreground.
  if (GetForegroundWindow() == window) {
    EXPECT_EQ(locale.ForegroundLayout(), own);
  }
  const WindowHandle handle = ToWindowHandle(window);
  // Asking a live window for the current layout succeeds and changes nothing. After DestroyWindow
  // the same handle fails, as WindowHandle::None does.
  EXPECT_TRUE(locale.RequestLayout(handle, own));
  EXPECT_EQ(locale.ActiveLayout(), own);
  DestroyWindow(window);
  EXPECT_FALSE(locale.RequestLayout(handle, own));
  EXPECT_FALSE(locale.RequestLayout(WindowHandle::None, own));
}

TEST(Win32Locale, NextAndPreviousStayWithinTheInstalledLayouts) {
  Win32Locale locale;
  const KeyboardLayout first = locale.ActiveLayout();
  const auto layouts = locale.InstalledLayouts(40);
  // Moving to the next layout and back to the previous one returns to the first. None and 1 are
  // not layouts, so activating them fails and the layout stays as it was.
  EXPECT_TRUE(locale.ActivateNextLayout());
  EXPECT_NE(std::find(layouts.begin(), layouts.end(), locale.ActiveLayout()), layouts.end());
  EXPECT_TRUE(locale.ActivatePreviousLayout());
  EXPECT_EQ(locale.ActiveLayout(), first);
  EXPECT_FALSE(locale.ActivateLayout(KeyboardLayout::None));
  EXPECT_FALSE(locale.ActivateLayout(static_cast<KeyboardLayout>(1)));
  EXPECT_EQ(locale.ActiveLayout(), first);
}

// A second layout loaded for the test, and the first made active again afterwards.
class Win32LocaleWithTwoLayouts : public ::testing::Test {
 protected:
  void SetUp() override {
    first = locale.ActiveLayout();
    // Whatever loading did to the active layout, activating first again makes each test start from
    // the original one.
    russian = LoadKeyboardLayoutW(L"00000419", 0);
    // Wine answers with the one layout it has.
    if (!russian || Russian() == first) GTEST_SKIP() << "no second layout can be loaded here";
    ActivateKeyboardLayout(reinterpret_cast<HKL>(static_cast<std::uintptr_t>(first)), 0);
  }
  void TearDown() override {
    ActivateKeyboardLayout(reinterpret_cast<HKL>(static_cast<std::uintptr_t>(first)), 0);
  }
  // A KeyboardLayout carries the HKL's bits as an integer. The conversion goes through uintptr_t,
  // the reverse of what SetUp and TearDown do.
  KeyboardLayout Russian() const {
    return static_cast<KeyboardLayout>(reinterpret_cast<std::uintptr_t>(russian));
  }

  Win32Locale locale;
  KeyboardLayout first = KeyboardLayout::None;
  HKL russian = nullptr;
};

TEST_F(Win32LocaleWithTwoLayouts, SwitchesToAGivenLayoutAndToTheNextAndPreviousOne) {
  EXPECT_TRUE(locale.ActivateLayout(Russian()));
  EXPECT_EQ(locale.ActiveLayout(), Russian());
  EXPECT_TRUE(locale.ActivateLayout(first));
  EXPECT_EQ(locale.ActiveLayout(), first);

  // With two layouts, next and previous both reach the other one.
  EXPECT_TRUE(locale.ActivatePreviousLayout());
  EXPECT_EQ(locale.ActiveLayout(), Russian());
  EXPECT_TRUE(locale.ActivateNextLayout());
  EXPECT_EQ(locale.ActiveLayout(), first);
  EXPECT_EQ(LanguageOf(Russian()), 0x0419);
}

TEST_F(Win32LocaleWithTwoLayouts, AWindowAskedToChangeItsLayoutChangesItAndTheForegroundShowsIt) {
  const HWND window = CreateWindowExW(0, L"STATIC", L"layout", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50,
                                      nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  ASSERT_TRUE(window);
  SetForegroundWindow(window);
  const WindowHandle handle = ToWindowHandle(window);
  // The window belongs to this thread, so the change it is asked for shows in ActiveLayout. Once
  // the window is destroyed, the same request fails.
  EXPECT_TRUE(locale.RequestLayout(handle, Russian()));
  EXPECT_EQ(locale.ActiveLayout(), Russian());
  if (GetForegroundWindow() == window) {
    EXPECT_EQ(locale.ForegroundLayout(), Russian());
  }
  EXPECT_TRUE(locale.RequestLayout(handle, first));
  EXPECT_EQ(locale.ActiveLayout(), first);
  DestroyWindow(window);
  EXPECT_FALSE(locale.RequestLayout(handle, Russian()));
}

}  // namespace
}  // namespace platform::win32
