/*
 * Checks that Win32MessageBoxes shows a modal box with the given text and caption and returns only
 * once OK is pressed. Show blocks the calling thread, so each test first starts a BoxCloser
 * thread. That thread finds the box by caption, copies its text and posts OK. The test then waits
 * for the thread before it checks what the thread saw.
 */
#include "platform/win32/Win32MessageBoxes.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "WineTestSupport.h"

namespace platform::win32 {
namespace {

// Finds the box by its caption from another thread, reads its text and presses OK.
struct BoxCloser {
  explicit BoxCloser(std::wstring boxCaption) : caption(std::move(boxCaption)) {}
  std::wstring caption;
  std::wstring text;
  bool found = false;

  static DWORD WINAPI Run(void* self) {
    auto* closer = static_cast<BoxCloser*>(self);
    // Up to 400 tries 25 ms apart, so the search gives up after about 10 s, inside the 15 s the
    // tests wait for this thread.
    for (int i = 0; i < 400 && !closer->found; ++i) {
      if (const HWND box = FindWindowW(L"#32770", closer->caption.c_str())) {
        wchar_t text[256] = {};
        GetDlgItemTextW(box, 0xFFFF, text, 256);
        closer->text = text;
        closer->found = true;
        // Posted rather than sent, so this thread does not block on the thread that owns the box.
        PostMessageW(box, WM_COMMAND, IDOK, 0);
      } else {
        Sleep(25);
      }
    }
    return 0;
  }
};

TEST(Win32MessageBoxes, ShowsTheTextUnderTheCaptionUntilOkIsPressed) {
  BoxCloser closer(L"Tessaro проверка");
  const HANDLE thread = CreateThread(nullptr, 0, &BoxCloser::Run, &closer, 0, nullptr);
  ASSERT_TRUE(thread);
  Win32MessageBoxes boxes;
  boxes.Show(WindowHandle::None, "ERROR: Procedure: DateTimeTimer. Function: GetLocaleInfo",
             "Tessaro проверка");
  // Show has returned, so the box is closed; the wait lets the closer finish writing found and
  // text before they are read here.
  WaitForSingleObject(thread, 15000);
  CloseHandle(thread);
  EXPECT_TRUE(closer.found);
  EXPECT_EQ(winetest::Narrow(closer.text), "ERROR: Procedure: DateTimeTimer. Function: GetLocaleInfo");
}

int ticks = 0;
void CALLBACK CountTick(HWND, UINT, UINT_PTR, DWORD) { ++ticks; }
// Closes the box only after a few ticks have had their chance.
DWORD WINAPI CloseLater(void* closer) {
  Sleep(300);
  return BoxCloser::Run(closer);
}

TEST(Win32MessageBoxes, TimersOfTheThreadKeepFiringWhileTheBoxIsOpen) {
  ticks = 0;
  // A thread timer with no window: its ticks reach CountTick only when a message loop on this
  // thread dispatches them, and while Show blocks that can only be the box's own loop.
  const UINT_PTR timer = SetTimer(nullptr, 0, 20, &CountTick);
  BoxCloser closer(L"Tessaro timer");
  const HANDLE thread = CreateThread(nullptr, 0, &CloseLater, &closer, 0, nullptr);
  Win32MessageBoxes().Show(WindowHandle::None, "tick", "Tessaro timer");
  WaitForSingleObject(thread, 15000);
  CloseHandle(thread);
  KillTimer(nullptr, timer);
  EXPECT_TRUE(closer.found);
  // The box stays open at least 300 ms, about fifteen 20 ms periods, so more than two ticks shows
  // the timer kept running.
  EXPECT_GT(ticks, 2);
}

TEST(Win32MessageBoxes, AnOwnerThatIsGoneLeavesAnOwnerlessBox) {
  const HWND window = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                      GetModuleHandleW(nullptr), nullptr);
  const WindowHandle gone = ToWindowHandle(window);
  // The handle outlives the window, so Show is given an owner that no longer exists and must still
  // put up its box.
  DestroyWindow(window);
  BoxCloser closer(L"Tessaro owner");
  const HANDLE thread = CreateThread(nullptr, 0, &BoxCloser::Run, &closer, 0, nullptr);
  Win32MessageBoxes().Show(gone, "owner", "Tessaro owner");
  WaitForSingleObject(thread, 15000);
  CloseHandle(thread);
  EXPECT_TRUE(closer.found);
}

}  // namespace
}  // namespace platform::win32
