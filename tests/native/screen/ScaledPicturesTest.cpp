// The screen's cache of scaled pictures: each size made once, its own size passed through,
// proportions kept, and pictures no control shows let go when the cache is over its budget.
#include <gtest/gtest.h>

#include "screen/ScaledPictures.h"
#include "screen/StretchedPiece.h"
#include "ui/Canvas.h"

namespace {

ui::PictureRef Picture(int width, int height) {
  return std::make_shared<const ui::Bitmap>(width, height, ui::MakeArgb(255, 10, 20, 30));
}

TEST(ScaledPictures, EachSizeIsMadeOnce) {
  screen::ScaledPictures cache;
  const auto source = Picture(25, 17);
  const auto scaled = cache.Scaled(source, 769, 151);
  EXPECT_EQ(scaled->Width(), 769);
  EXPECT_EQ(scaled->Height(), 151);
  EXPECT_EQ(cache.Scaled(source, 769, 151), scaled);
  EXPECT_NE(cache.Scaled(source, 769, 271), scaled);
  EXPECT_EQ(cache.Scaled(source, 25, 17), source);
  EXPECT_EQ(cache.SourceOf(scaled), source);
}

TEST(ScaledPictures, FittedKeepsProportions) {
  struct Case {
    int width, height;
    int fittedWidth, fittedHeight;
  };
  screen::ScaledPictures cache;
  for (const Case c : {Case{128, 128, 64, 64}, Case{128, 64, 64, 32}, Case{30, 60, 32, 64}, Case{48, 48, 64, 64}}) {
    const auto fitted = cache.Fitted(Picture(c.width, c.height), 64, 64);
    EXPECT_EQ(fitted->Width(), c.fittedWidth);
    EXPECT_EQ(fitted->Height(), c.fittedHeight);
  }
}

TEST(ScaledPictures, PicturesNoLongerShownGoWhenOverBudget) {
  screen::ScaledPictures cache;
  const auto source = Picture(10, 10);
  const auto shown = cache.Scaled(source, 1024, 1024);  // a quarter of the budget, held
  for (int i = 0; i < 8; ++i) cache.Scaled(source, 1024, 1000 + i);
  EXPECT_LE(cache.Pixels(), screen::ScaledPictures::kPixelBudget);
  EXPECT_EQ(cache.Scaled(source, 1024, 1024), shown);
}

}  // namespace

namespace {

// A piece stretched far downwards: each row drawn from the nearest rows of the picture.
TEST(StretchedPiece, RowsFollowThePictureDownwards) {
  ui::Bitmap source(2, 3);
  const ui::Argb rows[] = {ui::MakeArgb(255, 200, 0, 0), ui::MakeArgb(255, 0, 200, 0), ui::MakeArgb(255, 0, 0, 200)};
  for (int y = 0; y < 3; ++y) source.At(0, y) = source.At(1, y) = rows[y];
  screen::ScaledPictures cache;
  screen::StretchedPiece piece(cache);
  piece.SetPicture(std::move(source));
  piece.SetBounds(0, 0, 8, 99);  // 33 rows for each row of the picture
  ui::Bitmap target(8, 99, ui::MakeArgb(255, 0, 0, 0));
  ui::Canvas canvas(target, nullptr);
  piece.Paint(canvas);
  EXPECT_EQ(target.At(0, 0), rows[0]);
  EXPECT_EQ(target.At(7, 49), rows[1]);
  EXPECT_EQ(target.At(3, 98), rows[2]);
  // Between the first two rows' centres: some of each.
  const ui::Argb between = target.At(4, 33);
  EXPECT_GT((between >> 16) & 0xFF, 0u);
  EXPECT_GT((between >> 8) & 0xFF, 0u);
  // Only the across-scaled rows are kept: no picture of the piece's own size.
  EXPECT_EQ(cache.Pixels(), 8u * 3u);
}

}  // namespace
