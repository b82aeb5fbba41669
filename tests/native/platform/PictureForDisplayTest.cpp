// Pictures decoded for the size they are shown at: reduced while decoding by a whole factor,
// pixel for pixel what decoding whole and then reducing gives, and exactly what Decode gives
// when no reduction is needed.
#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "JpegTestWriter.h"
#include "PictureBytes.h"
#include "PngTestWriter.h"
#include "platform/JpegDecoder.h"
#include "platform/Log.h"
#include "platform/PictureFormats.h"
#include "platform/PictureReduction.h"
#include "platform/PngDecoder.h"
#include "platform/headless/PngJpegCodecs.h"

namespace platform {
namespace {

using ui::MakeArgb;

TEST(PictureForDisplay, FactorIsTheLargestThatKeepsBothSidesLargeEnough) {
  const struct {
    int width, height;
    ui::Size shownAt;
    int factor;
  } cases[] = {
      {64, 64, {64, 64}, 1},      {127, 127, {64, 64}, 1},   {128, 128, {64, 64}, 2},
      {8000, 8000, {64, 64}, 125}, {8000, 100, {64, 64}, 1},  {8000, 4000, {64, 32}, 125},
      {1000, 1000, {0, -5}, 1000}, {300, 200, {1024, 600}, 1}, {5, 3, {2, 1}, 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReductionFactor(c.width, c.height, c.shownAt), c.factor)
        << c.width << " x " << c.height << " for " << c.shownAt.width << " x " << c.shownAt.height;
  }
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The screen's golden pictures depend on it: no reduction, no difference at all.
TEST(PictureForDisplay, NeedingNoReductionGivesExactlyWhatDecodeGives) {
  headless::PngJpegCodecs codecs;
  int decoded = 0;
  for (const auto& entry : std::filesystem::directory_iterator(TESSARO_PICTURE_CORPUS)) {
    SCOPED_TRACE(entry.path().filename().string());
    const std::string bytes = ReadFile(entry.path());
    const auto whole = codecs.Decode(bytes);
    if (!whole) {
      EXPECT_FALSE(codecs.DecodeForDisplay(bytes, {1, 1}).has_value());
      continue;
    }
    ++decoded;
    const int w = whole->Width(), h = whole->Height();
    // Its own size, larger, and one side too small to allow any whole factor on the other.
    for (ui::Size shownAt : {ui::Size{w, h}, ui::Size{w + 7, h + 1000}, ui::Size{1, h}, ui::Size{w, h / 2 + 1}}) {
      EXPECT_EQ(codecs.DecodeForDisplay(bytes, shownAt), whole) << shownAt.width << " x " << shownAt.height;
    }
  }
  EXPECT_GT(decoded, 20);
}

// ---- Averages ---------------------------------------------------------------------------------

// A 4 × 4 picture whose top-left 2 × 2 block is the case's, the others plain colours: reduced
// for a 2 × 2 display.
struct BlockCase {
  const char* name;
  std::array<ui::Argb, 4> block;  // left to right, top to bottom
  ui::Argb expected;
};

const BlockCase kBlockCases[] = {
    {"opaque, one colour", {0xFF102030, 0xFF102030, 0xFF102030, 0xFF102030}, 0xFF102030},
    // Red 3/4 rounds up, green 1/4 down, blue 2/4 (a half) up.
    {"opaque, rounding", {MakeArgb(255, 0, 0, 0), MakeArgb(255, 1, 0, 0), MakeArgb(255, 1, 0, 1), MakeArgb(255, 1, 1, 1)},
     MakeArgb(255, 1, 0, 1)},
    // Transparent pixels add no colour of their own, only their lack of alpha.
    {"half transparent", {0xFFFF0000, 0x0000FF00, 0xFFFF0000, 0x0000FF00}, MakeArgb(128, 255, 0, 0)},
    // Colour weighted by alpha: white at 255 and black at 85 make 255 · 255 / 340.
    {"alpha-weighted colour", {MakeArgb(255, 255, 255, 255), MakeArgb(85, 0, 0, 0), 0x00FFFFFF, 0x00000000},
     MakeArgb(85, 191, 191, 191)},
    {"transparent, coloured", {0x00FF0000, 0x0000FF00, 0x000000FF, 0x00FFFFFF}, 0},
    {"alpha rounding to nothing", {MakeArgb(1, 255, 255, 255), 0, 0, 0}, 0},
};

ui::Bitmap BlockPicture(const BlockCase& c) {
  ui::Bitmap picture(4, 4);
  const ui::Argb others[] = {0xFF0000FF, 0xFF00FF00, 0x80FFFFFF};
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      const int block = (y / 2) * 2 + x / 2;
      picture.At(x, y) = block == 0 ? c.block[(y % 2) * 2 + x % 2] : others[block - 1];
    }
  }
  return picture;
}

ui::Bitmap Expected2x2(ui::Argb topLeft) {
  ui::Bitmap expected(2, 2);
  expected.At(0, 0) = topLeft;
  expected.At(1, 0) = 0xFF0000FF;
  expected.At(0, 1) = 0xFF00FF00;
  expected.At(1, 1) = 0x80FFFFFF;
  return expected;
}

testpng::PngLayout RgbaLayout(const ui::Bitmap& picture, bool interlaced) {
  testpng::PngLayout layout;
  layout.width = picture.Width();
  layout.height = picture.Height();
  layout.interlaced = interlaced;
  for (int y = 0; y < picture.Height(); ++y) {
    std::vector<int> row;
    for (int x = 0; x < picture.Width(); ++x) {
      const ui::Argb p = picture.At(x, y);
      row.insert(row.end(), {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
                             static_cast<int>(p & 0xFF), static_cast<int>(p >> 24)});
    }
    layout.rows.push_back(row);
  }
  return layout;
}

TEST(PictureForDisplay, EachBlockIsItsAlphaWeightedAverage) {
  headless::PngJpegCodecs codecs;
  for (const BlockCase& c : kBlockCases) {
    SCOPED_TRACE(c.name);
    const ui::Bitmap picture = BlockPicture(c);
    const ui::Bitmap expected = Expected2x2(c.expected);
    EXPECT_EQ(ReduceWhole(picture, 2), expected);
    // Streamed while inflating, and (interlaced) decoded whole first.
    EXPECT_EQ(codecs.DecodeForDisplay(testpng::Write(RgbaLayout(picture, false)), {2, 2}), expected);
    EXPECT_EQ(codecs.DecodeForDisplay(testpng::Write(RgbaLayout(picture, true)), {2, 2}), expected);
  }
}

// A 5 × 3 picture reduced by 2: the blocks at the right and bottom edges are averaged over the
// pixels they hold.
TEST(PictureForDisplay, EdgeBlocksAverageThePixelsTheyHold) {
  ui::Bitmap picture(5, 3);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) picture.At(x, y) = MakeArgb(255, 50 * x, 100 * y, 7);
  }
  ui::Bitmap expected(3, 2);
  const int reds[] = {25, 125, 200};
  for (int x = 0; x < 3; ++x) {
    expected.At(x, 0) = MakeArgb(255, reds[x], 50, 7);
    expected.At(x, 1) = MakeArgb(255, reds[x], 200, 7);
  }
  headless::PngJpegCodecs codecs;
  EXPECT_EQ(ReduceWhole(picture, 2), expected);
  EXPECT_EQ(codecs.DecodeForDisplay(testpng::Write(RgbaLayout(picture, false)), {2, 1}), expected);
}

// ---- Streamed reduction against whole decoding ------------------------------------------------

testpng::PngLayout NoisyPng(int colorType, int bitDepth, bool interlaced, std::uint32_t seed) {
  testpng::PngLayout layout;
  layout.width = 203;
  layout.height = 157;
  layout.colorType = colorType;
  layout.bitDepth = bitDepth;
  layout.interlaced = interlaced;
  const int channels = colorType == PNG_COLOR_TYPE_RGB_ALPHA ? 4
                       : colorType == PNG_COLOR_TYPE_RGB     ? 3
                       : colorType == PNG_COLOR_TYPE_GA      ? 2
                                                             : 1;
  const int top = (1 << bitDepth) - 1;
  std::mt19937 random(seed);
  for (int y = 0; y < layout.height; ++y) {
    std::vector<int> row;
    for (int x = 0; x < layout.width; ++x) {
      for (int c = 0; c < channels; ++c) {
        // Smooth with some noise; alpha runs from transparent to opaque across.
        const int smooth = c == 3 || (c == 1 && channels == 2) ? x * top / (layout.width - 1) : (x + 2 * y + 40 * c) * top / 600;
        row.push_back(std::clamp(smooth + static_cast<int>(random() % 5) - 2, 0, top));
      }
    }
    layout.rows.push_back(row);
  }
  if (colorType == PNG_COLOR_TYPE_PALETTE) {
    for (int i = 0; i <= top; ++i) layout.palette.push_back({i * 37 % 256, i * 91 % 256, 255 - i});
    for (int i = 0; i <= top / 2; ++i) layout.paletteAlpha.push_back(i * 255 / std::max(1, top / 2));
  }
  return layout;
}

std::vector<unsigned char> NoisySamples(int width, int height, int components) {
  std::mt19937 random(3);
  std::vector<unsigned char> samples;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      for (int c = 0; c < components; ++c) {
        samples.push_back(static_cast<unsigned char>((x * (c + 1) + y * 2 + random() % 9) & 0xFF));
      }
    }
  }
  return samples;
}

TEST(PictureForDisplay, EveryKindReducedIsExactlyTheWholePictureReduced) {
  std::vector<std::pair<std::string, std::string>> files = {
      {"PNG RGBA 8", testpng::Write(NoisyPng(PNG_COLOR_TYPE_RGB_ALPHA, 8, false, 1))},
      {"PNG RGBA 16", testpng::Write(NoisyPng(PNG_COLOR_TYPE_RGB_ALPHA, 16, false, 2))},
      {"PNG RGB 8", testpng::Write(NoisyPng(PNG_COLOR_TYPE_RGB, 8, false, 3))},
      {"PNG grey-alpha 16", testpng::Write(NoisyPng(PNG_COLOR_TYPE_GA, 16, false, 4))},
      {"PNG grey 1", testpng::Write(NoisyPng(PNG_COLOR_TYPE_GRAY, 1, false, 5))},
      {"PNG palette 4 with alpha", testpng::Write(NoisyPng(PNG_COLOR_TYPE_PALETTE, 4, false, 6))},
      {"PNG RGBA 8 interlaced", testpng::Write(NoisyPng(PNG_COLOR_TYPE_RGB_ALPHA, 8, true, 7))},
  };
  auto smallIdat = NoisyPng(PNG_COLOR_TYPE_RGB, 8, false, 8);
  smallIdat.idatSize = 37;  // the stream in many small chunks
  files.push_back({"PNG in 37-byte chunks", testpng::Write(smallIdat)});
  const int w = 203, h = 157;
  const auto colour = NoisySamples(w, h, 3);
  const struct {
    const char* name;
    testjpeg::Options options;
    int components;
  } jpegs[] = {
      {"JPEG 4:4:4", {}, 3},
      {"JPEG 4:2:0 with restarts", {.quality = 90, .sampling = {{{2, 2}, {1, 1}, {1, 1}}}, .restartInterval = 3}, 3},
      {"JPEG 4:2:2", {.quality = 90, .sampling = {{{2, 1}, {1, 1}, {1, 1}}}}, 3},
      {"JPEG grey", {.quality = 80}, 1},
      {"JPEG progressive", {.quality = 90, .sampling = {{{2, 2}, {1, 1}, {1, 1}}}, .progressive = true}, 3},
      {"JPEG scan per component", {.quality = 90, .scanPerComponent = true}, 3},
      {"JPEG arithmetic (the platform's decoder)", {.quality = 90, .arithmetic = true}, 3},
  };
  for (const auto& j : jpegs) {
    files.push_back({j.name, testjpeg::Write(w, h, j.components == 3 ? colour : NoisySamples(w, h, 1), j.options)});
  }
  headless::PngJpegCodecs codecs;
  // Decoded whole, then reduced: BMP, and icons holding a bitmap or a PNG.
  const ui::Bitmap noisy = *codecs.Decode(files.front().second);
  const std::string icoPng = testbytes::Ico({{*codecs.EncodePng(noisy), 203, 157}, {testbytes::Dib(testbytes::Sample(), {32, false, true, true}), 5, 3}});
  files.push_back({"BMP 32-bit with alpha", testbytes::Bmp(noisy, {32, false})});
  files.push_back({"icon holding a PNG", icoPng});
  files.push_back({"icon holding a bitmap", testbytes::Ico({{testbytes::Dib(noisy, {32, false, true, true}), 203, 157}})});
  for (const auto& [name, bytes] : files) {
    const auto whole = codecs.Decode(bytes);
    ASSERT_TRUE(whole.has_value()) << name;
    for (ui::Size shownAt : {ui::Size{64, 64}, ui::Size{20, 30}, ui::Size{1, 1}, ui::Size{100, 2}, ui::Size{101, 78}}) {
      SCOPED_TRACE(name + " for " + std::to_string(shownAt.width) + " x " + std::to_string(shownAt.height));
      const int factor = ReductionFactor(w, h, shownAt);
      ASSERT_GT(factor, 1);
      const auto reduced = codecs.DecodeForDisplay(bytes, shownAt);
      ASSERT_TRUE(reduced.has_value());
      EXPECT_EQ(reduced->Width(), (w + factor - 1) / factor);
      EXPECT_EQ(reduced->Height(), (h + factor - 1) / factor);
      EXPECT_TRUE(*reduced == ReduceWhole(*whole, factor));
    }
  }
}

// ---- Large pictures -----------------------------------------------------------------------------

std::string Be32(std::uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

std::string PngChunk(std::string_view type, std::string_view data) {
  std::string typeAndData = std::string(type) + std::string(data);
  const auto crc = crc32(0, reinterpret_cast<const Bytef*>(typeAndData.data()), static_cast<uInt>(typeAndData.size()));
  return Be32(static_cast<std::uint32_t>(data.size())) + typeAndData + Be32(static_cast<std::uint32_t>(crc));
}

// A width × height RGB picture in four quarters split at (splitX, splitY): red, blue (top
// right), green and white. Written row by row through zlib: the first row and the first of the
// lower half given whole, every other row as "same as above" (filter up, all zeros), so the file
// stays small whatever the size.
std::string QuarteredPng(int width, int height, int splitX, int splitY) {
  std::string png("\x89PNG\r\n\x1a\n", 8);
  png += PngChunk("IHDR", Be32(width) + Be32(height) + std::string("\x08\x02\x00\x00\x00", 5));
  z_stream z{};
  deflateInit(&z, 6);
  std::string row(1 + 3 * static_cast<std::size_t>(width), '\0');
  std::string idat;
  char buffer[1 << 16];
  auto compress = [&](std::string& in, int flush) {
    z.next_in = reinterpret_cast<Bytef*>(in.data());
    z.avail_in = static_cast<uInt>(in.size());
    do {
      z.next_out = reinterpret_cast<Bytef*>(buffer);
      z.avail_out = sizeof buffer;
      deflate(&z, flush);
      idat.append(buffer, sizeof buffer - z.avail_out);
    } while (z.avail_out == 0);
    // IDAT chunks of 8 KiB, as libpng writes them by default.
    while (idat.size() >= 8192 || (flush == Z_FINISH && !idat.empty())) {
      png += PngChunk("IDAT", std::string_view(idat).substr(0, 8192));
      idat.erase(0, std::min<std::size_t>(8192, idat.size()));
    }
  };
  for (int y = 0; y < height; ++y) {
    std::fill(row.begin(), row.end(), '\0');
    if (y == 0 || y == splitY) {
      for (int x = 0; x < width; ++x) {
        const bool right = x >= splitX, lower = y >= splitY;
        const ui::Argb p = lower ? (right ? 0xFFFFFFFF : 0xFF00FF00) : (right ? 0xFF0000FF : 0xFFFF0000);
        row[1 + 3 * x] = static_cast<char>(p >> 16), row[2 + 3 * x] = static_cast<char>(p >> 8), row[3 + 3 * x] = static_cast<char>(p);
      }
    } else {
      row[0] = 2;  // up
    }
    compress(row, Z_NO_FLUSH);
  }
  std::string none;
  compress(none, Z_FINISH);
  deflateEnd(&z);
  return png + PngChunk("IEND", "");
}

// Wider than Decode takes (a side past 16 384), as a stream: only the result is kept. (The
// benchmark reads 8000 × 8000 and 12 000 × 12 000 ones; here a picture of fewer pixels keeps the
// sanitised build quick.)
TEST(PictureForDisplay, LargePngIsReducedAsItStreams) {
  constexpr int kWidth = 20000, kHeight = 1600, kFactor = 25;
  constexpr int kSplitX = 10007;  // column 400 of the result takes 7 red and 18 blue columns
  const std::string png = QuarteredPng(kWidth, kHeight, kSplitX, kHeight / 2);
  EXPECT_LT(png.size(), 200000u);
  headless::PngJpegCodecs codecs;
  EXPECT_FALSE(codecs.Decode(png).has_value());
  const auto picture = codecs.DecodeForDisplay(png, {64, 64});
  ASSERT_TRUE(picture.has_value());
  ASSERT_EQ(picture->Width(), kWidth / kFactor);
  ASSERT_EQ(picture->Height(), kHeight / kFactor);
  const int right = picture->Width() - 1, bottom = picture->Height() - 1;
  EXPECT_EQ(picture->At(0, 0), 0xFFFF0000u);
  EXPECT_EQ(picture->At(right, 0), 0xFF0000FFu);
  EXPECT_EQ(picture->At(0, bottom), 0xFF00FF00u);
  EXPECT_EQ(picture->At(right, bottom), 0xFFFFFFFFu);
  auto share = [](int columns) { return (columns * 255 * 2 + kFactor) / (2 * kFactor); };
  const int middle = kSplitX / kFactor;
  EXPECT_EQ(picture->At(middle, 0), MakeArgb(255, share(7), 0, share(18)));
  EXPECT_EQ(picture->At(middle, bottom), MakeArgb(255, share(18), 255, share(18)));
  EXPECT_EQ(picture->At(middle - 1, bottom), 0xFF00FF00u);
}

// A header alone, with a little image data after it: enough for what is refused at the header.
std::string PngHeaderOnly(std::uint32_t width, std::uint32_t height) {
  return std::string("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", Be32(width) + Be32(height) + std::string("\x08\x02\x00\x00\x00", 5)) +
         PngChunk("IDAT", std::string(1000, 'x')) + PngChunk("IEND", "");
}

// However large the source or the display asked for, what is decoded and what is kept stay
// bounded; each refusal writes its line in the log.
TEST(PictureForDisplay, SizesPastTheStreamedLimitsAreRefused) {
  const std::string wide = QuarteredPng(40000, 3, 20000, 1);
  const struct {
    const char* name;
    std::string bytes;
    ui::Size shownAt;
    const char* logged;
  } cases[] = {
      {"a side past 65535", PngHeaderOnly(65536, 100), {64, 64}, "past the largest picture decoded for display: a PNG of 65536 x 100"},
      {"past 1 Gi pixels", PngHeaderOnly(40000, 30000), {64, 64}, "past the largest picture decoded for display: a PNG of 40000 x 30000"},
      {"reduced by 2, still 20 000 wide", wide, {17000, 1}, "too large even reduced for its display: a PNG of 40000 x 3"},
  };
  headless::PngJpegCodecs codecs;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Log::Clear();
    EXPECT_FALSE(codecs.DecodeForDisplay(c.bytes, c.shownAt).has_value());
    EXPECT_TRUE(Log::Contains(c.logged));
  }
  const auto picture = codecs.DecodeForDisplay(wide, {13000, 1});  // by 3: 13 334 wide
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(picture->Width(), 13334);
  EXPECT_EQ(picture->Height(), 1);
}

// ---- What is refused ------------------------------------------------------------------------------

// The bytes with their frame header saying width × height, and `padding` bytes after them (a
// file that large could hold the blocks such a frame needs).
std::string WithFrameSize(std::string jpeg, int width, int height, std::size_t padding) {
  for (std::size_t i = 2; i + 9 < jpeg.size(); ++i) {
    const auto marker = static_cast<unsigned char>(jpeg[i + 1]);
    if (jpeg[i] == '\xFF' && (marker == 0xC0 || marker == 0xC2 || marker == 0xC9)) {
      jpeg[i + 5] = static_cast<char>(height >> 8), jpeg[i + 6] = static_cast<char>(height);
      jpeg[i + 7] = static_cast<char>(width >> 8), jpeg[i + 8] = static_cast<char>(width);
      return jpeg + std::string(padding, '\0');
    }
  }
  ADD_FAILURE() << "no frame header";
  return jpeg;
}

std::string InterlacedGreyPng(int width, int height) {
  testpng::PngLayout layout;
  layout.width = width;
  layout.height = height;
  layout.colorType = PNG_COLOR_TYPE_GRAY;
  layout.bitDepth = 1;
  layout.interlaced = true;
  layout.rows.assign(height, std::vector<int>(width, 1));
  return testpng::Write(layout);
}

// Pictures that can only be decoded whole are refused past the budget when they would need
// reducing, with a line in the log; needing no reduction, they are Decode's business as before.
TEST(PictureForDisplay, WholeOnlyPicturesPastTheBudgetAreRefused) {
  const auto small = NoisySamples(16, 16, 3);
  const std::string progressive = testjpeg::Write(16, 16, small, {.progressive = true});
  const std::string perComponent = testjpeg::Write(16, 16, small, {.scanPerComponent = true});
  const struct {
    const char* name;
    std::string bytes;
    const char* logged;
  } cases[] = {
      {"interlaced PNG", InterlacedGreyPng(4097, 4096), "an interlaced PNG of 4097 x 4096"},
      {"progressive JPEG", WithFrameSize(progressive, 5000, 5000, 400000), "a progressive JPEG of 5000 x 5000"},
      {"JPEG with a scan per component", WithFrameSize(perComponent, 5000, 5000, 400000),
       "a scan-per-component JPEG of 5000 x 5000"},
  };
  headless::PngJpegCodecs codecs;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Log::Clear();
    EXPECT_FALSE(codecs.DecodeForDisplay(c.bytes, {64, 64}).has_value());
    EXPECT_TRUE(Log::Contains(c.logged));
  }
  // Within the budget they are reduced after all.
  EXPECT_TRUE(codecs.DecodeForDisplay(InterlacedGreyPng(4096, 4096), {64, 64}).has_value());
}

// The platform's decoder (for the kinds of JPEG ours leaves to it) never sees a file that would
// need reducing past the budget: its size is read from the header first.
TEST(PictureForDisplay, PlatformDecoderSeesOnlyWhatTheBudgetAllows) {
  const std::string arithmetic = testjpeg::Write(16, 16, NoisySamples(16, 16, 3), {.arithmetic = true});
  int calls = 0;
  const JpegFallback fallback = [&](std::string_view) {
    ++calls;
    return std::optional<ui::Bitmap>(ui::Bitmap(300, 200, 0xFF336699));
  };
  Log::Clear();
  EXPECT_FALSE(DecodeJpegForDisplayOr(WithFrameSize(arithmetic, 5000, 4000, 0), {64, 64}, fallback).has_value());
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(Log::Contains("a platform-decoded JPEG of 5000 x 4000"));

  // Within it: reduced by the factor of what the platform's decoder made.
  const auto reduced = DecodeJpegForDisplayOr(WithFrameSize(arithmetic, 3000, 2000, 0), {64, 64}, fallback);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(reduced, ui::Bitmap(100, 67, 0xFF336699));

  // Needing no reduction: handed over as Decode does, whatever its size.
  EXPECT_EQ(DecodeJpegForDisplayOr(WithFrameSize(arithmetic, 5000, 4000, 0), {5000, 4000}, fallback),
            ui::Bitmap(300, 200, 0xFF336699));
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(JpegFrameSize(WithFrameSize(arithmetic, 5000, 4000, 0)), (ui::Size{5000, 4000}));
  EXPECT_FALSE(JpegFrameSize(arithmetic.substr(0, 20)).has_value());
}

}  // namespace
}  // namespace platform
