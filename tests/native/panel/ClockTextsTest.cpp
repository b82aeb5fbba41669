// The texts of the clock and layout labels, and the list of installed layouts.
#include "panel/ClockTexts.h"

#include <gtest/gtest.h>

#include "panel/KeyboardLayoutList.h"
#include "platform/headless/FakeLocale.h"

namespace panel {
namespace {

// One layout name and the short text expected from it.
struct AbbreviationCase {
  std::string name;
  std::string abbreviation;
};

class LayoutAbbreviationTable : public ::testing::TestWithParam<AbbreviationCase> {};

// The rule: take the first three characters after the first "(", or, when there is no "(", the
// first three of the whole name.
TEST_P(LayoutAbbreviationTable, TakesThreeCharactersAfterTheParenthesisOrFromTheStart) {
  EXPECT_EQ(LayoutAbbreviation(GetParam().name), GetParam().abbreviation);
}

// "Xx (AB)" keeps the closing ")" because nothing is stripped after the three characters. "Xx ("
// has nothing after "(" and gives "". "Ab" is shorter than three characters and stays whole. "Рос"
// is mapped to "Рус" whether it comes from a parenthesis or stands alone.
INSTANTIATE_TEST_SUITE_P(Cases, LayoutAbbreviationTable,
                         ::testing::Values(AbbreviationCase{"Русский", "Рус"},
                                           // The Russian layout's country reads as its language, never "Рос".
                                           AbbreviationCase{"Русский (Россия)", "Рус"}, AbbreviationCase{"Рос", "Рус"},
                                           AbbreviationCase{"Английский (США)", "США"},
                                           AbbreviationCase{"Русский (Молдова)", "Мол"},
                                           AbbreviationCase{"English (United States)", "Uni"},
                                           AbbreviationCase{"Українська", "Укр"}, AbbreviationCase{"Deutsch", "Deu"},
                                           // Only the first "(" counts, and whatever follows it.
                                           AbbreviationCase{"Español (España, alfabetización (int))", "Esp"},
                                           AbbreviationCase{"Xx (AB)", "AB)"}, AbbreviationCase{"Xx (", ""},
                                           AbbreviationCase{"Ab", "Ab"}, AbbreviationCase{"", ""},
                                           // Characters, not bytes: a four-byte character is one of the three.
                                           AbbreviationCase{"(😀ab)", "😀ab"}));

// Index 0 is Sunday, matching the system's day-of-week numbering. Each entry comes from its own
// field of the texts, so changing Sunday alone leaves Monday at index 1 untouched.
TEST(WeekdayTexts, StartOnSundaySoTheSystemsDayOfTheWeekIndexesThem) {
  app::TranslationTexts texts = app::BuiltInTranslation();
  EXPECT_EQ(WeekdayTexts(texts), (std::array<std::string, 7>{"Вс", "Пн", "Вт", "Ср", "Чт", "Пт", "Сб"}));
  texts.Sunday = "Sun";
  EXPECT_EQ(WeekdayTexts(texts)[0], "Sun");
  EXPECT_EQ(WeekdayTexts(texts)[1], "Пн");
}

struct TimeCase {
  int hour;
  int minute;
  std::string time;
};

class TimeTextTable : public ::testing::TestWithParam<TimeCase> {};

// TimeText pads both fields to two digits, so 9:05 becomes "09:05". PanelTimeText joins the date,
// the weekday plus ". ", and that time: for hour 21, minute 8 it gives "12.12.2026 Сб. 21:08".
TEST_P(TimeTextTable, IsTwoDigitHoursFrom00To23AndTwoDigitMinutes) {
  platform::LocalTime time;
  time.hour = GetParam().hour;
  time.minute = GetParam().minute;
  EXPECT_EQ(TimeText(time), GetParam().time);
  EXPECT_EQ(PanelTimeText("12.12.2026", "Сб", time), "12.12.2026 Сб. " + GetParam().time);
}

INSTANTIATE_TEST_SUITE_P(Cases, TimeTextTable,
                         ::testing::Values(TimeCase{21, 8, "21:08"}, TimeCase{0, 0, "00:00"}, TimeCase{9, 5, "09:05"},
                                           TimeCase{12, 30, "12:30"}, TimeCase{23, 59, "23:59"}));

TEST(GetKLList, ListsEveryInstalledLayoutWithItsLanguageNameInTheSystemsOrder) {
  platform::headless::FakeLocale locale;
  const auto dvorak = static_cast<platform::KeyboardLayout>(0xF0020409);
  const auto unnamed = static_cast<platform::KeyboardLayout>(0x04420442);
  locale.installed = {platform::headless::FakeLocale::kEnglishUS, platform::headless::FakeLocale::kRussian, dvorak,
                      unnamed};
  // The list starts with a stale entry, and the expected result does not contain it: GetKLList
  // replaces the list rather than appending to it.
  std::vector<KeyboardLayoutEntry> list{{"stale", platform::KeyboardLayout::None}};
  GetKLList(locale, list);
  // The language is the handle's lower word: Dvorak is English too. A language without a
  // name keeps its place with an empty text.
  EXPECT_EQ(list, (std::vector<KeyboardLayoutEntry>{{"Английский (США)", platform::headless::FakeLocale::kEnglishUS},
                                                    {"Русский", platform::headless::FakeLocale::kRussian},
                                                    {"Английский (США)", dvorak},
                                                    {"", unnamed}}));
}

// With 45 layouts installed only 40 are listed. The five past the limit are dropped, even though
// all of them are the same layout.
TEST(GetKLList, TakesAtMostFortyLayouts) {
  platform::headless::FakeLocale locale;
  locale.installed.assign(45, platform::headless::FakeLocale::kRussian);
  std::vector<KeyboardLayoutEntry> list;
  GetKLList(locale, list);
  EXPECT_EQ(list.size(), 40u);
}

}  // namespace
}  // namespace panel
