/*
 * Converts between the system ANSI code page and UTF-8 by way of UTF-16, sizing each result with a
 * first API call and filling it with a second. ToUtf8 gives empty text on any failure; FromUtf8
 * refuses text that cannot be written exactly.
 */
#include "platform/win32/Win32AnsiCodePage.h"

#include <windows.h>

#include <climits>

#include "platform/win32/WideText.h"

namespace platform::win32 {

std::string Win32AnsiCodePage::ToUtf8(std::string_view ansi) {
  // The API takes an int length, so longer input is turned away as empty text.
  if (ansi.empty() || ansi.size() > INT_MAX) return {};
  const int length = static_cast<int>(ansi.size());
  const int wideLength = MultiByteToWideChar(CP_ACP, 0, ansi.data(), length, nullptr, 0);
  if (wideLength <= 0) return {};
  std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');
  MultiByteToWideChar(CP_ACP, 0, ansi.data(), length, wide.data(), wideLength);
  return Narrow(wide);
}

std::optional<std::string> Win32AnsiCodePage::FromUtf8(std::string_view utf8) {
  if (utf8.empty()) return std::string();
  const std::wstring wide = Wide(utf8);
  // A limit well under INT_MAX keeps the int length later passed to the API in range.
  if (wide.size() > INT_MAX / 4) return std::nullopt;
  // With UTF-8 as the ANSI page every character has a form, and the API refuses the
  // used-default flag for it.
  if (GetACP() == CP_UTF8) return Narrow(wide);
  const int length = static_cast<int>(wide.size());
  BOOL usedDefault = FALSE;
  const int size = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), length, nullptr,
                                       0, nullptr, &usedDefault);
  // A zero size, or any character replaced by the default one, means the text has no exact ANSI
  // form.
  if (size <= 0 || usedDefault) return std::nullopt;
  std::string ansi(static_cast<std::size_t>(size), '\0');
  if (WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), length, ansi.data(), size,
                          nullptr, &usedDefault) != size ||
      usedDefault) {
    return std::nullopt;
  }
  return ansi;
}

}  // namespace platform::win32
