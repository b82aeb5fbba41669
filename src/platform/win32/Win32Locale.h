#pragma once
// The local clock, the user's date format, language names and keyboard layouts through the
// national-language and keyboard functions of Windows.
#include "platform/Locale.h"

namespace platform::win32 {

class Win32Locale final : public Locale {
 public:
  // GetLocalTime.
  LocalTime Now() override;
  // GetDateFormatW with the user's short date format; day.month.year in digits should the
  // system refuse the date.
  std::string ShortDate(const LocalTime& date) override;
  // GetLocaleInfoW, LOCALE_SLANGUAGE.
  std::optional<std::string> LanguageName(std::uint16_t languageId) override;
  // GetKeyboardLayoutList, asked for its length first so that a long list is cut, not lost.
  std::vector<KeyboardLayout> InstalledLayouts(int limit) override;
  // GetKeyboardLayout of the foreground window's thread.
  KeyboardLayout ForegroundLayout() override;
  KeyboardLayout ActiveLayout() override;
  // ActivateKeyboardLayout with HKL_PREV or HKL_NEXT (or the layout) and KLF_ACTIVATE. Where
  // the system does not take HKL_PREV and HKL_NEXT (Wine), the neighbour in the installed list.
  bool ActivatePreviousLayout() override;
  bool ActivateNextLayout() override;
  bool ActivateLayout(KeyboardLayout layout) override;
  // WM_INPUTLANGCHANGEREQUEST with wParam 1, sent with a time-out that gives up on a window
  // that has stopped answering (a hung program must not hang the launcher).
  bool RequestLayout(WindowHandle window, KeyboardLayout layout) override;

 private:
  bool StepThroughList(int direction);
};

}  // namespace platform::win32
