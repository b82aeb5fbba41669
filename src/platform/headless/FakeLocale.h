#pragma once
// A clock, date format, language names and keyboard layouts as the test sets them. The layout
// actions change the fake the way the system would and are recorded in order.
#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Locale.h"

namespace platform::headless {

class FakeLocale final : public Locale {
 public:
  static constexpr KeyboardLayout kRussian = static_cast<KeyboardLayout>(0x04190419);
  static constexpr KeyboardLayout kEnglishUS = static_cast<KeyboardLayout>(0x04090409);

  enum class Action { ActivatePrevious, ActivateNext, Activate, Request };
  struct Done {
    Action action;
    KeyboardLayout layout = KeyboardLayout::None;
    WindowHandle window = WindowHandle::None;
    bool operator==(const Done&) const = default;
  };

  LocalTime Now() override { return now; }
  std::string ShortDate(const LocalTime& date) override {
    char text[32];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", date.day, date.month, date.year);
    return text;
  }

  std::optional<std::string> LanguageName(std::uint16_t languageId) override {
    ++languageNameCalls;
    const auto it = languageNames.find(languageId);
    return it != languageNames.end() ? std::optional(it->second) : std::nullopt;
  }

  std::vector<KeyboardLayout> InstalledLayouts(int limit) override {
    std::vector<KeyboardLayout> list = installed;
    if (static_cast<int>(list.size()) > std::max(limit, 0)) list.resize(std::max(limit, 0));
    return list;
  }
  KeyboardLayout ForegroundLayout() override { return foreground.value_or(active); }
  KeyboardLayout ActiveLayout() override { return active; }
  bool ActivatePreviousLayout() override {
    done.push_back({Action::ActivatePrevious});
    return Step(-1);
  }
  bool ActivateNextLayout() override {
    done.push_back({Action::ActivateNext});
    return Step(+1);
  }
  bool ActivateLayout(KeyboardLayout layout) override {
    done.push_back({Action::Activate, layout});
    if (std::find(installed.begin(), installed.end(), layout) == installed.end()) return false;
    active = layout;
    return true;
  }
  bool RequestLayout(WindowHandle window, KeyboardLayout layout) override {
    done.push_back({Action::Request, layout, window});
    return true;
  }

  // A Saturday evening.
  LocalTime now{2026, 12, 12, 6, 21, 8, 0};
  // Names as a system with Russian names gives them.
  std::map<std::uint16_t, std::string> languageNames{{0x0419, "Русский"},
                                                     {0x0409, "Английский (США)"}};
  std::vector<KeyboardLayout> installed{kRussian, kEnglishUS};
  KeyboardLayout active = kRussian;
  // The layout of another program that has the input; nothing while this program has it.
  std::optional<KeyboardLayout> foreground;
  std::vector<Done> done;
  int languageNameCalls = 0;

 private:
  bool Step(int direction) {
    if (installed.empty()) return false;
    const auto it = std::find(installed.begin(), installed.end(), active);
    const int n = static_cast<int>(installed.size());
    const int index = it == installed.end() ? 0 : static_cast<int>(it - installed.begin());
    active = installed[static_cast<std::size_t>((index + direction + n) % n)];
    return true;
  }
};

}  // namespace platform::headless
