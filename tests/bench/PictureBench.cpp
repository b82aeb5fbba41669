// Scaling pictures: the wallpaper made to fit the screen at every start, and a small picture
// stretched over a tall strip, as the sidebar's background is. Reading PNG with our decoder:
// every embedded PNG, as each start does, and a large icon.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "EmbeddedPictures.h"
#include "platform/PictureFormats.h"
#include "platform/PngDecoder.h"
#include "platform/headless/PngJpegCodecs.h"
#include "ui/Bitmap.h"

namespace {

ui::Bitmap Gradient(int width, int height, int alpha) {
  ui::Bitmap picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) picture.At(x, y) = ui::MakeArgb(alpha, x & 0xFF, y & 0xFF, (x + y) & 0xFF);
  }
  return picture;
}

void BM_ShrinkWallpaperToScreen(benchmark::State& state) {
  const ui::Bitmap wallpaper = Gradient(1920, 1080, 255);
  for (auto _ : state) benchmark::DoNotOptimize(ui::Resample(wallpaper, 1024, 599));
}
BENCHMARK(BM_ShrinkWallpaperToScreen)->Unit(benchmark::kMillisecond);

void BM_StretchTranslucentStrip(benchmark::State& state) {
  const ui::Bitmap piece = Gradient(64, 64, 180);
  for (auto _ : state) benchmark::DoNotOptimize(ui::Resample(piece, 112, 559));
}
BENCHMARK(BM_StretchTranslucentStrip)->Unit(benchmark::kMillisecond);

void BM_DecodeEmbeddedPngPictures(benchmark::State& state) {
  std::vector<std::string_view> pictures;
  for (std::string_view name : EmbeddedPictureNames()) {
    const std::string_view bytes = *EmbeddedPicture(name);
    if (platform::DetectPictureFormat(bytes) == platform::PictureFormat::Png) {
      pictures.push_back(bytes);
    }
  }
  for (auto _ : state) {
    for (std::string_view bytes : pictures) {
      benchmark::DoNotOptimize(platform::DecodePng(bytes));
    }
  }
  state.counters["pictures"] = static_cast<double>(pictures.size());
}
BENCHMARK(BM_DecodeEmbeddedPngPictures)->Unit(benchmark::kMicrosecond);

// An icon-like 256 × 256 RGBA picture: smooth colour with a little noise, a round opaque middle
// fading out to transparent corners. libpng writes it with its usual filters and compression.
void BM_DecodePng256Rgba(benchmark::State& state) {
  std::mt19937 random(1);
  ui::Bitmap icon(256, 256);
  for (int y = 0; y < 256; ++y) {
    for (int x = 0; x < 256; ++x) {
      const int d2 = (x - 128) * (x - 128) + (y - 128) * (y - 128);
      const int alpha = d2 < 100 * 100 ? 255 : std::max(0, 255 - (d2 - 100 * 100) / 40);
      const int noise = static_cast<int>(random() % 7);
      icon.At(x, y) = ui::MakeArgb(alpha, x + noise, y + noise, (x + y) / 2 + noise);
    }
  }
  const std::string png = *platform::headless::PngJpegCodecs().EncodePng(icon);
  for (auto _ : state) benchmark::DoNotOptimize(platform::DecodePng(png));
  state.counters["file bytes"] = static_cast<double>(png.size());
}
BENCHMARK(BM_DecodePng256Rgba)->Unit(benchmark::kMicrosecond);

}  // namespace

// Reading JPEG: the 1920 × 1080 wallpaper (4:4:4, quality 90) with our reader and, in the same
// run, with libjpeg (libjpeg-turbo, vector code included: the native fallback); and the same
// picture written again with libjpeg's usual 4:2:0 sampling, as cameras and editors write it.
#include <fstream>
#include <iterator>
#include <string>

#include "platform/JpegDecoder.h"
#include "platform/headless/PngJpegCodecs.h"

namespace {

std::string WallpaperJpeg() {
  std::ifstream in(TESSARO_SOURCE_DIR "/res/imageres/RC_wallpaper_green.jpg", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void BM_DecodeWallpaperJpeg(benchmark::State& state) {
  const std::string jpeg = WallpaperJpeg();
  for (auto _ : state) benchmark::DoNotOptimize(platform::DecodeJpeg(jpeg));
}
BENCHMARK(BM_DecodeWallpaperJpeg)->Unit(benchmark::kMillisecond);

void BM_DecodeWallpaperJpegWithLibjpeg(benchmark::State& state) {
  const std::string jpeg = WallpaperJpeg();
  for (auto _ : state) benchmark::DoNotOptimize(platform::headless::PngJpegCodecs::DecodeJpegWithLibjpeg(jpeg));
}
BENCHMARK(BM_DecodeWallpaperJpegWithLibjpeg)->Unit(benchmark::kMillisecond);

void BM_DecodeWallpaperJpeg420(benchmark::State& state) {
  platform::headless::PngJpegCodecs codecs;
  const std::string jpeg = *codecs.EncodeJpeg(platform::DecodeJpeg(WallpaperJpeg()).picture, 90);
  for (auto _ : state) benchmark::DoNotOptimize(platform::DecodeJpeg(jpeg));
  state.counters["file bytes"] = static_cast<double>(jpeg.size());
}
BENCHMARK(BM_DecodeWallpaperJpeg420)->Unit(benchmark::kMillisecond);

void BM_DecodeWallpaperJpeg420WithLibjpeg(benchmark::State& state) {
  platform::headless::PngJpegCodecs codecs;
  const std::string jpeg = *codecs.EncodeJpeg(platform::DecodeJpeg(WallpaperJpeg()).picture, 90);
  for (auto _ : state) benchmark::DoNotOptimize(platform::headless::PngJpegCodecs::DecodeJpegWithLibjpeg(jpeg));
}
BENCHMARK(BM_DecodeWallpaperJpeg420WithLibjpeg)->Unit(benchmark::kMillisecond);

}  // namespace
