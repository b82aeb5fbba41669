// The floating clock as a real window: layered with black see-through and blend 200, topmost,
// never activated, at its remembered place, and hidden by its close picture.
#include "panel/TfrmClock.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "WineTestSupport.h"
#include "app/Globals.h"
#include "platform/win32/Win32Services.h"
#include "ui/Application.h"
#include "ui/win32/Win32Host.h"

namespace panel {
namespace {

using winetest::PumpUntil;

// Fixture for the clock tests. It installs a Win32 host and the services, and writes a settings
// file with a different clock place for each orientation. It then loads that file into the global
// Config, so each test's clock finds its place there.
class TfrmClockWin32 : public ::testing::Test {
 protected:
  // The host and services go in first, because Config is built from services.files and the
  // ProgramFolder set below. Album View holds 120,140 and Portrait View holds 140,120, so the
  // swapped numbers show which section the clock used.
  TfrmClockWin32() : services(platform::win32::MakeServices()) {
    ui::App().SetHost(&host);
    app::InstallServices(&services);
    const std::string settings =
        "[Album View]\r\nClockAppletLeft=120\r\nClockAppletTop=140\r\n"
        "[Portrait View]\r\nClockAppletLeft=140\r\nClockAppletTop=120\r\n";
    services.files->WriteFileAtomic(folder / "Tessaro.ini", settings);
    app::Global().ProgramFolder = folder.Path() + "\\";
    app::Global().Config = std::make_unique<app::Settings>(*services.files, *services.codePage,
                                                           app::Global().ProgramFolder);
    app::Global().Config->ReadAtStartup();
  }
  // Teardown runs in reverse order: the clock first, then FlushDestroyed, then Config, the folder
  // path, the services and the host. This way no global is left pointing at this fixture's objects
  // when the next test starts.
  ~TfrmClockWin32() override {
    clock.reset();
    ui::App().FlushDestroyed();
    app::Global().Config.reset();
    app::Global().ProgramFolder.clear();
    app::InstallServices(nullptr);
    ui::App().SetHost(nullptr);
  }

  HWND Window() { return static_cast<HWND>(clock->Peer().NativeHandle()); }

  // Declared before folder, services and clock, so it is destroyed after all of them.
  ui::win32::Win32Host host{GetModuleHandleW(nullptr)};
  winetest::TempFolder folder;
  platform::Services services;
  std::unique_ptr<TfrmClock> clock;
};

TEST_F(TfrmClockWin32, IsALayeredTopmostWindowThatDoesNotTakeTheInput) {
  // A window of ours has the input before the clock shows.
  const HWND active = CreateWindowExW(0, L"STATIC", L"typing here", WS_POPUP | WS_VISIBLE, 500, 300, 100, 50,
                                      nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  // One of our windows is made foreground first, so the test has something to compare against. If
  // Show activated the clock, the foreground window would change.
  SetForegroundWindow(active);
  host.ProcessMessages();
  const HWND before = GetForegroundWindow();

  clock = std::make_unique<TfrmClock>();
  // Creating the clock must not show it. Only Show does.
  EXPECT_FALSE(IsWindowVisible(Window()));
  clock->Show();
  host.ProcessMessages();
  EXPECT_TRUE(IsWindowVisible(Window()));
  EXPECT_EQ(GetForegroundWindow(), before);

  const LONG_PTR exStyle = GetWindowLongPtrW(Window(), GWL_EXSTYLE);
  EXPECT_TRUE(exStyle & WS_EX_NOACTIVATE);
  EXPECT_TRUE(exStyle & WS_EX_LAYERED);
  EXPECT_TRUE(exStyle & WS_EX_TOPMOST);
  // key starts at 1, not black, so a call that left it untouched could not pass the RGB(0,0,0)
  // check.
  COLORREF key = 1;
  BYTE alpha = 0;
  DWORD flags = 0;
  ASSERT_TRUE(GetLayeredWindowAttributes(Window(), &key, &alpha, &flags));
  EXPECT_EQ(key, RGB(0, 0, 0));
  EXPECT_EQ(alpha, 200);
  // Black is the colour key and 200 is the blend. Both flags must be set for both to apply.
  EXPECT_EQ(flags, static_cast<DWORD>(LWA_COLORKEY | LWA_ALPHA));
  wchar_t caption[64] = {};
  GetWindowTextW(Window(), caption, 64);
  EXPECT_EQ(winetest::Narrow(caption), "VivAviv Applet");
  DestroyWindow(active);
}

TEST_F(TfrmClockWin32, BelongsToTheDesktopSoItStaysWhileTheLauncherIsMinimised) {
  ui::Form launcher("Launcher");
  launcher.SetBounds(0, 0, 300, 200);
  ui::App().SetMainForm(&launcher);
  launcher.Show();
  clock = std::make_unique<TfrmClock>();
  clock->Show();
  host.ProcessMessages();
  // The clock has no owner window, so minimising the main form below leaves it on the screen.
  EXPECT_EQ(GetWindow(Window(), GW_OWNER), nullptr);
  ShowWindow(static_cast<HWND>(launcher.Peer().NativeHandle()), SW_MINIMIZE);
  host.ProcessMessages();
  EXPECT_TRUE(IsWindowVisible(Window()));
  // The clock is released while the launcher still exists and is still the main form.
  clock.reset();
  ui::App().SetMainForm(nullptr);
}

TEST_F(TfrmClockWin32, ShowsAtTheRememberedPlaceForTheScreensOrientation) {
  clock = std::make_unique<TfrmClock>();
  clock->Show();
  host.ProcessMessages();
  RECT r;
  GetWindowRect(Window(), &r);
  // The screen counts as landscape when it is wider than it is tall. Then the Album View place
  // 120,140 applies; otherwise the Portrait View place 140,120 does.
  const bool landscape = GetSystemMetrics(SM_CYSCREEN) < GetSystemMetrics(SM_CXSCREEN);
  EXPECT_EQ(r.left, landscape ? 120 : 140);
  EXPECT_EQ(r.top, landscape ? 140 : 120);
  EXPECT_EQ(r.right - r.left, 273);
  EXPECT_EQ(r.bottom - r.top, 83);
}

// Left button down or up through the system's input, where the pointer is.
void SendButton(DWORD flag) {
  // A single INPUT with zero coordinates and only a button flag. Without MOUSEEVENTF_MOVE, the
  // pointer stays where SetCursorPos put it.
  INPUT input = {};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flag;
  SendInput(1, &input, sizeof(INPUT));
}

TEST_F(TfrmClockWin32, DraggedWithTheSystemsInputItMovesAndRemembersItsPlace) {
  clock = std::make_unique<TfrmClock>();
  clock->Show();
  host.ProcessMessages();
  RECT before;
  GetWindowRect(Window(), &before);
  // On the strip, between the grip and the clock picture.
  POINT at{19, 12};
  ClientToScreen(Window(), &at);
  SetCursorPos(at.x, at.y);
  host.ProcessMessages();
  SendButton(MOUSEEVENTF_LEFTDOWN);
  ASSERT_TRUE(PumpUntil(host, [&] { return clock->Dragging(); }));
  // Three steps of 10 right and 7 down, each waiting up to 1000 ms for the left edge to follow,
  // add up to 30 and 21. The wait's result is not asserted; the checks after release catch a step
  // that was lost.
  for (int step = 1; step <= 3; ++step) {
    SetCursorPos(at.x + 10 * step, at.y + 7 * step);
    PumpUntil(host, [&] {
      RECT now;
      GetWindowRect(Window(), &now);
      return now.left == before.left + 10 * step;
    }, 1000);
  }
  SendButton(MOUSEEVENTF_LEFTUP);
  ASSERT_TRUE(PumpUntil(host, [&] { return !clock->Dragging(); }));
  RECT after;
  GetWindowRect(Window(), &after);
  EXPECT_EQ(after.left, before.left + 30);
  EXPECT_EQ(after.top, before.top + 21);

  // A fresh Settings object is read from disk, so this checks what the drag wrote to the file, not
  // an in-memory cache.
  app::Settings saved(*services.files, *services.codePage, app::Global().ProgramFolder);
  saved.ReadAtStartup();
  const bool landscape = GetSystemMetrics(SM_CYSCREEN) < GetSystemMetrics(SM_CXSCREEN);
  const app::OrientationSettings& view = landscape ? saved.Cache().AlbumView : saved.Cache().PortraitView;
  EXPECT_EQ(view.ClockAppletLeft, after.left);
  EXPECT_EQ(view.ClockAppletTop, after.top);
}

TEST_F(TfrmClockWin32, PressingTheKeyboardPictureOpensTheKeyboardWithoutActivatingTheClock) {
  clock = std::make_unique<TfrmClock>();
  int opened = 0;
  // Counting the calls lets the test expect exactly one opening per click.
  clock->ShowKeyboard = [&] { ++opened; };
  clock->Show();
  host.ProcessMessages();
  POINT at{100, 12};
  ClientToScreen(Window(), &at);
  SetCursorPos(at.x, at.y);
  host.ProcessMessages();
  SendButton(MOUSEEVENTF_LEFTDOWN);
  SendButton(MOUSEEVENTF_LEFTUP);
  EXPECT_TRUE(PumpUntil(host, [&] { return opened == 1; }));
  // The click must reach the clock without making it the foreground window.
  EXPECT_NE(GetForegroundWindow(), Window());
}

}  // namespace
}  // namespace panel
