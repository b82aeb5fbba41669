/*
 * Checks the drawing and scaling primitives against exact expected pixels: straight-alpha blending
 * with BlendOver, clipping and translation on a Canvas, colour-keyed bitmap drawing, rounded
 * frames, and Bitmap Resample. The last test fills bitmaps from a fixed-seed generator and
 * compares Resample with ExactResampledPixel, a floating-point model of the same rules. That model
 * averages areas when shrinking and samples bilinearly when growing, and the test allows one level
 * of difference per channel.
 */
#include "ui/Canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace ui {
namespace {

// Half-alpha white over black gives 255 · 128 / 255 = 128 per channel; zero alpha leaves the
// target unchanged.
TEST(Canvas, BlendsStraightAlphaOverOpaqueAndTransparentTargets) {
  EXPECT_EQ(BlendOver(MakeArgb(255, 0, 0, 0), MakeArgb(128, 255, 255, 255)), MakeArgb(255, 128, 128, 128));
  EXPECT_EQ(BlendOver(MakeArgb(255, 10, 20, 30), MakeArgb(0, 255, 255, 255)), MakeArgb(255, 10, 20, 30));
  // Over nothing, a half-transparent pixel keeps its colour and alpha.
  EXPECT_EQ(BlendOver(0, MakeArgb(128, 200, 100, 50)), MakeArgb(128, 200, 100, 50));
}

// The clip is given in translated coordinates, so it covers target x 2–5 and y 3–6: 4 × 4 = 16
// pixels, however large the fill.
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

// The first pixel matches the key colour and is skipped; the second is drawn as it is.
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

// With 8 × 8 rounding on a 20 × 10 frame, the corner pixel falls outside the curve.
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

// Each 2 × 2 block of the checker holds two black and two white pixels: 127.5 rounds to 128.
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
  // Alpha averages to 128, while colour is weighted by alpha, so it stays pure red.
  const Bitmap one = Resample(edge, 1, 1);
  EXPECT_EQ(one.At(0, 0), MakeArgb(128, 255, 0, 0));

  // Growing samples at cell centres; the first centre falls left of the source's first pixel
  // centre and is clamped to it, giving pure red.
  const Bitmap grown = Resample(edge, 8, 2);
  EXPECT_EQ(grown.Width(), 8);
  EXPECT_EQ(grown.At(0, 0), MakeArgb(255, 255, 0, 0));
}


// Exact alpha-weighted averages in floating point, to hold the fixed-point resampling against:
// an area average when shrinking, bilinear at each cell's centre when growing.
Argb ExactResampledPixel(const Bitmap& source, int width, int height, int x, int y) {
  double a = 0, r = 0, g = 0, b = 0, total = 0;
  // Alpha accumulates weight · alpha and colour accumulates weight · alpha · channel, so colour
  // ends as an alpha-weighted mean and alpha as a weighted mean.
  auto add = [&](int sx, int sy, double w) {
    const Argb p = source.At(sx, sy);
    const double alpha = AlphaOf(p) * w;
    a += alpha, total += w;
    r += ((p >> 16) & 0xFF) * alpha, g += ((p >> 8) & 0xFF) * alpha, b += (p & 0xFF) * alpha;
  };
  const double scaleX = static_cast<double>(source.Width()) / width;
  const double scaleY = static_cast<double>(source.Height()) / height;
  // Only when neither side grows is the shrink model used; a size that grows on either axis, such
  // as 10 × 3 to 4 × 11, is sampled bilinearly on both.
  if (width <= source.Width() && height <= source.Height()) {
    for (int sy = 0; sy < source.Height(); ++sy) {
      // Overlap of source row sy with the cell's span [y · scaleY, (y + 1) · scaleY); rows outside
      // it give a negative or zero overlap and are skipped.
      const double cy = std::min(sy + 1.0, (y + 1) * scaleY) - std::max(double(sy), y * scaleY);
      for (int sx = 0; sx < source.Width() && cy > 0; ++sx) {
        const double cx = std::min(sx + 1.0, (x + 1) * scaleX) - std::max(double(sx), x * scaleX);
        if (cx > 0) add(sx, sy, cx * cy);
      }
    }
  } else {
    const double fx = std::clamp((x + 0.5) * scaleX - 0.5, 0.0, source.Width() - 1.0);
    const double fy = std::clamp((y + 0.5) * scaleY - 0.5, 0.0, source.Height() - 1.0);
    const int x0 = int(fx), y0 = int(fy);
    const int x1 = std::min(x0 + 1, source.Width() - 1), y1 = std::min(y0 + 1, source.Height() - 1);
    const double tx = fx - x0, ty = fy - y0;
    add(x0, y0, (1 - tx) * (1 - ty)), add(x1, y0, tx * (1 - ty)), add(x0, y1, (1 - tx) * ty), add(x1, y1, tx * ty);
  }
  const int alpha = int(std::lround(a / total));
  // A fully transparent result is 0, which also avoids dividing by a zero alpha sum below.
  if (alpha == 0) return 0;
  return MakeArgb(alpha, int(std::lround(r / a)), int(std::lround(g / a)), int(std::lround(b / a)));
}

TEST(Bitmap, ResamplingStaysWithinOneLevelOfTheExactAverage) {
  struct Case {
    int sourceWidth, sourceHeight, width, height;
    bool translucent;
  };
  const Case cases[] = {
      {192, 108, 102, 60, false},  // a wallpaper made smaller
      {192, 108, 102, 60, true},
      {37, 23, 10, 7, true},       // uneven steps
      {300, 2, 7, 1, false},       // many source pixels in one cell
      {5, 4, 13, 9, true},         // growing
      {10, 3, 4, 11, true},        // narrower but taller
      {1, 1, 6, 5, false},
  };
  // A fixed seed gives the same bitmaps on every run.
  std::mt19937 random(7);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sourceWidth << "x" << c.sourceHeight << " to " << c.width << "x" << c.height
                                    << (c.translucent ? " translucent" : " opaque"));
    Bitmap source(c.sourceWidth, c.sourceHeight);
    for (Argb& p : source.Pixels()) {
      // About a quarter of translucent pixels are fully transparent; the others get a random
      // alpha.
      const int alpha = !c.translucent ? 255 : random() % 4 == 0 ? 0 : int(random() % 256);
      p = MakeArgb(alpha, int(random() % 256), int(random() % 256), int(random() % 256));
    }
    const Bitmap scaled = Resample(source, c.width, c.height);
    ASSERT_EQ(scaled.Width(), c.width);
    ASSERT_EQ(scaled.Height(), c.height);
    int worst = 0;
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x) {
        const Argb got = scaled.At(x, y), exact = ExactResampledPixel(source, c.width, c.height, x, y);
        worst = std::max(worst, std::abs(AlphaOf(got) - AlphaOf(exact)));
        // The colour of a nearly transparent pixel hardly shows, and has few bits behind it.
        if (AlphaOf(exact) < 8) continue;
        for (int shift : {16, 8, 0}) worst = std::max(worst, std::abs(int((got >> shift) & 0xFF) - int((exact >> shift) & 0xFF)));
      }
    }
    EXPECT_LE(worst, 1);
  }
}

}  // namespace
}  // namespace ui
