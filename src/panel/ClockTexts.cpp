/*
 * Builds the clock and layout texts as plain strings and touches no label, so DateTimeTimer
 * decides when each one is shown.
 */
#include "panel/ClockTexts.h"

#include <cstdio>

#include "platform/Unicode.h"

namespace panel {

std::string LayoutAbbreviation(std::string_view languageName) {
  // Without a "(" the whole name is cut, so "English" gives "Eng"; with one, "English (United
  // States)" gives "Uni".
  const std::size_t open = languageName.find('(');
  const std::string_view rest = open == std::string_view::npos ? languageName : languageName.substr(open + 1);
  std::string abbreviation(platform::TruncateChars(rest, 3));
  // The country of the Russian layout would read "Рос"; the language is what the user knows.
  if (abbreviation == "Рос") abbreviation = "Рус";
  return abbreviation;
}

std::array<std::string, 7> WeekdayTexts(const app::TranslationTexts& texts) {
  return {texts.Sunday,   texts.Monday, texts.Tuesday,  texts.Wednesday,
          texts.Thursday, texts.Friday, texts.Saturday};
}

std::string TimeText(const platform::LocalTime& time) {
  char text[16];
  // The % 100 keeps each field to two digits, or three with a minus sign, so the text always fits
  // the 16-byte buffer.
  std::snprintf(text, sizeof text, "%02d:%02d", time.hour % 100, time.minute % 100);
  return text;
}

std::string PanelTimeText(std::string_view shortDate, std::string_view weekday,
                          const platform::LocalTime& time) {
  std::string text;
  // The blank, the ". " and the five-character time add 8 bytes, which is within the 10 reserved.
  text.reserve(shortDate.size() + weekday.size() + 10);
  text.append(shortDate).append(" ").append(weekday).append(". ").append(TimeText(time));
  return text;
}

}  // namespace panel
