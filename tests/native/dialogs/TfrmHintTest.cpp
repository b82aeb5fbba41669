// The hint window: its text, size and place, and its rounded outline.
#include "dialogs/TfrmHint.h"

#include <gtest/gtest.h>

#include "HeadlessHostScope.h"
#include "ProgramFixture.h"
#include "platform/Unicode.h"
#include "ui/GlowButton.h"

namespace dialogs {
namespace {

// ---- The text ----

struct CutCase {
  // The expected hint is rebuilt from the title itself: its first `shownChars` characters, then
  // "..." when `dots` is set.
  std::string title;
  std::size_t shownChars;  // characters before any "..."
  bool dots;
};

class HintTextTable : public ::testing::TestWithParam<CutCase> {};

// TruncateChars counts characters, not bytes, so the expected head never splits a multi-byte UTF-8
// character.
TEST_P(HintTextTable, CutsAtAHundredCharacters) {
  const CutCase& c = GetParam();
  const std::string text = ProgrammHintText(c.title);
  const std::string head = std::string(platform::TruncateChars(c.title, c.shownChars));
  EXPECT_EQ(text, c.dots ? head + "..." : head);
}

std::string Repeat(std::string_view piece, int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += piece;
  return s;
}

// The edge falls between 99 and 100 characters. 99 'a' stay as they are. 100 'a' keep all 100 but
// gain "...". 255 are cut to 100 plus "...". 150 two-byte 'ж' are cut to 100 characters, which is
// 200 bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, HintTextTable,
    ::testing::Values(CutCase{"", 0, false}, CutCase{"Notes", 5, false},
                      CutCase{Repeat("a", 99), 99, false},
                      CutCase{Repeat("a", 100), 100, true},  // 100 is longer than 99: dots, nothing cut
                      CutCase{Repeat("a", 255), 100, true},
                      // Two-, three- and four-byte characters count as one each and stay whole.
                      CutCase{Repeat("ж", 150), 100, true}, CutCase{Repeat("€", 99), 99, false},
                      CutCase{Repeat("😀", 101), 100, true}));

// ---- Size and place (fixed metric: 16-pixel text is 8 pixels a character, 20 a line) ----

class HintPlace : public ::testing::Test {
 protected:
  HeadlessHostScope scope;
  TfrmHint hint;
  // Under the fixed metric this 12-point font is 16-pixel text, so each character is 8 pixels wide
  // and a line is 20 high. The main window spans 1024 by 599.
  const ui::Rect mainWindow{0, 0, 1024, 599};
  const app::FontSetting calibri12{"Calibri", 12, ui::colors::White};
};

// "Notes" is 5 × 8 = 40 by 20 pixels. The label sits at (8, 2) inside the window, and the window
// is 16 wider and 8 taller than the label: 56 by 28. Its corner is the pointer plus (8, 14): (45 +
// 8, 12 + 14) = (53, 26).
TEST_F(HintPlace, SitsBelowRightOfThePointerAndFitsTheLabel) {
  hint.ShowProgrammHint("Notes", {45, 12}, mainWindow, calibri12);
  EXPECT_TRUE(hint.Visible());
  EXPECT_EQ(hint.lblHint->Caption(), "Notes");
  EXPECT_EQ(hint.lblHint->BoundsRect(), ui::Rect::FromBounds(8, 2, 40, 20));
  EXPECT_EQ(hint.BoundsRect(), ui::Rect::FromBounds(53, 26, 40 + 16, 20 + 8));
}

TEST_F(HintPlace, TakesTheItemFontsNameAndSize) {
  hint.ShowProgrammHint("Notes", {45, 12}, mainWindow, {"Tahoma", 18, ui::colors::Red});
  const ui::Font& font = hint.lblHint->GetFont();
  EXPECT_EQ(font.name, "Tahoma");
  EXPECT_EQ(font.Size(), 18);
  EXPECT_EQ(font.color, ui::colors::White);  // the hint stays white on black
  // The font name and size come from the item font, but the colour stays white. At 18 points the
  // text is 24 pixels, so 12 a character: 5 × 12 + 16 = 76 wide, and 30 + 8 = 38 high.
  EXPECT_EQ(hint.Width(), 5 * 12 + 16);       // 24-pixel text: 12 a character
  EXPECT_EQ(hint.Height(), 30 + 8);
}

TEST_F(HintPlace, NearTheRightEdgeItEndsAtTheMainWindowsEdge) {
  // 10 characters: 96 pixels wide. At 920 it would end at 1024: it still fits.
  hint.ShowProgrammHint("0123456789", {920, 12}, mainWindow, calibri12);
  EXPECT_EQ(hint.Left(), 928);
  EXPECT_EQ(hint.BoundsRect().right, 1024);
  // At pointer x 921 the hint would start at 929 and end at 1025, one pixel past the edge. It is
  // pulled left until its right side meets the edge: 1024 − 96 = 928.
  hint.ShowProgrammHint("0123456789", {921, 12}, mainWindow, calibri12);
  EXPECT_EQ(hint.BoundsRect().right, 1024);
  EXPECT_EQ(hint.Left(), 1024 - 96);
  // A main window that does not start at the screen's edge.
  hint.ShowProgrammHint("0123456789", {1130, 12}, {200, 0, 1224, 599}, calibri12);
  EXPECT_EQ(hint.BoundsRect().right, 1224);
}

// 60 characters are 496 pixels wide, so from 608 the hint is clamped to end at 1024. "ok" is then
// 2 × 8 + 16 = 32 wide and fits from 608, showing that the clamp uses the new width, not the one
// left over from the last hint.
TEST_F(HintPlace, AShortHintAfterALongOneIsPlacedByItsOwnWidth) {
  hint.ShowProgrammHint(std::string(60, 'x'), {600, 12}, mainWindow, calibri12);
  EXPECT_EQ(hint.BoundsRect().right, 1024);
  hint.ShowProgrammHint("ok", {600, 12}, mainWindow, calibri12);
  EXPECT_EQ(hint.Left(), 608);
  EXPECT_EQ(hint.Width(), 32);
}

TEST_F(HintPlace, AHintWiderThanTheMainWindowStartsAtItsLeft) {
  // 100 characters make an 816-pixel hint, wider than the 640-pixel window. It cannot fit on
  // either side, so it starts at the window's left, 0.
  hint.ShowProgrammHint(std::string(100, 'x'), {300, 12}, {0, 0, 640, 480}, calibri12);
  EXPECT_EQ(hint.Left(), 0);
}

TEST_F(HintPlace, AnEmptyTextHidesTheWindow) {
  hint.ShowProgrammHint("Notes", {45, 12}, mainWindow, calibri12);
  hint.ShowProgrammHint("", {45, 12}, mainWindow, calibri12);
  EXPECT_FALSE(hint.Visible());
}

// The hint grows from "ab" to a longer text, and the rounded region must follow the new size. In
// the captured picture, the middle of each edge is the grey outline. Pixel (0, 0) lies outside the
// rounded corner and shows black. Pixel (4, h/2) is inside the window and shows its black
// background.
TEST_F(HintPlace, ResizedForALongerTextItKeepsItsRoundedOutline) {
  hint.ShowProgrammHint("ab", {45, 12}, mainWindow, calibri12);
  hint.ShowProgrammHint("a much longer hint", {45, 12}, mainWindow, calibri12);
  EXPECT_EQ(hint.RoundedCorners(), TfrmHint::kRegionCorners);
  const ui::Bitmap picture = scope.Host().Capture(hint);
  const int w = hint.Width(), h = hint.Height();
  const ui::Argb grey = ui::OpaqueArgb(TfrmHint::kOutline);
  EXPECT_EQ(picture.At(w / 2, 0), grey);
  EXPECT_EQ(picture.At(w / 2, h - 1), grey);
  EXPECT_EQ(picture.At(0, h / 2), grey);
  EXPECT_EQ(picture.At(w - 1, h / 2), grey);
  EXPECT_EQ(picture.At(0, 0), ui::OpaqueArgb(ui::colors::Black));  // outside the rounded corner
  EXPECT_EQ(picture.At(4, h / 2), ui::OpaqueArgb(ui::colors::Black));
}

// ---- For a control ----

class HintForControls : public ::testing::Test {
 protected:
  // Both controls sit on a main form at (0, 0), registered as the application's main form, so
  // control-relative points equal screen points. The window button carries a 120-character hint.
  // "imgSound" has no hint of its own and relies on text registered by name.
  HintForControls() {
    main.SetBounds(0, 0, 1024, 599);
    main.Show();
    ui::App().SetMainForm(&main);
    button = main.Add<ui::GlowButton>("WindowButton0");
    button->SetBounds(40, 2, 100, 21);
    button->SetHint(std::string(120, 'T'));
    sound = main.Add<ui::GlowButton>("imgSound");
    sound->SetBounds(700, 1, 22, 22);
  }
  HeadlessHostScope scope;
  ui::Form main{"frmMain"};
  TfrmHint hint;
  ui::GlowButton* button = nullptr;
  ui::GlowButton* sound = nullptr;
};

// The point (5, 10) is inside the button, which sits at (40, 2), so the pointer is at (45, 12) and
// the hint at (45 + 8, 12 + 14). The 120-character title is cut to 100 characters plus "...".
TEST_F(HintForControls, AWindowButtonShowsItsTitleCutAtThePointer) {
  hint.ShowProgrammHint(*button, 5, 10);
  EXPECT_EQ(hint.lblHint->Caption(), std::string(100, 'T') + "...");
  EXPECT_EQ(hint.Left(), 45 + 8);
  EXPECT_EQ(hint.Top(), 12 + 14);
}

// The text is looked up by the control's name through the registered function. When that function
// returns nullopt the hint stays hidden, even though it showed text a moment before.
TEST_F(HintForControls, PanelControlsShowTheirRegisteredTextOrNothing) {
  bool sliderOpen = false;
  hint.SetHintText("imgSound", [&]() -> std::optional<std::string> {
    if (sliderOpen) return std::nullopt;
    return "Динамики: 40%";
  });
  EXPECT_EQ(hint.TextFor(*sound), "Динамики: 40%");
  hint.ShowProgrammHint(*sound, 3, 3);
  EXPECT_EQ(hint.lblHint->Caption(), "Динамики: 40%");
  hint.Hide();
  sliderOpen = true;
  hint.ShowProgrammHint(*sound, 3, 3);
  EXPECT_FALSE(hint.Visible());
}

// The item font is read from the settings file the fixture writes. The button at x 990 is near the
// right edge, so the hint is clamped to the main window's right side. Its top is the button's top
// 2, plus the inner y 4, plus the 14-pixel offset.
TEST(HintInTheProgram, UsesTheItemFontOfTheSettings) {
  ProgramFixture program;
  program.WriteFile("Tessaro.ini", "[Item Font]\r\nName=Tahoma\r\nSize=15\r\n");
  ASSERT_TRUE(program.Start());
  TfrmHint hint;
  auto* button = program.Main().Add<ui::GlowButton>("WindowButton0");
  button->SetBounds(990, 2, 28, 21);
  button->SetHint("Notes");
  hint.ShowProgrammHint(*button, 4, 4);
  EXPECT_EQ(hint.lblHint->GetFont().name, "Tahoma");
  EXPECT_EQ(hint.lblHint->GetFont().Size(), 15);
  EXPECT_EQ(hint.BoundsRect().right, program.Main().BoundsRect().right);
  EXPECT_EQ(hint.Top(), 2 + 4 + 14);
}

}  // namespace
}  // namespace dialogs
