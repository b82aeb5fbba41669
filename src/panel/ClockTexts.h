#pragma once
// The texts of the clock and layout labels: the layout abbreviation, the weekday abbreviations
// and the date and time of the panel and of the floating clock.
#include <array>
#include <string>
#include <string_view>

#include "app/Translation.h"
#include "platform/Locale.h"

namespace panel {

// The three characters after the first "(" of a language name, or its first three when it has
// none; "Рос" reads "Рус" (Русский (Россия) and Русский both give "Рус").
std::string LayoutAbbreviation(std::string_view languageName);

// The seven weekday abbreviations, Sunday first, so that LocalTime::dayOfWeek indexes them.
std::array<std::string, 7> WeekdayTexts(const app::TranslationTexts& texts);

// "hh:mm", hours 00 to 23.
std::string TimeText(const platform::LocalTime& time);

// The panel's text: the short date, a blank, the weekday, ". " and the time, as in
// "12.12.2026 Сб. 21:08".
std::string PanelTimeText(std::string_view shortDate, std::string_view weekday,
                          const platform::LocalTime& time);

}  // namespace panel
