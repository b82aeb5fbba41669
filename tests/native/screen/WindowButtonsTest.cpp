// The window buttons: which windows get one, their sizes and order, and what a press does.
#include "screen/WindowButtons.h"

#include <gtest/gtest.h>

#include <map>

#include "HeadlessHostScope.h"
#include "platform/headless/FakeTopLevelWindows.h"

namespace screen {
namespace {

using platform::WindowFacts;
using platform::WindowHandle;
using platform::headless::FakeTopLevelWindows;
namespace ws = platform::window_style;
namespace wx = platform::window_ex_style;

// Turns a small number into a handle, so the tables can name fake windows by number; the handles
// carry identity only.
WindowHandle H(int n) { return static_cast<WindowHandle>(n); }

// ---- The task-window test ----

struct TaskCase {
  // Label printed with a failing case.
  const char* what;
  // The facts of window 1, the window under test.
  WindowFacts facts;
  bool expected;
};

// The visible style bit alone, the base style of every window that should pass the task-window
// test.
constexpr std::uint32_t kShown = ws::Visible;

class TaskWindowTable : public ::testing::TestWithParam<TaskCase> {};

TEST_P(TaskWindowTable, Decides) {
  // Window 1 is the one tested; window 2 is an owner that is a task window itself, window 3 an
  // owner that is not (a hidden one), window 9 this program's main window.
  std::map<WindowHandle, WindowFacts> facts{
      {H(1), GetParam().facts},
      {H(2), {kShown, 0, true, WindowHandle::None, WindowHandle::None}},
      {H(3), {0, 0, false, WindowHandle::None, WindowHandle::None}},
  };
  // Answers from the map and gives nullopt for any other handle, so H(7) stands for an owner that
  // has gone and H(9) has no facts.
  const WindowFactsOf factsOf = [&](WindowHandle w) -> std::optional<WindowFacts> {
    const auto it = facts.find(w);
    return it != facts.end() ? std::optional(it->second) : std::nullopt;
  };
  // H(9) is passed as this program's own window.
  EXPECT_EQ(IsTaskWindow(H(1), H(9), factsOf), GetParam().expected) << GetParam().what;
}

// By these cases, an owned window counts only with the application-window extended style, and then
// only when its owner is not a task window itself or is gone; the tool-window style rules a window
// out even together with the application-window style.
INSTANTIATE_TEST_SUITE_P(
    Cases, TaskWindowTable,
    ::testing::Values(
        TaskCase{"a shown window of its own", {kShown, 0, true, {}, {}}, true},
        TaskCase{"a child window", {kShown | ws::Child, 0, true, {}, {}}, false},
        TaskCase{"without the visible style", {0, 0, true, {}, {}}, false},
        TaskCase{"visible style, but inside a hidden one", {kShown, 0, false, {}, {}}, false},
        TaskCase{"a tool window", {kShown, wx::ToolWindow, true, {}, {}}, false},
        TaskCase{"an MDI child", {kShown, wx::MdiChild, true, {}, {}}, false},
        TaskCase{"with a parent", {kShown, 0, true, H(2), {}}, false},
        TaskCase{"owned, not an application window", {kShown, 0, true, {}, H(3)}, false},
        TaskCase{"owned application window, owner no task window", {kShown, wx::AppWindow, true, {}, H(3)}, true},
        TaskCase{"owned application window, owner a task window", {kShown, wx::AppWindow, true, {}, H(2)}, false},
        TaskCase{"owned application window, owner gone", {kShown, wx::AppWindow, true, {}, H(7)}, true},
        TaskCase{"an application tool window", {kShown, wx::AppWindow | wx::ToolWindow, true, {}, {}}, false}));

// Every handle reports the same shown window except H(5), which has no facts.
TEST(TaskWindow, NeitherThisProgramsWindowNorAGoneWindowIsOne) {
  const WindowFacts shown{kShown, 0, true, {}, {}};
  const WindowFactsOf factsOf = [&](WindowHandle w) -> std::optional<WindowFacts> {
    if (w == H(5)) return std::nullopt;
    return shown;
  };
  // Same facts as H(8); only being this program's window rules it out.
  EXPECT_FALSE(IsTaskWindow(H(9), H(9), factsOf));
  EXPECT_TRUE(IsTaskWindow(H(8), H(9), factsOf));
  // No facts at all gives false, not a failure.
  EXPECT_FALSE(IsTaskWindow(H(5), H(9), factsOf));
}

TEST(TaskWindow, AnOwnerChainInACircleEnds) {
  // 1 is owned by 2, 2 by 1, both application windows.
  const WindowFactsOf factsOf = [](WindowHandle w) -> std::optional<WindowFacts> {
    // Each window's owner is the other, so following owners without a guard would never end.
    return WindowFacts{kShown, wx::AppWindow, true, {}, w == H(1) ? H(2) : H(1)};
  };
  // It returns at all, with some answer for each of the two.
  IsTaskWindow(H(1), H(9), factsOf);
  // The answers are not checked; the test passes as long as both calls return.
  IsTaskWindow(H(2), H(9), factsOf);
}

// ---- Sizes ----

struct SizeCase {
  // Pixels between the two dividers' inner margins.
  int room;
  // Number of task windows to fit.
  int count;
  bool captions;
  bool big;
  // The first three values are top, width and height, as the row tests' bounds show.
  WindowButtonGeometry expected;
};

class WindowButtonSizeTable : public ::testing::TestWithParam<SizeCase> {};

TEST_P(WindowButtonSizeTable, Computes) {
  const SizeCase& c = GetParam();
  EXPECT_EQ(WindowButtonSize(c.room, c.count, c.captions, c.big), c.expected)
      << c.room << " px, " << c.count << " windows";
}

// Worked numbers: 12 windows need (100 + 2) · 12 = 1224 ≥ 1100, so 1100 div 12 − 2 = 89; 30
// uncaptioned windows need 30 · 30 = 900 > 600, so 600 div 30 − 2 = 18; 15 big buttons need 15 ·
// 52 = 780 > 600, so 600 div 15 − 2 = 38.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowButtonSizeTable,
    ::testing::Values(
        // Captions: 100 wide while (100 + 2) · K < A, else A div K − 2.
        SizeCase{1100, 10, true, false, {2, 100, 21, 16, true}},
        SizeCase{1100, 12, true, false, {2, 89, 21, 16, true}},
        SizeCase{1019, 10, true, false, {2, 99, 21, 16, true}},  // 1020 is not below 1019
        SizeCase{1021, 10, true, false, {2, 100, 21, 16, true}},
        SizeCase{1100, 1, true, false, {2, 100, 21, 16, true}},
        // Without captions 28, big panel 50 × 40 without a caption.
        SizeCase{1100, 12, false, false, {2, 28, 21, 16, false}},
        SizeCase{1100, 12, true, true, {6, 50, 40, 32, false}},
        SizeCase{1100, 12, false, true, {6, 50, 40, 32, false}},
        // Rows that would run past the second divider shrink as captioned rows do.
        SizeCase{600, 30, false, false, {2, 18, 21, 16, false}},
        SizeCase{600, 15, false, true, {6, 38, 40, 32, false}},
        // No room at all still gives buttons one pixel wide, never less.
        SizeCase{-20, 3, true, false, {2, 1, 21, 16, true}}));

// FirstLeft is 29 + 8 + 3 = 40, and Room is 1143 − 3 − 40 = 1100.
TEST(PanelRoom, RunsFromThreePixelsAfterTheFirstDividerToThreeBeforeTheSecond) {
  // Fields: first divider's left and width, second divider's left, then whether the panel is big.
  const PanelRoom room{29, 8, 1143, false};
  EXPECT_EQ(room.FirstLeft(), 40);
  EXPECT_EQ(room.Room(), 1100);
  EXPECT_EQ(room.FirstLeft() + room.Room(), 1143 - 3);
}

// Between reads the first divider's left and width and the second divider's left from the
// controls' bounds, which give the same 1100 pixels as above.
TEST(PanelRoom, IsTakenFromTheDividersAndTheLookFromTheSettings) {
  ui::Control d1("imgDivider1"), d2("imgDivider2");
  d1.SetBounds(29, 6, 8, 11);
  d2.SetBounds(1143, 6, 8, 11);
  const PanelRoom room = PanelRoom::Between(d1, d2, true);
  EXPECT_EQ(room.Room(), 1100);
  EXPECT_TRUE(room.bigPanel);

  app::SettingsCache cache;
  cache.ButtonCaptions = true;
  cache.ItemFont = {"Tahoma", 10, ui::colors::Red};
  const WindowButtonLook look = WindowButtonLook::Of(cache);
  EXPECT_TRUE(look.captions);
  EXPECT_EQ(look.fontName, "Tahoma");
  EXPECT_EQ(look.fontSize, 10);
}

// Titles shorter than eight characters are kept whole and still get the dots. The count is in
// characters, not bytes: the eight Cyrillic letters stay whole.
TEST(WindowButtonCaption, IsTheFirstEightCharactersAndThreeDots) {
  EXPECT_EQ(WindowButtonCaption("Untitled - Notepad"), "Untitled...");
  EXPECT_EQ(WindowButtonCaption("Paint"), "Paint...");
  EXPECT_EQ(WindowButtonCaption(""), "...");
  EXPECT_EQ(WindowButtonCaption("Документ1 - Word"), "Документ...");
}

// ---- The row on the main window ----

class WindowButtonRow : public ::testing::Test {
 protected:
  // The icon pair for the executable path is large first, then small; later tests tell them apart
  // by their first pixel.
  WindowButtonRow() {
    main.SetBounds(0, 0, 1024, 600);
    main.Show();
    fake.icons["C:\\Apps\\Notes.exe"] = {ui::Bitmap(32, 32, 0xFF0000FF), ui::Bitmap(16, 16, 0xFF00FF00)};
  }
  // The form's native handle as a WindowHandle, so the fake can list it among top-level windows.
  WindowHandle Own() { return platform::ToWindowHandle(main.Peer().NativeHandle()); }
  // A window of this program as the fake lists it.
  void AddOwnWindow() {
    FakeTopLevelWindows::Window own;
    own.handle = Own();
    // Facts that pass every other check, so only being this program's window keeps it out.
    own.facts = {kShown, wx::AppWindow, true, {}, {}};
    own.title = "Tessaro";
    // Put first, at the top of the z-order.
    fake.windows.insert(fake.windows.begin(), own);
  }
  ui::Point CentreOf(ui::Control& c) { return {c.Left() + c.Width() / 2, c.Top() + c.Height() / 2}; }

  // Declared first so it is constructed before, and destroyed after, the form and the buttons that
  // use the headless host.
  HeadlessHostScope scope;
  ui::Form main{"frmMain"};
  FakeTopLevelWindows fake;
  // Counts calls of the first callback given to WindowButtons.
  int trims = 0;
  // Each hint request as the button's hint plus the coordinates passed to the callback.
  std::vector<std::string> hints;
  // Built after main and fake, which it takes by reference, since members are constructed in
  // declaration order.
  WindowButtons buttons{main, fake, [this] { ++trims; },
                        [this](ui::Control& b, int x, int y) {
                          hints.push_back(b.Hint() + " @" + std::to_string(x) + "," + std::to_string(y));
                        }};
  // The small panel's dividers: first at 29 (8 wide), second at 1143 → 1100 pixels of room.
  PanelRoom room{29, 8, 1143, false};
  // Captions on, with a font name and size.
  WindowButtonLook captions{true, "Arial", 14};
};

// Of the four listed windows, this program's own and the tool window are skipped, so two buttons
// follow in the fake's z-order.
TEST_F(WindowButtonRow, OneButtonPerTaskWindowInZOrderWithTitleCaptionIconAndFont) {
  AddOwnWindow();
  const WindowHandle notes = fake.AddAppWindow("Notes — shopping list", "C:\\Apps\\Notes.exe");
  const WindowHandle tool = fake.AddAppWindow("Palette");
  fake.Find(tool)->facts.exStyle = wx::ToolWindow;
  const WindowHandle paint = fake.AddAppWindow("Paint");

  buttons.ShowRunning(room, captions);

  ASSERT_EQ(buttons.WindowButtonCount(), 2);
  EXPECT_EQ(trims, 1);
  EXPECT_EQ(buttons.WindowOf(0), notes);
  EXPECT_EQ(buttons.WindowOf(1), paint);
  ui::GlowButton& first = *buttons.Button(0);
  ui::GlowButton& second = *buttons.Button(1);
  // The first button starts at FirstLeft 40; the next starts one pixel past its right edge, at 40
  // + 100 + 1 = 141.
  EXPECT_EQ(first.BoundsRect(), ui::Rect::FromBounds(40, 2, 100, 21));
  EXPECT_EQ(second.BoundsRect(), ui::Rect::FromBounds(141, 2, 100, 21));
  EXPECT_EQ(first.Hint(), "Notes — shopping list");
  // "Notes — " is eight characters, counting the dash and both spaces as one each.
  EXPECT_EQ(first.Caption(), "Notes — ...");
  EXPECT_EQ(second.Caption(), "Paint...");
  EXPECT_EQ(first.Tag(), 0);
  EXPECT_EQ(second.Tag(), 1);
  EXPECT_EQ(first.GetFont().name, "Arial");
  EXPECT_EQ(first.GetFont().Size(), 11);
  EXPECT_EQ(first.GetFont().color, ui::Rgb(192, 192, 192));
  ASSERT_TRUE(first.Glyph());
  EXPECT_EQ(first.Glyph()->At(0, 0), 0xFF00FF00u);  // the program's small icon
  // Paint was added without an executable path, so it gets the default icon, 16 wide on the small
  // panel.
  EXPECT_EQ(second.Glyph()->Width(), 16);           // the default icon
  EXPECT_TRUE(first.Visible() && second.Visible());
  EXPECT_EQ(first.Parent(), &main);
}

TEST_F(WindowButtonRow, ColoursAreTheDarkSchemeWithABorderOnlyWhenPointedPressedOrLatched) {
  fake.AddAppWindow("Paint");
  buttons.ShowRunning(room, captions);
  const ui::GlowButton::Scheme& s = buttons.Button(0)->Colors();
  const ui::Color dark = ui::Rgb(51, 51, 51);
  EXPECT_EQ(s.normal, (ui::GlowButton::Face{ui::Rgb(72, 72, 72), dark, dark, dark}));
  for (const auto* face : {&s.hot, &s.down, &s.checked}) {
    EXPECT_EQ(*face, (ui::GlowButton::Face{dark, dark, dark, dark}));
  }
  EXPECT_EQ(s.borderHot, ui::Rgb(128, 128, 128));
  EXPECT_EQ(s.borderDown, ui::Rgb(72, 72, 72));
  EXPECT_EQ(s.borderChecked, ui::colors::White);
}

// 1100 div 12 − 2 = 89 wide, 90 apart; the last ends at 40 + 990 + 89 = 1119, left of the second
// divider at 1143.
TEST_F(WindowButtonRow, TwelveWindowsShareElevenHundredPixels) {
  for (int i = 0; i < 12; ++i) fake.AddAppWindow("Window " + std::to_string(i));
  buttons.ShowRunning(room, captions);
  ASSERT_EQ(buttons.WindowButtonCount(), 12);
  for (int j = 0; j < 12; ++j) {
    EXPECT_EQ(buttons.Button(j)->Width(), 89);
    EXPECT_EQ(buttons.Button(j)->Left(), 40 + 90 * j);
  }
  const ui::GlowButton& last = *buttons.Button(11);
  EXPECT_LE(last.Left() + last.Width(), room.divider2Left);
}

// Uncaptioned buttons are 28 wide and 29 apart (40 → 69); on the big panel FirstLeft is 49 + 8 + 3
// = 60, with 50 × 40 buttons at top 6, 51 apart.
TEST_F(WindowButtonRow, WithoutCaptionsAndOnTheBigPanel) {
  fake.AddAppWindow("Notes", "C:\\Apps\\Notes.exe");
  fake.AddAppWindow("Paint");
  buttons.ShowRunning(room, {false, "Calibri", 12});
  EXPECT_EQ(buttons.Button(0)->BoundsRect(), ui::Rect::FromBounds(40, 2, 28, 21));
  EXPECT_EQ(buttons.Button(1)->Left(), 69);
  EXPECT_EQ(buttons.Button(0)->Caption(), "");

  PanelRoom big{49, 8, 1163, true};
  buttons.ShowRunning(big, captions);
  EXPECT_EQ(buttons.Button(0)->BoundsRect(), ui::Rect::FromBounds(60, 6, 50, 40));
  EXPECT_EQ(buttons.Button(1)->Left(), 111);
  EXPECT_EQ(buttons.Button(0)->Caption(), "");
  EXPECT_EQ(buttons.Button(0)->Glyph()->At(0, 0), 0xFF0000FFu);  // the large icon
  EXPECT_EQ(buttons.Button(1)->Glyph()->Width(), 32);
}

// Two of the three windows share an executable, so two icon requests: one for that program, one
// for the window with no path.
TEST_F(WindowButtonRow, ARebuildReplacesTheButtonsAndReadsEachProgramsIconsOnce) {
  fake.AddAppWindow("Notes 1", "C:\\Apps\\Notes.exe");
  fake.AddAppWindow("Notes 2", "C:\\Apps\\Notes.exe");
  fake.AddAppWindow("Paint");
  buttons.ShowRunning(room, captions);
  EXPECT_EQ(fake.iconRequests.size(), 2u);
  EXPECT_EQ(main.Children().size(), 3u);

  // Drops the window at the top of the z-order, so the rebuilt row starts with "Notes 2".
  fake.windows.erase(fake.windows.begin());
  buttons.ShowRunning(room, captions);
  scope.Host().ProcessMessages();
  EXPECT_EQ(buttons.WindowButtonCount(), 2);
  EXPECT_EQ(main.Children().size(), 2u);
  EXPECT_EQ(buttons.Button(0)->Hint(), "Notes 2");
}

TEST_F(WindowButtonRow, NoTaskWindowsNoButtons) {
  AddOwnWindow();
  buttons.ShowRunning(room, captions);
  EXPECT_EQ(buttons.WindowButtonCount(), 0);
  EXPECT_EQ(main.Children().size(), 0u);
}

// 90 windows need 90 · 30 = 2700 > 1100, so each is 1100 div 90 − 2 = 10 wide.
TEST_F(WindowButtonRow, MoreThanEightyOneWindowsAllGetAButton) {
  for (int i = 0; i < 90; ++i) fake.AddAppWindow("W" + std::to_string(i));
  buttons.ShowRunning(room, {false, "Calibri", 12});
  ASSERT_EQ(buttons.WindowButtonCount(), 90);
  EXPECT_EQ(buttons.WindowOf(89), fake.windows[89].handle);
  EXPECT_EQ(buttons.Button(0)->Width(), 1100 / 90 - 2);
}

// A press on a shown window minimises it; a press on a minimised one restores it to the front.
// fake.done records each action in order.
TEST_F(WindowButtonRow, APressMinimisesAndTheNextBringsTheWindowBack) {
  const WindowHandle notes = fake.AddAppWindow("Notes");
  buttons.ShowRunning(room, captions);
  ui::GlowButton& button = *buttons.Button(0);

  scope.Host().Click(CentreOf(button));
  EXPECT_TRUE(fake.IsMinimized(notes));
  EXPECT_FALSE(button.Down());  // the press look is let go at once

  scope.Host().Click(CentreOf(button));
  EXPECT_FALSE(fake.IsMinimized(notes));
  EXPECT_EQ(fake.Foreground(), notes);
  using A = FakeTopLevelWindows::Action;
  EXPECT_EQ(fake.done, (std::vector<FakeTopLevelWindows::Done>{{A::Minimize, notes}, {A::BringToFront, notes}}));
}

// On a minimised window the right button switches to it before bringing it to the front; the left
// button only brings it to the front.
TEST_F(WindowButtonRow, TheRightButtonSwitchesToAMinimisedWindowFirst) {
  const WindowHandle notes = fake.AddAppWindow("Notes");
  buttons.ShowRunning(room, captions);
  ui::GlowButton& button = *buttons.Button(0);
  using A = FakeTopLevelWindows::Action;

  scope.Host().Click(CentreOf(button), ui::MouseButton::Right);  // shown: minimised as with the left
  scope.Host().Click(CentreOf(button), ui::MouseButton::Right);
  EXPECT_EQ(fake.done, (std::vector<FakeTopLevelWindows::Done>{
                           {A::Minimize, notes}, {A::SwitchTo, notes}, {A::BringToFront, notes}}));
  EXPECT_EQ(fake.Foreground(), notes);
}

// The button's window is no longer listed, so the press does nothing and the heartbeat check
// reports a change.
TEST_F(WindowButtonRow, AWindowClosedSinceTheBuildIsLeftAlone) {
  fake.AddAppWindow("Notes");
  buttons.ShowRunning(room, captions);
  fake.windows.clear();
  scope.Host().Click(CentreOf(*buttons.Button(0)));
  EXPECT_TRUE(fake.done.empty());
  EXPECT_TRUE(buttons.TaskWindowsChanged());
}

// (45, 12) lies 5 right of the button's left edge at 40 and 10 below its top at 2, so the callback
// gets button-relative coordinates.
TEST_F(WindowButtonRow, MovingOverAButtonAsksForTheHint) {
  fake.AddAppWindow("Notes");
  buttons.ShowRunning(room, captions);
  scope.Host().MoveTo({45, 12});
  EXPECT_EQ(hints, std::vector<std::string>{"Notes @5,10"});
}

// TaskWindowsChanged looks at which handles are open, not their order; a handle swapped at an
// equal count is still a change.
TEST_F(WindowButtonRow, TheHeartbeatSeesCountsAndWhichWindowsAreOpen) {
  const WindowHandle a = fake.AddAppWindow("A");
  fake.AddAppWindow("B");
  buttons.ShowRunning(room, captions);
  EXPECT_EQ(buttons.CountTaskWindows(), buttons.WindowButtonCount());
  EXPECT_FALSE(buttons.TaskWindowsChanged());

  fake.BringToFront(fake.windows[1].handle);  // another order is no change
  EXPECT_FALSE(buttons.TaskWindowsChanged());

  fake.Find(a)->title = "A2";
  fake.Find(a)->handle = H(77);  // one closed, another opened: as many as before
  EXPECT_EQ(buttons.CountTaskWindows(), 2);
  EXPECT_TRUE(buttons.TaskWindowsChanged());
}

// Hiding and showing act on the existing buttons without a rebuild.
TEST_F(WindowButtonRow, ThePanelHidesAndShowsTheRow) {
  fake.AddAppWindow("A");
  fake.AddAppWindow("B");
  buttons.ShowRunning(room, captions);
  buttons.HideAll();
  EXPECT_FALSE(buttons.Button(0)->Visible());
  buttons.ShowAll();
  EXPECT_TRUE(buttons.Button(1)->Visible());
}

}  // namespace
}  // namespace screen
