#pragma once
// The user's clock, date format, language names and keyboard layouts.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/TopLevelWindows.h"

namespace platform {

// A keyboard layout handle as an opaque number. Its lower 16 bits are the layout's language,
// its upper 16 bits the physical layout.
enum class KeyboardLayout : std::uint64_t { None = 0 };

inline std::uint16_t LanguageOf(KeyboardLayout layout) {
  return static_cast<std::uint16_t>(static_cast<std::uint64_t>(layout) & 0xFFFF);
}

// A moment of the local clock, as the system gives it.
struct LocalTime {
  int year = 2000;
  int month = 1;      // 1–12
  int day = 1;        // 1–31
  int dayOfWeek = 6;  // 0 = Sunday … 6 = Saturday
  int hour = 0;       // 0–23
  int minute = 0;
  int second = 0;
  bool operator==(const LocalTime&) const = default;
};

class Locale {
 public:
  virtual ~Locale() = default;

  // --- Date and time ---
  virtual LocalTime Now() = 0;
  // The day of `date` in the user's short date format; the time of day plays no part.
  virtual std::string ShortDate(const LocalTime& date) = 0;

  // --- Languages ---
  // The full name of a language in the user's language, at most 256 characters; nothing when
  // the system has no name for it.
  virtual std::optional<std::string> LanguageName(std::uint16_t languageId) = 0;

  // --- Keyboard layouts ---
  // The installed layouts in the system's order, at most `limit` of them.
  virtual std::vector<KeyboardLayout> InstalledLayouts(int limit) = 0;
  // The layout of the thread that owns the foreground window; None when no window has the
  // input.
  virtual KeyboardLayout ForegroundLayout() = 0;
  // The layout this program types with.
  virtual KeyboardLayout ActiveLayout() = 0;
  // Makes the layout before or after the active one in the installed list this program's
  // layout; false when the system refused.
  virtual bool ActivatePreviousLayout() = 0;
  virtual bool ActivateNextLayout() = 0;
  // Makes `layout` this program's layout; false when the system refused.
  virtual bool ActivateLayout(KeyboardLayout layout) = 0;
  // Asks `window` to type with `layout` (the system's input-language change request) and waits
  // for its answer, but not for a window that has stopped answering. False when the request
  // did not get through.
  virtual bool RequestLayout(WindowHandle window, KeyboardLayout layout) = 0;
};

}  // namespace platform
