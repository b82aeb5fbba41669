// The glow button: its looks as the pointer comes, presses and goes, and what it paints.
#include "ui/GlowButton.h"

#include <gtest/gtest.h>

#include "HeadlessHostScope.h"
#include "ui/Form.h"
#include "ui/headless/FixedMetricText.h"

namespace ui {
namespace {

// Differs from every scheme colour, so corner pixels can show whether the form shows through.
constexpr Color kBackground = Rgb(10, 20, 30);

// Each look's four colours are read back by the paint test at rows 0, 14, 15 and 29: the ends of
// the upper and lower halves.
GlowButton::Scheme DistinctScheme() {
  GlowButton::Scheme s;
  s.normal = {Rgb(100, 0, 0), Rgb(110, 0, 0), Rgb(120, 0, 0), Rgb(130, 0, 0)};
  s.hot = {Rgb(0, 100, 0), Rgb(0, 110, 0), Rgb(0, 120, 0), Rgb(0, 130, 0)};
  s.down = {Rgb(0, 0, 100), Rgb(0, 0, 110), Rgb(0, 0, 120), Rgb(0, 0, 130)};
  s.checked = {Rgb(50, 50, 0), Rgb(50, 50, 0), Rgb(50, 50, 0), Rgb(50, 50, 0)};
  // No border in the Normal look, so the face reaches the edges; each other look has its own
  // border colour.
  s.border = std::nullopt;
  s.borderHot = Rgb(200, 200, 200);
  s.borderDown = Rgb(90, 90, 90);
  s.borderChecked = Rgb(255, 255, 255);
  return s;
}

class GlowButtonTest : public ::testing::Test {
 protected:
  GlowButtonTest() {
    form.SetBounds(0, 0, 300, 100);
    form.SetColor(kBackground);
    form.Show();
    button = form.Add<GlowButton>("btn");
    button->SetBounds(20, 10, 100, 30);
    button->SetColors(DistinctScheme());
  }
  // Captures the whole form on each call, so the pixel reflects the current look; x and y are
  // relative to the button's corner.
  Color Pixel(int x, int y) {
    const Bitmap picture = scope.Host().Capture(form);
    return ColorOf(picture.At(button->Left() + x, button->Top() + y));
  }
  // The centre of the 100 × 30 button, (50, 15), in form coordinates.
  Point Inside() const { return {button->Left() + 50, button->Top() + 15}; }

  HeadlessHostScope scope;
  Form form{"frmGlow"};
  GlowButton* button = nullptr;
};

TEST_F(GlowButtonTest, LookFollowsThePointerAndThePress) {
  using L = GlowButton::Look;
  std::vector<L> looks;
  // Records the look after each action, so the vector has one entry per step.
  auto step = [&](auto action) {
    action();
    looks.push_back(button->CurrentLook());
  };
  // The first entry is the look before any pointer action.
  step([] {});
  step([&] { scope.Host().MoveTo(Inside()); });
  step([&] { scope.Host().Press(Inside()); });
  step([&] { scope.Host().MoveTo({250, 80}); });  // dragged off: pressed, but not pointed
  step([&] { scope.Host().MoveTo(Inside()); });
  step([&] { scope.Host().Release(Inside()); });
  step([&] { scope.Host().MoveTo({250, 80}); });
  // Releasing inside gives Hot, not Normal, since the pointer is still over the button; leaving
  // then gives Normal.
  EXPECT_EQ(looks, (std::vector<L>{L::Normal, L::Hot, L::Down, L::Normal, L::Down, L::Hot, L::Normal}));
}

TEST_F(GlowButtonTest, LatchedLooksCheckedUnlessPressed) {
  // Checked takes the place of both Normal and Hot, but a press still shows Down.
  button->SetChecked(true);
  EXPECT_EQ(button->CurrentLook(), GlowButton::Look::Checked);
  scope.Host().MoveTo(Inside());
  EXPECT_EQ(button->CurrentLook(), GlowButton::Look::Checked);
  scope.Host().Press(Inside());
  EXPECT_EQ(button->CurrentLook(), GlowButton::Look::Down);
}

TEST_F(GlowButtonTest, OnlyTheLeftButtonPressesAndAPressHandlerMayReleaseIt) {
  // A right press leaves the button up.
  scope.Host().Press(Inside(), MouseButton::Right);
  EXPECT_FALSE(button->Down());
  scope.Host().Release(Inside(), MouseButton::Right);
  button->OnMouseDown = [](Control& c, MouseButton, ShiftState, int, int) {
    static_cast<GlowButton&>(c).ReleaseDown();
  };
  scope.Host().Press(Inside());
  EXPECT_FALSE(button->Down());
  // The press still moved the pointer over the button, so after ReleaseDown it looks Hot.
  EXPECT_EQ(button->CurrentLook(), GlowButton::Look::Hot);
}

TEST_F(GlowButtonTest, HidingTheButtonForgetsThePressAndThePointer) {
  scope.Host().Press(Inside());
  button->Hide();
  button->Show();
  // Hide and Show clear both the pressed and the pointed state, so neither survives a hide.
  EXPECT_FALSE(button->Down());
  EXPECT_FALSE(button->Hot());
}

TEST_F(GlowButtonTest, PaintsTheTwoHalvesOfTheFaceAndTheBorderOfTheLook) {
  // Normal: no border, upper half from→to, lower half mirror from→to.
  EXPECT_EQ(Pixel(50, 0), Rgb(100, 0, 0));
  EXPECT_EQ(Pixel(50, 14), Rgb(110, 0, 0));
  EXPECT_EQ(Pixel(50, 15), Rgb(120, 0, 0));
  EXPECT_EQ(Pixel(50, 29), Rgb(130, 0, 0));
  // With no Normal border, the face colour reaches the left edge.
  EXPECT_EQ(Pixel(0, 15), Rgb(120, 0, 0));
  scope.Host().MoveTo(Inside());
  EXPECT_EQ(Pixel(0, 15), Rgb(200, 200, 200));   // border when pointed
  EXPECT_EQ(Pixel(50, 0), Rgb(200, 200, 200));
  // 100 is the first hot colour, so the face starts one row below the border.
  EXPECT_EQ(GreenOf(Pixel(50, 1)), 100);          // the hot face just inside it
  scope.Host().Press(Inside());
  EXPECT_EQ(Pixel(99, 15), Rgb(90, 90, 90));     // border when pressed
  // The lower half begins at row 15 with the third colour of the down look.
  EXPECT_EQ(Pixel(50, 15), Rgb(0, 0, 120));
}

TEST_F(GlowButtonTest, CornersAreRoundAndShowWhatLiesBeneath) {
  EXPECT_EQ(Pixel(0, 0), kBackground);
  EXPECT_EQ(Pixel(99, 29), kBackground);
  // The pixel next to the corner is a blend, neither the background nor the face.
  EXPECT_NE(Pixel(1, 0), kBackground);  // half covered: blended
  EXPECT_NE(Pixel(1, 0), Rgb(100, 0, 0));
  EXPECT_EQ(Pixel(2, 0), Rgb(100, 0, 0));
}

TEST_F(GlowButtonTest, GlyphAloneIsCentredAndLeadsTheCaption) {
  // Centred alone: (100 − 16) / 2 = 42 and (30 − 16) / 2 = 7.
  button->SetGlyph(Bitmap(16, 16, OpaqueArgb(colors::White)));
  EXPECT_EQ(button->GlyphRect(), Rect::FromBounds(42, 7, 16, 16));
  EXPECT_EQ(Pixel(50, 15), colors::White);

  Font font;
  font.height = 12;  // 6 pixels a character, 15 a line
  font.color = Rgb(192, 192, 192);
  button->SetFont(font);
  button->SetCaption("Notes...");
  EXPECT_EQ(button->GlyphRect(), Rect::FromBounds(GlowButton::kPadding, 7, 16, 16));
  // The Rect here takes left, top, right and bottom: eight characters at 6 pixels end at 24 + 48 =
  // 72, and one 15-pixel line ends at 7 + 15 = 22.
  EXPECT_EQ(button->CaptionRect(), (Rect{24, 7, 24 + 8 * 6, 22}));

  scope.Host().Press(Inside());  // pressed: the content moves one pixel right and down
  EXPECT_EQ(button->GlyphRect(), Rect::FromBounds(GlowButton::kPadding + 1, 8, 16, 16));
}

TEST_F(GlowButtonTest, ACaptionTooLongForTheButtonIsCutAtItsPadding) {
  Font font;
  font.height = 12;
  button->SetFont(font);
  // 40 × 6 = 240 pixels, far more than the 100-pixel button.
  button->SetCaption(std::string(40, 'x'));
  const Rect caption = button->CaptionRect();
  EXPECT_EQ(caption.left, GlowButton::kPadding);
  EXPECT_EQ(caption.right, 100 - GlowButton::kPadding);
  // Column 98 lies in the right padding, where the lower half's first normal colour shows instead
  // of text.
  EXPECT_EQ(Pixel(98, 15), Rgb(120, 0, 0));  // the padding keeps the face's colour
}

}  // namespace
}  // namespace ui
