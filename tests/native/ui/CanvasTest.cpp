#include "ui/Canvas.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

TEST(Canvas, BlendsStraightAlphaOverOpaqueAndTransparentTargets) {
  EXPECT_EQ(BlendOver(MakeArgb(255, 0, 0, 0), MakeArgb(128, 255, 255, 255)), MakeArgb(255, 128, 128, 128));
  EXPECT_EQ(BlendOver(MakeArgb(255, 10, 20, 30), MakeArgb(0, 255, 255, 255)), MakeArgb(255, 10, 20, 30));
  // Over nothing, a half-transparent pixel keeps its colour and alpha.
  EXPECT_EQ(BlendOver(0, MakeArgb(128, 200, 100, 50)), MakeArgb(128, 200, 100, 50));
}

TEST(Canvas, TranslatesAndClipsDrawing) {
  Bitmap target(10, 10, OpaqueArgb(colors::Black));
  Canvas canvas(target, nullptr);
  canvas.Translate(2, 3);
  canvas.IntersectClip({0, 0, 4, 4});
  canvas.FillRect({-5, -5, 100, 100}, colors::White);
  int white = 0;
  for (Argb p : target.Pixels()) white += p == OpaqueArgb(colors::White);
  EXPECT_EQ(white, 16);
  EXPECT_EQ(target.At(2, 3), OpaqueArgb(colors::White));
  EXPECT_EQ(target.At(6, 3), OpaqueArgb(colors::Black));
}

TEST(Canvas, DrawsPicturesWithTheirAlphaAndLeavesKeyedPixelsOut) {
  Bitmap target(2, 1, OpaqueArgb(colors::Black));
  Bitmap picture(2, 1);
  picture.At(0, 0) = MakeArgb(255, 255, 0, 255);
  picture.At(1, 0) = MakeArgb(255, 0, 255, 0);
  Canvas canvas(target, nullptr);
  canvas.DrawBitmapKeyed(picture, 0, 0, colors::Fuchsia);
  EXPECT_EQ(target.At(0, 0), OpaqueArgb(colors::Black));
  EXPECT_EQ(target.At(1, 0), MakeArgb(255, 0, 255, 0));
}

TEST(Canvas, ARoundedFrameIsClosedAlongItsStraightEdgesAndOpenInItsCorners) {
  Bitmap target(20, 10, OpaqueArgb(colors::Black));
  Canvas canvas(target, nullptr);
  canvas.FrameRoundRect({0, 0, 20, 10}, 8, 8, colors::White);
  const Argb white = OpaqueArgb(colors::White), black = OpaqueArgb(colors::Black);
  EXPECT_EQ(target.At(10, 0), white);
  EXPECT_EQ(target.At(10, 9), white);
  EXPECT_EQ(target.At(0, 5), white);
  EXPECT_EQ(target.At(19, 5), white);
  EXPECT_EQ(target.At(0, 0), black);   // cut off by the rounding
  EXPECT_EQ(target.At(10, 5), black);  // inside stays as it was
  EXPECT_EQ(target.At(10, 1), black);
}

TEST(Bitmap, ResamplingAveragesAreasAndIgnoresColourOfTransparentPixels) {
  Bitmap checker(4, 4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) checker.At(x, y) = ((x + y) % 2) ? MakeArgb(255, 255, 255, 255) : MakeArgb(255, 0, 0, 0);
  }
  const Bitmap half = Resample(checker, 2, 2);
  EXPECT_EQ(half.At(0, 0), MakeArgb(255, 128, 128, 128));

  Bitmap edge(2, 1);
  edge.At(0, 0) = MakeArgb(255, 255, 0, 0);
  edge.At(1, 0) = MakeArgb(0, 0, 0, 0);  // transparent black must not darken the red
  const Bitmap one = Resample(edge, 1, 1);
  EXPECT_EQ(one.At(0, 0), MakeArgb(128, 255, 0, 0));

  const Bitmap grown = Resample(edge, 8, 2);
  EXPECT_EQ(grown.Width(), 8);
  EXPECT_EQ(grown.At(0, 0), MakeArgb(255, 255, 0, 0));
}

}  // namespace
}  // namespace ui
