// The floating clock: its window and controls, its place per orientation, dragging and what it
// remembers, closing, and the keyboard it opens.
#include "panel/TfrmClock.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "ClockFixture.h"

namespace panel {
namespace {

using panel_test::ClockFixture;

// The form's Left and Top as one point, so positions before and after a drag compare in a single
// EXPECT_EQ.
ui::Point PositionOf(const ui::Form& form) { return {form.Left(), form.Top()}; }

// A new fixture leaves the clock hidden. Its transparent colour equals its black background, so
// every black pixel of the form lets the desktop through.
TEST(TfrmClock, IsABorderlessSeeThroughTopmostWindowThatNeverTakesTheInput) {
  ClockFixture fx;
  const TfrmClock& clock = *fx.clock;
  EXPECT_FALSE(clock.Visible());
  EXPECT_EQ(clock.Caption(), "VivAviv Applet");
  EXPECT_EQ(clock.GetBorderStyle(), ui::BorderStyle::None);
  EXPECT_EQ(clock.Width(), 273);
  EXPECT_EQ(clock.Height(), 83);
  EXPECT_EQ(clock.BackgroundColor(), ui::colors::Black);
  EXPECT_EQ(clock.TransparentColor(), ui::colors::Black);
  EXPECT_EQ(clock.AlphaBlend(), 200);
  EXPECT_TRUE(clock.NoActivate());
  EXPECT_TRUE(clock.Topmost());
}

TEST(TfrmClock, ControlsLieInTheStripAtTheTopLeft) {
  ClockFixture fx;
  TfrmClock& clock = *fx.clock;
  struct Place {
    ui::Control* control;
    ui::Rect bounds;
  };
  // Each rectangle is given as left, top, width and height, as the 273 by 83 checks in this file
  // show. Label1 (216, 0, 30 by 25) covers imgClose (220, 3, 20 by 20) with a margin on every
  // side, giving the larger close target used below.
  for (const Place& p : {Place{clock.imgTransparent, ui::Rect::FromBounds(0, 0, 245, 25)},
                         Place{clock.Image3, ui::Rect::FromBounds(4, 4, 13, 16)},
                         Place{clock.Image1, ui::Rect::FromBounds(23, 3, 20, 20)},
                         Place{clock.Image2, ui::Rect::FromBounds(89, 2, 23, 22)},
                         Place{clock.imgBatteryStatus, ui::Rect::FromBounds(154, 2, 22, 22)},
                         Place{clock.imgClose, ui::Rect::FromBounds(220, 3, 20, 20)},
                         Place{clock.Label1, ui::Rect::FromBounds(216, 0, 30, 25)}}) {
    // Name() in the message tells which control is out of place when the loop fails.
    EXPECT_EQ(p.control->BoundsRect(), p.bounds) << p.control->Name();
  }
  // The percentage is centred on the battery; time and layout share its line.
  const int top = 2 + (22 - clock.lblBateryStatus->Height()) / 2;
  // 176 is the battery picture's right edge (154 + 22). The time at 45 and the layout at 114 sit
  // two pixels right of the pictures before them (23 + 20 and 89 + 23).
  EXPECT_EQ(clock.lblBateryStatus->Left(), 176);
  EXPECT_EQ(clock.lblBateryStatus->Top(), top);
  EXPECT_EQ(clock.lblTime->Left(), 45);
  EXPECT_EQ(clock.lblTime->Top(), top);
  EXPECT_EQ(clock.lblKeyboardLayout->Left(), 114);
  EXPECT_EQ(clock.lblKeyboardLayout->Top(), top);
  EXPECT_EQ(clock.lblTime->GetFont().name, "Tahoma");
  EXPECT_EQ(clock.lblTime->GetFont().height, 12);
  EXPECT_EQ(clock.lblTime->GetFont().color, ui::Rgb(230, 238, 241));
  for (ui::Image* picture : {clock.imgTransparent, clock.Image3, clock.Image1, clock.Image2, clock.imgClose}) {
    EXPECT_TRUE(picture->HasPicture()) << picture->Name();
  }
}

TEST(TfrmClock, BlackIsSeeThroughAndTheStripIsBlendedOverTheDesktop) {
  ClockFixture fx;
  // The main form is hidden first, so only the clock lies over the white desktop the capture
  // paints.
  fx.main.Hide();
  fx.clock->Show();
  // (100, 60) lies inside the 273 by 83 window but below the 25-pixel strip, where the form is
  // plain black and so transparent.
  const ui::Bitmap screen = fx.Host().CaptureScreen(1024, 600, ui::colors::White);
  // Below the strip: the desktop.
  EXPECT_EQ(screen.At(100, 60) & 0xFFFFFF, 0xFFFFFFu);
  // In the strip: neither the desktop nor the strip's own colour.
  const ui::Bitmap own = fx.Host().Capture(*fx.clock);
  // (70, 12) lies inside imgTransparent's 245 by 25 strip. Masking with 0xFFFFFF drops the top
  // byte, so only the colour is compared.
  const auto shown = screen.At(70, 12) & 0xFFFFFF;
  EXPECT_NE(shown, 0xFFFFFFu);
  // Differing from the clock's own capture as well as from white shows that the strip is mixed
  // with the desktop, neither drawn opaque nor left out.
  EXPECT_NE(shown, own.At(70, 12) & 0xFFFFFF);
}

// ---- Place per orientation ----

const char* const kPlaces =
    "[Album View]\r\nClockAppletLeft=300\r\nClockAppletTop=20\r\n"
    "[Portrait View]\r\nClockAppletLeft=40\r\nClockAppletTop=700\r\n";

// One screen size and the place where the clock should appear on it, taken from kPlaces.
struct PlaceCase {
  int width;
  int height;
  ui::Point place;
};

class ShownPlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(ShownPlace, IsTheRememberedOneForTheOrientation) {
  ClockFixture fx(GetParam().width, GetParam().height, kPlaces);
  // Clicking the fixture's time label shows the clock, which takes the place stored for the
  // screen's orientation.
  fx.ClickAt(ClockFixture::CentreOf(*fx.lblTime));
  ASSERT_TRUE(fx.clock->Visible());
  EXPECT_EQ(fx.clock->BoundsRect(), ui::Rect::FromBounds(GetParam().place.x, GetParam().place.y, 273, 83));
}

// Width greater than height selects the album place. 800 by 800 shows that a tie falls to
// portrait.
INSTANTIATE_TEST_SUITE_P(Screens, ShownPlace,
                         ::testing::Values(PlaceCase{1024, 600, {300, 20}}, PlaceCase{600, 1024, {40, 700}},
                                           // A square screen takes the portrait place.
                                           PlaceCase{800, 800, {40, 700}}));

TEST(TfrmClock, WithTheDefaultSettingsOpensAtTheTopLeftCorner) {
  ClockFixture fx;
  // Moving the hidden form first shows that the place comes from the settings on opening, not from
  // where the form last was. With no stored place, that setting is 0, 0.
  fx.clock->SetBounds(500, 300, 273, 83);
  fx.clock->Toggle();
  EXPECT_EQ(fx.clock->BoundsRect(), ui::Rect::FromBounds(0, 0, 273, 83));
}

// ---- Dragging ----

// Presses at `from`, moves by (dx, dy) in two steps and releases.
void Drag(ClockFixture& fx, ui::Point from, int dx, int dy) {
  // Two moves, dx / 2 and then the rest, so the drag sees an intermediate position. With an odd dx
  // the integer half still ends exactly at from + dx.
  fx.Host().Press(from);
  fx.Host().MoveTo({from.x + dx / 2, from.y + dy / 2});
  fx.Host().MoveTo({from.x + dx, from.y + dy});
  fx.Host().Release({from.x + dx, from.y + dy});
}

struct DragCase {
  int width;
  int height;
  // Remembered after the drag (in memory and in the file); nothing for a square screen.
  std::optional<ui::Point> album;
  std::optional<ui::Point> portrait;
};

class DragSaves : public ::testing::TestWithParam<DragCase> {};

TEST_P(DragSaves, ThePlaceOfTheScreensOrientationAndNoOther) {
  const DragCase& c = GetParam();
  ClockFixture fx(c.width, c.height, kPlaces);
  fx.clock->Show();
  const ui::Point start = PositionOf(*fx.clock);
  // From the album place 300, 20, a drag of 30, 45 ends at 330, 65, the first case's new album
  // value. The portrait place 40, 700 likewise becomes 70, 745.
  Drag(fx, ClockFixture::CentreOf(*fx.clock->imgTransparent), 30, 45);
  // The window moves on every screen.
  EXPECT_EQ(PositionOf(*fx.clock), (ui::Point{start.x + 30, start.y + 45}));

  // The in-memory cache and a fresh read of the file must agree, so the place is both kept and
  // written.
  const app::SettingsCache& memory = app::Global().Config->Cache();
  const app::SettingsCache saved = fx.SavedSettings();
  for (const app::SettingsCache* cache : {&memory, &saved}) {
    // An empty optional means that orientation keeps its value from kPlaces.
    const ui::Point album = c.album.value_or(ui::Point{300, 20});
    const ui::Point portrait = c.portrait.value_or(ui::Point{40, 700});
    EXPECT_EQ(cache->AlbumView.ClockAppletLeft, album.x);
    EXPECT_EQ(cache->AlbumView.ClockAppletTop, album.y);
    EXPECT_EQ(cache->PortraitView.ClockAppletLeft, portrait.x);
    EXPECT_EQ(cache->PortraitView.ClockAppletTop, portrait.y);
  }
}

// On the square screen neither place changes, though the window itself moved.
INSTANTIATE_TEST_SUITE_P(Screens, DragSaves,
                         ::testing::Values(DragCase{1024, 600, ui::Point{330, 65}, std::nullopt},
                                           DragCase{600, 1024, std::nullopt, ui::Point{70, 745}},
                                           DragCase{800, 800, std::nullopt, std::nullopt}));

TEST(TfrmClock, OnASquareScreenNothingIsWrittenAtAll) {
  // No settings text is given, so the file does not exist beforehand and the drag must not create
  // it.
  ClockFixture fx(800, 800);
  fx.clock->Show();
  Drag(fx, ClockFixture::CentreOf(*fx.clock->imgTransparent), 30, 45);
  // The clock starts at the default 0, 0, so it ends exactly at the drag offset.
  EXPECT_EQ(PositionOf(*fx.clock), (ui::Point{30, 45}));
  EXPECT_FALSE(std::filesystem::exists(fx.NativePath("Tessaro.ini")));
  // Shown again, it goes back to the (unchanged) portrait place.
  fx.clock->Hide();
  fx.clock->Show();
  // Nothing was stored, so showing again uses the default 0, 0 rather than the dragged 30, 45.
  EXPECT_EQ(PositionOf(*fx.clock), (ui::Point{0, 0}));
}

TEST(TfrmClock, APressThatDoesNotMoveWritesNothing) {
  ClockFixture fx;
  fx.clock->Show();
  // Press and release at the same point, with two zero moves between them.
  Drag(fx, ClockFixture::CentreOf(*fx.clock->imgTransparent), 0, 0);
  EXPECT_FALSE(std::filesystem::exists(fx.NativePath("Tessaro.ini")));
}

TEST(TfrmClock, DragsByTheStripGripTimeAndBatteryButNotByTheClockPicture) {
  ClockFixture fx;
  fx.clock->Show();
  fx.clock->lblBateryStatus->SetCaption("85%");
  fx.clock->lblTime->SetCaption("21:08");
  TfrmClock& clock = *fx.clock;
  for (ui::Control* handle : std::initializer_list<ui::Control*>{clock.imgTransparent, clock.Image3, clock.lblTime,
                                                                 clock.imgBatteryStatus, clock.lblBateryStatus}) {
    // Each drag adds to the last, so the expected position is measured from the one just before
    // it.
    const ui::Point before = PositionOf(clock);
    Drag(fx, ClockFixture::CentreOf(*handle), 10, 7);
    EXPECT_EQ(PositionOf(clock), (ui::Point{before.x + 10, before.y + 7})) << handle->Name();
  }
  const ui::Point before = PositionOf(clock);
  // Image1 is pressed last and must leave the window where it was.
  Drag(fx, ClockFixture::CentreOf(*clock.Image1), 10, 7);
  EXPECT_EQ(PositionOf(clock), before);
}

TEST(TfrmClock, TheRightButtonDoesNotDragAndABareMoveAfterALostReleaseDoesNotEither) {
  ClockFixture fx;
  fx.clock->Show();
  const ui::Point centre = ClockFixture::CentreOf(*fx.clock->imgTransparent);
  // A right-button press, move and release must leave the window at the default 0, 0.
  fx.Host().Press(centre, ui::MouseButton::Right);
  fx.Host().MoveTo({centre.x + 20, centre.y + 20});
  fx.Host().Release({centre.x + 20, centre.y + 20}, ui::MouseButton::Right);
  EXPECT_EQ(PositionOf(*fx.clock), (ui::Point{0, 0}));

  // The release went to another window: the next move without the button ends the drag.
  fx.Host().Press(centre);
  fx.Host().MoveTo({centre.x + 5, centre.y});
  // CaptureLost and SetCapture(nullptr) act out the capture moving away. The release at 400, 400
  // then goes elsewhere, so the clock never sees the button come up.
  fx.clock->CaptureLost();
  fx.Host().SetCapture(nullptr);
  fx.Host().Release({400, 400});
  // This move without a button is what ends the drag. The position is read only after it, since
  // the test does not pin whether that move shifts the window.
  fx.Host().MoveTo({centre.x + 6, centre.y + 1});
  EXPECT_FALSE(fx.clock->Dragging());
  const ui::Point after = PositionOf(*fx.clock);
  // Once the drag has ended, further moves leave the window still.
  fx.Host().MoveTo({centre.x + 40, centre.y + 40});
  EXPECT_EQ(PositionOf(*fx.clock), after);
}

// ---- Closing and the keyboard ----

TEST(TfrmClock, TheClosePictureAndItsClickAreaHideIt) {
  ClockFixture fx;
  // The static_casts give the braced list a single element type, because the two members have
  // different pointer types.
  for (ui::Control* close :
       {static_cast<ui::Control*>(fx.clock->imgClose), static_cast<ui::Control*>(fx.clock->Label1)}) {
    // The clock is shown again on each pass, because each click hides it.
    fx.clock->Show();
    fx.ClickAt(ClockFixture::CentreOf(*close));
    EXPECT_FALSE(fx.clock->Visible()) << close->Name();
  }
  fx.clock->Show();
  // Label1's local point 1, 1 falls at 217, 1 in the form, left of and above imgClose at 220, 3,
  // so only the label is under this click.
  fx.ClickAt(ClockFixture::ScreenPointOf(*fx.clock->Label1, {1, 1}));
  EXPECT_FALSE(fx.clock->Visible());
}

struct KeyboardCase {
  std::string settings;
  std::optional<std::string> program;  // what the shell opens; nothing: the built-in keyboard
};

class KeyboardOpens : public ::testing::TestWithParam<KeyboardCase> {};

TEST_P(KeyboardOpens, TheProgramOnlyWhenBuiltInIsExactlyFalse) {
  ClockFixture fx(1024, 600, GetParam().settings);
  int shown = 0;
  // Replacing the hook counts built-in keyboard openings instead of showing a keyboard.
  fx.clock->ShowKeyboard = [&] { ++shown; };
  fx.clock->Show();
  for (ui::Control* key :
       {static_cast<ui::Control*>(fx.clock->Image2), static_cast<ui::Control*>(fx.clock->lblKeyboardLayout)}) {
    // The keyboard picture and its layout label are each pressed and released once, so each
    // expected count is two.
    fx.Host().Press(ClockFixture::CentreOf(*key));
    fx.Host().Release(ClockFixture::CentreOf(*key));
  }
  if (GetParam().program) {
    // Each opening passes the program alone, with the two other text fields empty, and the plain
    // show command.
    EXPECT_EQ(fx.Fakes().shell->opened, (std::vector<platform::headless::FakeShell::OpenRequest>(
                                            2, {*GetParam().program, "", "", platform::ShowCommand::Show})));
    EXPECT_EQ(shown, 0);
  } else {
    EXPECT_TRUE(fx.Fakes().shell->opened.empty());
    EXPECT_EQ(shown, 2);
  }
  // Opening a keyboard leaves the clock shown.
  EXPECT_TRUE(fx.clock->Visible());
}

// With no Program key, BuiltIn=False opens tabtip.exe. BuiltIn=false in lower case keeps the
// built-in keyboard even though a program is named.
INSTANTIATE_TEST_SUITE_P(
    Settings, KeyboardOpens,
    ::testing::Values(KeyboardCase{"", std::nullopt},
                      KeyboardCase{"[Virtual Keyboard]\r\nBuiltIn=False\r\n", "tabtip.exe"},
                      KeyboardCase{"[Virtual Keyboard]\r\nBuiltIn=False\r\nProgram=C:\\Keys\\osk.exe\r\n",
                                   "C:\\Keys\\osk.exe"},
                      KeyboardCase{"[Virtual Keyboard]\r\nBuiltIn=false\r\nProgram=osk.exe\r\n", std::nullopt}));

TEST(TfrmClock, AFailingKeyboardProgramIsNotReported) {
  ClockFixture fx(1024, 600, "[Virtual Keyboard]\r\nBuiltIn=False\r\nProgram=missing.exe\r\n");
  // The fake shell answers 2 for this file instead of its usual result.
  fx.Fakes().shell->openResultFor["missing.exe"] = 2;
  fx.clock->Show();
  // Only a press is sent and one opening is still recorded, so the press by itself opens the
  // keyboard.
  fx.Host().Press(ClockFixture::CentreOf(*fx.clock->Image2));
  EXPECT_EQ(fx.Fakes().shell->opened.size(), 1u);
  // The failure shows no message box.
  EXPECT_TRUE(fx.Fakes().messageBoxes->shown.empty());
}

}  // namespace
}  // namespace panel
