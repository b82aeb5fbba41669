/*
 * Exercises Win32TopLevelWindows against real windows this test creates. It covers listing in
 * z-order, titles, style and owner facts, minimising, restoring, bringing to the front, and
 * finding a window's program file and icons. TestWindow keeps a shown window for the length of a
 * scope. Pump and PumpUntil dispatch this thread's messages so that state changes have taken
 * effect before they are checked. The fixture's IsTask feeds the object's Facts to
 * screen::IsTaskWindow, so the task-window rules meet real window styles.
 */
#include "platform/win32/Win32TopLevelWindows.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/Unicode.h"

#include "WineTestSupport.h"
#include "platform/win32/Win32Process.h"
#include "screen/WindowButtons.h"

namespace platform::win32 {
namespace {

void Pump() {
  MSG message;
  // Removes and dispatches every queued message without waiting, and returns once the queue is
  // empty.
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// Pumps messages until `done` holds, for at most `limitMs`.
template <class Condition>
bool PumpUntil(Condition done, DWORD limitMs = 5000) {
  const DWORD start = GetTickCount();
  for (;;) {
    Pump();
    if (done()) return true;
    // Unsigned subtraction keeps the elapsed time right even if the tick count wraps between the
    // two reads.
    if (GetTickCount() - start > limitMs) return false;
    Sleep(10);
  }
}

// A real top-level window of this test, shown while the object lives.
class TestWindow {
 public:
  explicit TestWindow(const std::wstring& title, DWORD exStyle = 0,
                      DWORD style = WS_OVERLAPPEDWINDOW, HWND owner = nullptr) {
    // A static local, so the class is registered once per process however many TestWindows are
    // made.
    static const bool registered = [] {
      WNDCLASSW windowClass{};
      windowClass.lpfnWndProc = DefWindowProcW;
      windowClass.hInstance = GetModuleHandleW(nullptr);
      windowClass.lpszClassName = L"TessaroTopLevelTestWindow";
      windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
      return RegisterClassW(&windowClass) != 0;
    }();
    (void)registered;
    window_ = CreateWindowExW(exStyle, L"TessaroTopLevelTestWindow", title.c_str(), style, 60, 60,
                              320, 200, owner, nullptr, GetModuleHandleW(nullptr), nullptr);
    // Shown and pumped before the constructor ends, so the window is listed and visible at once.
    ShowWindow(window_, SW_SHOWNORMAL);
    UpdateWindow(window_);
    Pump();
  }
  ~TestWindow() {
    if (window_) DestroyWindow(window_);
    Pump();
  }
  // Copies are deleted because each object destroys its window in the destructor; two copies would
  // destroy it twice.
  TestWindow(const TestWindow&) = delete;
  TestWindow& operator=(const TestWindow&) = delete;

  HWND Hwnd() const { return window_; }
  WindowHandle Handle() const { return ToWindowHandle(window_); }
  void Destroy() {
    DestroyWindow(window_);
    // Nulled so the destructor does not destroy the window a second time.
    window_ = nullptr;
    Pump();
  }

 private:
  HWND window_ = nullptr;
};

class Win32TopLevelWindowsTest : public ::testing::Test {
 protected:
  bool Listed(WindowHandle window) {
    const std::vector<WindowHandle> all = windows.List();
    return std::find(all.begin(), all.end(), window) != all.end();
  }
  bool IsTask(WindowHandle window) {
    // The lambda looks up each window's facts through this fixture's own Win32TopLevelWindows
    // object.
    return screen::IsTaskWindow(window, WindowHandle::None,
                                [this](WindowHandle w) { return windows.Facts(w); });
  }

  Win32TopLevelWindows windows;
};

TEST_F(Win32TopLevelWindowsTest, AWindowOfTheTestIsATaskWindowWithItsTitle) {
  TestWindow window(L"Окно задачи — Tessaro ✓");
  ASSERT_TRUE(window.Hwnd());
  EXPECT_TRUE(Listed(window.Handle()));
  EXPECT_TRUE(IsTask(window.Handle()));
  EXPECT_EQ(windows.Title(window.Handle()), "Окно задачи — Tessaro ✓");
  const auto facts = windows.Facts(window.Handle());
  ASSERT_TRUE(facts);
  EXPECT_TRUE(facts->visible);
  EXPECT_TRUE(facts->style & window_style::Visible);
  EXPECT_EQ(facts->owner, WindowHandle::None);
}

TEST_F(Win32TopLevelWindowsTest, ToolWindowsOwnedPopupsAndHiddenWindowsAreNot) {
  TestWindow main(L"Main");
  TestWindow tool(L"Palette", WS_EX_TOOLWINDOW);
  TestWindow popup(L"Dialog", 0, WS_POPUP | WS_CAPTION, main.Hwnd());
  TestWindow hidden(L"Hidden");
  // Hidden after construction, since TestWindow always shows its window.
  ShowWindow(hidden.Hwnd(), SW_HIDE);
  // All three stay in List, which holds hidden, tool and owned windows too, yet none counts as a
  // task.
  for (const TestWindow* w : {&tool, &popup, &hidden}) {
    EXPECT_TRUE(Listed(w->Handle()));
    EXPECT_FALSE(IsTask(w->Handle())) << windows.Title(w->Handle());
  }
  const auto facts = windows.Facts(popup.Handle());
  ASSERT_TRUE(facts);
  EXPECT_EQ(facts->owner, main.Handle());
  EXPECT_EQ(facts->parent, main.Handle());  // a pop-up's parent is its owner
  EXPECT_TRUE(IsTask(main.Handle()));
}

TEST_F(Win32TopLevelWindowsTest, TheListRunsInZOrderFromTheTop) {
  TestWindow lower(L"Lower");
  TestWindow upper(L"Upper");
  // Upper was created second; SetWindowPos makes certain it is on top before the order is read.
  SetWindowPos(upper.Hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  Pump();
  const std::vector<WindowHandle> all = windows.List();
  const auto up = std::find(all.begin(), all.end(), upper.Handle());
  const auto low = std::find(all.begin(), all.end(), lower.Handle());
  ASSERT_NE(up, all.end());
  ASSERT_NE(low, all.end());
  // The iterators compare by position, so upper must come before lower in the list.
  EXPECT_LT(up, low);
}

TEST_F(Win32TopLevelWindowsTest, MinimiseAndBringBack) {
  TestWindow window(L"Minimise me");
  TestWindow other(L"Other");
  // Another window is put in front first, so BringToFront really has to change the foreground
  // window.
  SetForegroundWindow(other.Hwnd());
  Pump();

  windows.Minimize(window.Handle());
  // Minimising may complete only after messages are handled, hence the pumped wait instead of an
  // immediate check.
  EXPECT_TRUE(PumpUntil([&] { return windows.IsMinimized(window.Handle()); }));

  windows.BringToFront(window.Handle());
  EXPECT_TRUE(PumpUntil([&] {
    return !windows.IsMinimized(window.Handle()) && windows.Foreground() == window.Handle();
  }));
}

TEST_F(Win32TopLevelWindowsTest, SwitchingToAMinimisedWindowRestoresIt) {
  TestWindow window(L"Switch to me");
  ShowWindow(window.Hwnd(), SW_MINIMIZE);
  Pump();
  ASSERT_TRUE(windows.IsMinimized(window.Handle()));
  windows.SwitchTo(window.Handle());
  EXPECT_TRUE(PumpUntil([&] { return !windows.IsMinimized(window.Handle()); }));
}

TEST_F(Win32TopLevelWindowsTest, AClosedWindowHasNoFactsAndATitleIsReadToTwoHundredFiftyFive) {
  TestWindow window(std::wstring(300, L'ж'));
  // A 300-character title reads back as 255 characters.
  EXPECT_EQ(platform::CharCount(windows.Title(window.Handle())), 255u);
  const WindowHandle gone = window.Handle();
  window.Destroy();
  // Once destroyed, the old handle yields no facts and is gone from the list.
  EXPECT_FALSE(windows.Facts(gone));
  EXPECT_FALSE(Listed(gone));
}

TEST_F(Win32TopLevelWindowsTest, FindsTheProgramFileAndIconsOfThisProcess) {
  TestWindow window(L"Mine");
  const std::string file = windows.ProgramFile(window.Handle());
  const std::string self = Win32Process().ExecutablePath();
  EXPECT_EQ(lstrcmpiW(winetest::Wide(file).c_str(), winetest::Wide(self).c_str()), 0)
      << file << " / " << self;

  // The test program has no icon of its own: it gets the system's default program icon.
  const ProgramIcons icons = windows.Icons(file);
  ASSERT_EQ(icons.largeIcon.Width(), 32);
  ASSERT_EQ(icons.largeIcon.Height(), 32);
  ASSERT_EQ(icons.smallIcon.Width(), 16);
  ASSERT_EQ(icons.smallIcon.Height(), 16);
  const auto& pixels = icons.largeIcon.Pixels();
  // At least one fully opaque pixel shows that the icon has real content, not a blank picture.
  EXPECT_TRUE(std::any_of(pixels.begin(), pixels.end(), [](ui::Argb p) { return ui::AlphaOf(p) == 255; }));
  // An empty path and a missing file both get the same default icons as this program.
  EXPECT_EQ(windows.Icons("").largeIcon, icons.largeIcon);
  EXPECT_EQ(windows.Icons(winetest::ProgramFolder() + "no such program.exe").smallIcon, icons.smallIcon);
}

TEST_F(Win32TopLevelWindowsTest, AProgramWithAnIconGivesItsOwn) {
  wchar_t system[MAX_PATH];
  GetSystemDirectoryW(system, MAX_PATH);
  const std::string notepad = winetest::Narrow(system) + "\\notepad.exe";
  const ProgramIcons own = windows.Icons(notepad);
  const ProgramIcons fallback = windows.Icons("");
  ASSERT_EQ(own.largeIcon.Width(), 32);
  ASSERT_EQ(own.smallIcon.Width(), 16);
  // Notepad's icon must differ from the default one, so it came from its own file.
  EXPECT_NE(own.largeIcon, fallback.largeIcon);
  // Icons keep their transparency: a corner of the picture is see-through, its middle is not.
  EXPECT_TRUE(own.largeIcon.HasAlpha());
}

}  // namespace
}  // namespace platform::win32
