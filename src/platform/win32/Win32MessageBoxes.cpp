#include "platform/win32/Win32MessageBoxes.h"

#include <windows.h>

#include "platform/win32/WideText.h"

namespace platform::win32 {

void Win32MessageBoxes::Show(WindowHandle owner, const std::string& text, const std::string& caption) {
  HWND window = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(owner));
  // An owner that has gone away would make the box ownerless anyway; say so plainly.
  if (window && !IsWindow(window)) window = nullptr;
  MessageBoxW(window, Wide(text).c_str(), Wide(caption).c_str(), MB_OK);
}

}  // namespace platform::win32
