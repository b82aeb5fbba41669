/*
 * Tests WallpaperPrefetch, which decodes picture bytes ahead of time with the given codecs and
 * fits the result to a size that a callback supplies. A caller then takes that work by asking with
 * the same bytes, or with the same file name. Each result is handed over at most once, and a
 * request that does not match leaves it in place. Bytes that do not decode still give a result,
 * one that holds no picture.
 */
#include "app/WallpaperPrefetch.h"

#include <gtest/gtest.h>

#include "platform/headless/PngJpegCodecs.h"

namespace app {
namespace {

TEST(WallpaperPrefetch, HandsOverTheDecodedAndFittedPictureOnlyForTheSameBytes) {
  platform::headless::PngJpegCodecs codecs;
  ui::Bitmap picture(40, 20);
  // Only the top row gets a red ramp, from 0 to 234 in steps of 6, so resampling the 40 × 20
  // picture down to 10 × 5 is not a plain copy.
  for (int x = 0; x < 40; ++x) picture.At(x, 0) = ui::MakeArgb(255, x * 6, 0, 0);
  const std::string png = *codecs.EncodePng(picture);

  WallpaperPrefetch prefetch;
  prefetch.Start(codecs, png, [] { return ui::Size{10, 5}; });
  // A mismatched request does not discard the prefetched result, since the next Take still gets
  // it.
  EXPECT_FALSE(prefetch.Take(png + "x")) << "other bytes are decoded by the caller";
  const auto decoded = prefetch.Take(png);
  ASSERT_TRUE(decoded);
  ASSERT_TRUE(decoded->picture);
  EXPECT_EQ(*decoded->picture, picture);
  EXPECT_EQ(decoded->fitted, ui::Resample(picture, 10, 5));
  EXPECT_FALSE(prefetch.Take(png)) << "handed over once";
}

TEST(WallpaperPrefetch, BytesThatAreNoPictureGiveNoPicture) {
  platform::headless::PngJpegCodecs codecs;
  WallpaperPrefetch prefetch;
  prefetch.Start(codecs, "not a picture", [] { return ui::Size{10, 5}; });
  const auto decoded = prefetch.Take("not a picture");
  ASSERT_TRUE(decoded);
  EXPECT_FALSE(decoded->picture);
}

TEST(WallpaperPrefetch, AFileIsHandedOverByItsNameSoThatItIsNotReadAgain) {
  platform::headless::PngJpegCodecs codecs;
  const ui::Bitmap picture(6, 3, ui::OpaqueArgb(ui::colors::Red));
  const std::string png = *codecs.EncodePng(picture);
  WallpaperPrefetch prefetch;
  prefetch.Start(codecs, png, [] { return ui::Size{6, 3}; }, "C:\\Обои\\red.png");
  EXPECT_FALSE(prefetch.TakeFile("C:\\Обои\\other.png"));
  // An empty name does not match a prefetch that was started with a name.
  EXPECT_FALSE(prefetch.TakeFile(""));
  const auto decoded = prefetch.TakeFile("C:\\Обои\\red.png");
  ASSERT_TRUE(decoded);
  ASSERT_TRUE(decoded->picture);
  EXPECT_EQ(*decoded->picture, picture);
  EXPECT_FALSE(prefetch.TakeFile("C:\\Обои\\red.png")) << "handed over once";

  WallpaperPrefetch library;  // bytes of no file are taken by their bytes only
  library.Start(codecs, png, [] { return ui::Size{6, 3}; });
  EXPECT_FALSE(library.TakeFile(""));
  EXPECT_TRUE(library.Take(png));
}

TEST(WallpaperPrefetch, NothingStartedNothingTaken) {
  WallpaperPrefetch prefetch;
  EXPECT_FALSE(prefetch.Take(""));
}

}  // namespace
}  // namespace app
