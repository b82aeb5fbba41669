/*
 * Reads the primary screen's size from the system metrics, and one screen pixel through the
 * desktop device context, which is released after each read.
 */
#include "platform/win32/Win32Desktop.h"

#include <windows.h>

namespace platform::win32 {

ScreenSize Win32Desktop::Size() {
  return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

std::uint32_t Win32Desktop::PixelAt(int x, int y) {
  HDC screen = GetDC(nullptr);
  if (!screen) return 0;
  const COLORREF colour = GetPixel(screen, x, y);
  ReleaseDC(nullptr, screen);
  return colour == CLR_INVALID ? 0 : colour & 0x00FFFFFFu;
}

}  // namespace platform::win32
