#pragma once
// UTF-8 inside the program, UTF-16 at the Win32 API. wchar_t is 16 bits on Windows, so the
// conversion is the program's own UTF-8/UTF-16 one.
#include <string>
#include <string_view>

#include "platform/Unicode.h"

namespace platform::win32 {

static_assert(sizeof(wchar_t) == sizeof(char16_t));

inline std::wstring Wide(std::string_view utf8) {
  const std::u16string u = Utf8ToUtf16(utf8);
  return std::wstring(u.begin(), u.end());
}

inline std::string Narrow(std::wstring_view wide) {
  return Utf16ToUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(wide.data()), wide.size()));
}

// A path or name with a NUL inside would reach the API cut short and name something else.
inline bool UsableName(std::string_view utf8) {
  return !utf8.empty() && utf8.find('\0') == std::string_view::npos;
}

}  // namespace platform::win32
