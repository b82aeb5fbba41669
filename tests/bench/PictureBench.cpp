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

// Pictures decoded for a 64 × 64 display: 8000 × 8000 PNG and JPEG files (as testers put in a
// catalogue) reduced while they are decoded, beside the same files decoded whole, and a 64 × 64
// PNG for scale. "peak bytes" is the most our code held allocated at once while decoding (counted
// at operator new; the file itself is not counted), "result bytes" the picture it gave.
// jpeglib.h needs size_t and FILE declared first.
#include <cstdio>
#include <jpeglib.h>
#include <malloc.h>
#include <zlib.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/PictureCodecs.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TESSARO_BENCH_NO_COUNTING 1
#endif
#endif

namespace {

std::atomic<std::size_t> gLiveBytes{0};
std::atomic<std::size_t> gPeakBytes{0};

#ifndef TESSARO_BENCH_NO_COUNTING
void Counted(void* p) {
  const std::size_t live = gLiveBytes += malloc_usable_size(p);
  std::size_t peak = gPeakBytes.load();
  while (live > peak && !gPeakBytes.compare_exchange_weak(peak, live)) {
  }
}

void* CountedNew(std::size_t size) {
  void* p = std::malloc(size == 0 ? 1 : size);
  if (!p) throw std::bad_alloc();
  Counted(p);
  return p;
}

void CountedDelete(void* p) {
  if (!p) return;
  gLiveBytes -= malloc_usable_size(p);
  std::free(p);
}
#endif

// Counts from now: the peak above what is held at this moment.
std::size_t StartCounting() {
  gPeakBytes = gLiveBytes.load();
  return gLiveBytes.load();
}

std::string Be32(std::uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

std::string PngChunk(std::string_view type, std::string_view data) {
  const std::string typeAndData = std::string(type) + std::string(data);
  const auto crc = crc32(0, reinterpret_cast<const Bytef*>(typeAndData.data()), static_cast<uInt>(typeAndData.size()));
  return Be32(static_cast<std::uint32_t>(data.size())) + typeAndData + Be32(static_cast<std::uint32_t>(crc));
}

// A photo-like row: smooth colour with a little noise.
void PhotoRow(int y, int width, std::mt19937& random, std::uint8_t* rgb) {
  for (int x = 0; x < width; ++x) {
    const int noise = static_cast<int>(random() % 9);
    rgb[3 * x] = static_cast<std::uint8_t>((x / 40 + noise) & 0xFF);
    rgb[3 * x + 1] = static_cast<std::uint8_t>((y / 40 + noise) & 0xFF);
    rgb[3 * x + 2] = static_cast<std::uint8_t>(((x + y) / 80 + noise) & 0xFF);
  }
}

// An RGB PNG written row by row (filter "sub", zlib level 6), never whole in memory.
std::string PhotoPng(int side) {
  std::string png("\x89PNG\r\n\x1a\n", 8);
  png += PngChunk("IHDR", Be32(side) + Be32(side) + std::string("\x08\x02\x00\x00\x00", 5));
  z_stream z{};
  deflateInit(&z, 6);
  std::mt19937 random(1);
  std::vector<std::uint8_t> rgb(3 * static_cast<std::size_t>(side));
  std::vector<std::uint8_t> row(1 + rgb.size());
  std::string idat;
  std::vector<char> buffer(1 << 16);
  auto compress = [&](std::uint8_t* in, std::size_t size, int flush) {
    z.next_in = in;
    z.avail_in = static_cast<uInt>(size);
    do {
      z.next_out = reinterpret_cast<Bytef*>(buffer.data());
      z.avail_out = static_cast<uInt>(buffer.size());
      deflate(&z, flush);
      idat.append(buffer.data(), buffer.size() - z.avail_out);
    } while (z.avail_out == 0);
    while (idat.size() >= 65536 || (flush == Z_FINISH && !idat.empty())) {
      png += PngChunk("IDAT", std::string_view(idat).substr(0, 65536));
      idat.erase(0, std::min<std::size_t>(65536, idat.size()));
    }
  };
  for (int y = 0; y < side; ++y) {
    PhotoRow(y, side, random, rgb.data());
    row[0] = 1;  // sub
    for (std::size_t i = 0; i < rgb.size(); ++i) row[1 + i] = static_cast<std::uint8_t>(rgb[i] - (i >= 3 ? rgb[i - 3] : 0));
    compress(row.data(), row.size(), Z_NO_FLUSH);
  }
  compress(nullptr, 0, Z_FINISH);
  deflateEnd(&z);
  return png + PngChunk("IEND", "");
}

// A baseline 4:2:0 JPEG of quality 90 written row by row with libjpeg.
std::string PhotoJpeg(int side) {
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &out, &size);
  info.image_width = static_cast<JDIMENSION>(side);
  info.image_height = static_cast<JDIMENSION>(side);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 90, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::mt19937 random(2);
  std::vector<std::uint8_t> rgb(3 * static_cast<std::size_t>(side));
  while (info.next_scanline < info.image_height) {
    PhotoRow(static_cast<int>(info.next_scanline), side, random, rgb.data());
    JSAMPROW row = rgb.data();
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::string file(reinterpret_cast<char*>(out), size);
  std::free(out);
  return file;
}

const std::string& Png8000() {
  static const std::string file = PhotoPng(8000);
  return file;
}

const std::string& Jpeg8000() {
  static const std::string file = PhotoJpeg(8000);
  return file;
}

template <typename Decode>
void DecodeCounting(benchmark::State& state, const std::string& file, Decode&& decode) {
  [[maybe_unused]] std::size_t peak = 0;
  std::size_t result = 0;
  for (auto _ : state) {
    const std::size_t before = StartCounting();
    std::optional<ui::Bitmap> picture = decode(file);
    peak = gPeakBytes.load() - before;
    if (!picture) {
      state.SkipWithError("not decoded");
      return;
    }
    result = picture->Pixels().size() * sizeof(ui::Argb);
    benchmark::DoNotOptimize(picture);
  }
#ifndef TESSARO_BENCH_NO_COUNTING
  state.counters["peak bytes"] = static_cast<double>(peak);
#endif
  state.counters["result bytes"] = static_cast<double>(result);
  state.counters["file bytes"] = static_cast<double>(file.size());
}

void BM_DecodePng8000ForDisplay64(benchmark::State& state) {
  platform::headless::PngJpegCodecs codecs;
  DecodeCounting(state, Png8000(), [&](const std::string& f) { return codecs.DecodeForDisplay(f, {64, 64}); });
}
BENCHMARK(BM_DecodePng8000ForDisplay64)->Unit(benchmark::kMillisecond);

void BM_DecodePng8000Whole(benchmark::State& state) {
  platform::headless::PngJpegCodecs codecs;
  DecodeCounting(state, Png8000(), [&](const std::string& f) { return codecs.Decode(f); });
}
BENCHMARK(BM_DecodePng8000Whole)->Unit(benchmark::kMillisecond);

void BM_DecodeJpeg8000ForDisplay64(benchmark::State& state) {
  platform::headless::PngJpegCodecs codecs;
  DecodeCounting(state, Jpeg8000(), [&](const std::string& f) { return codecs.DecodeForDisplay(f, {64, 64}); });
}
BENCHMARK(BM_DecodeJpeg8000ForDisplay64)->Unit(benchmark::kMillisecond);

void BM_DecodeJpeg8000Whole(benchmark::State& state) {
  platform::headless::PngJpegCodecs codecs;
  DecodeCounting(state, Jpeg8000(), [&](const std::string& f) { return codecs.Decode(f); });
}
BENCHMARK(BM_DecodeJpeg8000Whole)->Unit(benchmark::kMillisecond);

// For scale: a 64 × 64 PNG decoded as it is.
void BM_DecodePng64(benchmark::State& state) {
  platform::headless::PngJpegCodecs codecs;
  const std::string file = PhotoPng(64);
  DecodeCounting(state, file, [&](const std::string& f) { return codecs.Decode(f); });
}
BENCHMARK(BM_DecodePng64)->Unit(benchmark::kMicrosecond);

}  // namespace

#ifndef TESSARO_BENCH_NO_COUNTING
void* operator new(std::size_t size) { return CountedNew(size); }
void* operator new[](std::size_t size) { return CountedNew(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  void* p = std::malloc(size == 0 ? 1 : size);
  if (p) Counted(p);
  return p;
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { CountedDelete(p); }
void operator delete[](void* p) noexcept { CountedDelete(p); }
void operator delete(void* p, std::size_t) noexcept { CountedDelete(p); }
void operator delete[](void* p, std::size_t) noexcept { CountedDelete(p); }
#endif
