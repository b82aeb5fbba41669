// Scaling pictures: the wallpaper made to fit the screen at every start, and a small picture
// stretched over a tall strip, as the sidebar's background is.
#include <benchmark/benchmark.h>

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

}  // namespace
