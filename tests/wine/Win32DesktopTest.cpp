/*
 * Checks Win32Desktop against the real screen: it must report a positive size, and PixelAt must
 * return the colour that a topmost window paints. PaintedWindow registers a class whose background
 * brush is kPaint and shows a popup of that class. Its destructor undoes the window, the class and
 * the brush. The pixel test polls until that painting can be read back from the screen.
 */
#include "platform/win32/Win32Desktop.h"

#include <gtest/gtest.h>

#include "WineTestSupport.h"

namespace platform::win32 {
namespace {

constexpr COLORREF kPaint = RGB(12, 200, 99);

// A topmost window filled with one colour, for as long as the object lives.
class PaintedWindow {
 public:
  // The class background brush lets DefWindowProcW erase the client area in kPaint, so no paint
  // handler is needed. UpdateWindow asks for that first paint at once.
  PaintedWindow() {
    brush_ = CreateSolidBrush(kPaint);
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"TessaroPaintedWindow";
    windowClass.hbrBackground = brush_;
    RegisterClassW(&windowClass);
    window_ = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, L"TessaroPaintedWindow", L"",
                              WS_POPUP, 100, 100, 200, 150, nullptr, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    ShowWindow(window_, SW_SHOWNORMAL);
    UpdateWindow(window_);
  }
  // The window is destroyed before its class is unregistered. The brush goes last because the
  // class used it.
  ~PaintedWindow() {
    DestroyWindow(window_);
    UnregisterClassW(L"TessaroPaintedWindow", GetModuleHandleW(nullptr));
    DeleteObject(brush_);
  }
  PaintedWindow(const PaintedWindow&) = delete;
  PaintedWindow& operator=(const PaintedWindow&) = delete;

  // The screen point at the middle of the window's inside.
  POINT Centre() const {
    RECT client;
    GetClientRect(window_, &client);
    POINT p{(client.right - client.left) / 2, (client.bottom - client.top) / 2};
    ClientToScreen(window_, &p);
    return p;
  }

  // Drains every queued message without blocking, so the pending paint messages get dispatched.
  static void Pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
  }

 private:
  HBRUSH brush_;
  HWND window_;
};

TEST(Win32Desktop, ReportsTheScreenSize) {
  Win32Desktop desktop;
  const ScreenSize size = desktop.Size();
  EXPECT_GT(size.width, 0);
  EXPECT_GT(size.height, 0);
}

TEST(Win32Desktop, ReadsTheColourAWindowShows) {
  PaintedWindow window;
  Win32Desktop desktop;
  const POINT centre = window.Centre();
  // The window reaches the screen once the display has mapped and painted it.
  std::uint32_t seen = 0;
  // Polls every 50 ms for up to 10 seconds, stopping as soon as the colour appears.
  const DWORD start = GetTickCount();
  do {
    PaintedWindow::Pump();
    seen = desktop.PixelAt(centre.x, centre.y);
    if (seen == kPaint) break;
    Sleep(50);
  } while (GetTickCount() - start < 10000);
  EXPECT_EQ(seen, kPaint) << std::hex << "at " << std::dec << centre.x << "," << centre.y;
  // PixelAt is compared directly with a COLORREF, so it must return the same byte layout as RGB.
  EXPECT_EQ(desktop.PixelAt(-5, -5), 0u) << "off the screen reads as black";
}

}  // namespace
}  // namespace platform::win32
