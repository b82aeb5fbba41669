// Painting and sizing of the basic controls on the headless host (fixed text metric:
// characters are ceil(height/2) wide, lines height * 5/4 high).
#include <gtest/gtest.h>

#include "HeadlessHostScope.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace ui {
namespace {

// Each test gets a fresh headless host and a shown 200 × 100 form filled black, so a captured
// pixel that no control covers reads back as black.
class Controls : public ::testing::Test {
 protected:
  Controls() {
    form.SetBounds(0, 0, 200, 100);
    form.SetColor(colors::Black);
    form.Show();
  }
  // Declared before the form, so the host exists while the form is built and is destroyed only
  // after it, since members are destroyed in reverse order.
  HeadlessHostScope scope;
  Form form{"frmTest"};
};

TEST_F(Controls, LabelSizesItselfToItsText) {
  auto* label = form.Add<Label>("lblTest");
  Font font;
  font.height = 16;  // 8 pixels a character, 20 a line
  label->SetFont(font);
  // Nine characters give 9 × 8 = 72 pixels on one 20-pixel line, so the width counts characters,
  // not the eighteen UTF-8 bytes of this caption.
  label->SetCaption("Избранное");
  EXPECT_EQ(label->Width(), 9 * 8);
  EXPECT_EQ(label->Height(), 20);
  label->SetCaption("");  // an empty caption still measures one blank and one line
  EXPECT_EQ(label->Width(), 8);
  EXPECT_EQ(label->Height(), 20);
  // The \r\n pair ends a line: the longer line "bcd" sets the width at 3 × 8 = 24, and two lines
  // give 2 × 20 = 40.
  label->SetCaption("a\r\nbcd");
  EXPECT_EQ(label->Width(), 24);
  EXPECT_EQ(label->Height(), 40);
}

TEST_F(Controls, WrappingLabelKeepsItsWidthAndBreaksAtWords) {
  auto* label = form.Add<Label>("lblWrap");
  Font font;
  font.height = 16;
  label->SetFont(font);
  // A width of 88 holds eleven characters; the zero height is replaced by the height of the
  // wrapped text.
  label->SetBounds(0, 0, 8 * 11, 0);
  label->SetWordWrap(true);
  // "Play the" is 8 characters and adding " long" would make 13 > 11, so it breaks; "long game" is
  // 9 and " now" would make 13; three lines give 3 × 20 = 60.
  label->SetCaption("Play the long game now");
  EXPECT_EQ(label->Lines(), (std::vector<std::string>{"Play the", "long game", "now"}));
  EXPECT_EQ(label->Width(), 88);
  EXPECT_EQ(label->Height(), 60);
}

TEST_F(Controls, StretchedAndProportionalPicturesLandWhereTheFlagsSay) {
  auto* image = form.Add<Image>("img");
  image->SetBounds(0, 0, 100, 50);
  image->SetPicture(Bitmap(20, 10, OpaqueArgb(colors::White)));
  EXPECT_EQ(image->PictureRect(), Rect::FromBounds(0, 0, 20, 10));
  image->SetCenter(true);
  // Centred in 100 × 50: (100 − 20) / 2 = 40 and (50 − 10) / 2 = 20.
  EXPECT_EQ(image->PictureRect(), Rect::FromBounds(40, 20, 20, 10));
  image->SetStretch(true);
  image->SetCenter(false);
  EXPECT_EQ(image->PictureRect(), Rect::FromBounds(0, 0, 100, 50));
  image->SetPicture(Bitmap(40, 40, OpaqueArgb(colors::White)));
  image->SetProportional(true);
  image->SetCenter(true);
  // Proportional stretch scales 40 × 40 to the smaller side, 50 × 50, and centring puts it at (100
  // − 50) / 2 = 25.
  EXPECT_EQ(image->PictureRect(), Rect::FromBounds(25, 0, 50, 50));
}

TEST_F(Controls, AScaledCopyGivenWithThePictureIsShownOnlyAtItsSize) {
  auto* image = form.Add<Image>("img");
  image->SetBounds(0, 0, 20, 10);
  image->SetStretch(true);
  // The copy's colour differs from the picture's, so the shot tells which one was painted.
  image->SetPicture(std::make_shared<const Bitmap>(40, 20, OpaqueArgb(colors::White)),
                    Bitmap(20, 10, OpaqueArgb(colors::Red)));
  // The 20 × 10 bounds match the red copy's size exactly, so the copy is painted instead of
  // scaling the 40 × 20 white picture.
  EXPECT_EQ(ColorOf(scope.Host().Capture(form).At(5, 5)), colors::Red);
  image->SetBounds(0, 0, 30, 10);  // another size: scaled from the picture itself
  EXPECT_EQ(ColorOf(scope.Host().Capture(form).At(5, 5)), colors::White);
}

// The panel is added first yet covers the image at (5, 5), so the panel is painted above the later
// windowless image.
TEST_F(Controls, PaintsBackToFrontWithPanelsAboveAndHiddenControlsLeftOut) {
  auto* panel = form.Add<Panel>("panel");
  panel->SetBounds(0, 0, 10, 10);
  panel->SetColor(colors::Red);
  auto* picture = form.Add<Image>("picture");
  picture->SetBounds(0, 0, 20, 20);
  picture->SetPicture(Bitmap(20, 20, OpaqueArgb(colors::White)));
  auto* hidden = form.Add<Image>("hidden");
  hidden->SetBounds(0, 0, 40, 40);
  hidden->SetPicture(Bitmap(40, 40, OpaqueArgb(Rgb(0, 0, 255))));
  hidden->Hide();
  const Bitmap shot = scope.Host().Capture(form);
  EXPECT_EQ(ColorOf(shot.At(5, 5)), colors::Red);
  EXPECT_EQ(ColorOf(shot.At(15, 15)), colors::White);
  // Only the hidden 40 × 40 image reaches (30, 30); black means it was not painted and the form
  // shows through.
  EXPECT_EQ(ColorOf(shot.At(30, 30)), colors::Black);
}

TEST_F(Controls, OwnCanvasGivesTheImageABitmapOfItsSize) {
  auto* image = form.Add<Image>("img");
  image->SetBounds(0, 0, 30, 20);
  // The image had no picture, so asking for a canvas creates a bitmap of its 30 × 20 bounds.
  Canvas canvas = image->DrawingCanvas();
  canvas.FillRect({0, 0, 15, 20}, colors::White);
  ASSERT_TRUE(image->HasPicture());
  EXPECT_EQ(image->Picture()->Width(), 30);
  EXPECT_EQ(image->Picture()->At(0, 0), OpaqueArgb(colors::White));
  // Only the left 15 columns were filled; column 20 keeps the new bitmap's all-zero pixel.
  EXPECT_EQ(image->Picture()->At(20, 0), 0u);
}

}  // namespace
}  // namespace ui
