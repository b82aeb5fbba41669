/*
 * Serves the clock, date text, language names and keyboard layouts from the Win32
 * national-language and keyboard calls. KeyboardLayout values are HKL handles converted to
 * integers and back, so a layout read by one call can be handed to another. Switching to the
 * previous or next layout first asks the system for HKL_PREV or HKL_NEXT and, when that is
 * refused, steps through the installed list itself.
 */
#include "platform/win32/Win32Locale.h"

#include <windows.h>

#include <cstdio>

#include "platform/win32/WideText.h"

namespace platform::win32 {

namespace {

// How long a program may take to answer the layout request before we stop waiting.
constexpr UINT kRequestTimeoutMs = 2000;
// Room for the name itself; the buffer gets one more character for the terminating NUL.
constexpr int kLanguageNameChars = 256;
// More layouts than anyone installs.
constexpr int kMaxLayouts = 1000;

HKL ToHkl(KeyboardLayout layout) {
  return reinterpret_cast<HKL>(static_cast<std::uintptr_t>(layout));
}

KeyboardLayout FromHkl(HKL layout) {
  return static_cast<KeyboardLayout>(reinterpret_cast<std::uintptr_t>(layout));
}

}  // namespace

LocalTime Win32Locale::Now() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return {now.wYear, now.wMonth, now.wDay, now.wDayOfWeek, now.wHour, now.wMinute, now.wSecond};
}

std::string Win32Locale::ShortDate(const LocalTime& date) {
  SYSTEMTIME day{};
  day.wYear = static_cast<WORD>(date.year);
  day.wMonth = static_cast<WORD>(date.month);
  day.wDay = static_cast<WORD>(date.day);
  day.wDayOfWeek = static_cast<WORD>(date.dayOfWeek);
  wchar_t text[128];
  const int length = GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &day, nullptr, text, 128);
  // The returned length counts the terminating NUL, which is dropped; a length of 1 or less means
  // no usable text, and the digit form is used instead.
  if (length > 1) return Narrow(std::wstring_view(text, static_cast<std::size_t>(length - 1)));
  char digits[32];
  // Day and month are padded to two digits and the year to four.
  std::snprintf(digits, sizeof digits, "%02d.%02d.%04d", date.day, date.month, date.year);
  return digits;
}

std::optional<std::string> Win32Locale::LanguageName(std::uint16_t languageId) {
  wchar_t name[kLanguageNameChars + 1];
  const int length = GetLocaleInfoW(MAKELCID(languageId, SORT_DEFAULT), LOCALE_SLANGUAGE, name,
                                    kLanguageNameChars + 1);
  if (length <= 1) return std::nullopt;
  return Narrow(std::wstring_view(name, static_cast<std::size_t>(length - 1)));
}

std::vector<KeyboardLayout> Win32Locale::InstalledLayouts(int limit) {
  std::vector<KeyboardLayout> layouts;
  const int count = GetKeyboardLayoutList(0, nullptr);
  if (count <= 0 || limit <= 0) return layouts;
  // The list may have grown between the two calls; a second short read is still a list.
  std::vector<HKL> handles(static_cast<std::size_t>(count));
  // got may be below count if layouts went away in between; only what was returned is used, and no
  // more than limit entries.
  const int got = GetKeyboardLayoutList(count, handles.data());
  for (int i = 0; i < got && i < limit; ++i) layouts.push_back(FromHkl(handles[static_cast<std::size_t>(i)]));
  return layouts;
}

KeyboardLayout Win32Locale::ForegroundLayout() {
  const HWND foreground = GetForegroundWindow();
  if (!foreground) return KeyboardLayout::None;
  const DWORD thread = GetWindowThreadProcessId(foreground, nullptr);
  // Thread 0 would make GetKeyboardLayout report this thread's own layout, so it is treated as no
  // answer.
  if (thread == 0) return KeyboardLayout::None;
  return FromHkl(GetKeyboardLayout(thread));
}

KeyboardLayout Win32Locale::ActiveLayout() { return FromHkl(GetKeyboardLayout(0)); }

bool Win32Locale::ActivatePreviousLayout() {
  if (ActivateKeyboardLayout(reinterpret_cast<HKL>(HKL_PREV), KLF_ACTIVATE)) return true;
  return StepThroughList(-1);
}

bool Win32Locale::ActivateNextLayout() {
  if (ActivateKeyboardLayout(reinterpret_cast<HKL>(HKL_NEXT), KLF_ACTIVATE)) return true;
  return StepThroughList(+1);
}

bool Win32Locale::StepThroughList(int direction) {
  const std::vector<KeyboardLayout> layouts = InstalledLayouts(kMaxLayouts);
  if (layouts.empty()) return false;
  const KeyboardLayout active = ActiveLayout();
  std::size_t index = 0;
  while (index < layouts.size() && layouts[index] != active) ++index;
  // When the active layout is not in the list, stepping starts from the first entry.
  if (index == layouts.size()) index = 0;
  const std::size_t n = layouts.size();
  // Wraps at both ends: with 3 layouts and the active one at index 0, direction -1 gives (0 + 3 -
  // 1) % 3 = 2, the last layout.
  return ActivateLayout(layouts[direction > 0 ? (index + 1) % n : (index + n - 1) % n]);
}

bool Win32Locale::ActivateLayout(KeyboardLayout layout) {
  // 0 and 1 are the system's "previous" and "next", not layouts.
  if (static_cast<std::uint64_t>(layout) <= 1) return false;
  return ActivateKeyboardLayout(ToHkl(layout), KLF_ACTIVATE) != nullptr;
}

bool Win32Locale::RequestLayout(WindowHandle window, KeyboardLayout layout) {
  // WindowHandle carries the HWND as an integer.
  const HWND target = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(window));
  if (!target || !IsWindow(target)) return false;
  DWORD_PTR answer = 0;
  // A time-out makes the call return 0, so a hung or slow target counts as failure; the window's
  // own answer is not checked.
  return SendMessageTimeoutW(target, WM_INPUTLANGCHANGEREQUEST, 1,
                             static_cast<LPARAM>(reinterpret_cast<std::uintptr_t>(ToHkl(layout))),
                             SMTO_ABORTIFHUNG | SMTO_NORMAL, kRequestTimeoutMs, &answer) != 0;
}

}  // namespace platform::win32
