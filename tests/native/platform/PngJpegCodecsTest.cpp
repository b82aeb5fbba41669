/*
 * Tests PngJpegCodecs through its encoders and its single Decode entry point. PNG must round-trip
 * exactly, and JPEG must stay within small per-channel differences. Decode is also fed grey and
 * CMYK JPEG, BMP files in several depths and row orders, and icons made by testbytes. Further
 * tests cover the picture size limits, a list of broken inputs that must be refused, and a fuzz
 * corpus read from a directory.
 */
#include "platform/headless/PngJpegCodecs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "JpegTestWriter.h"
#include "PictureBytes.h"
#include "PngTestWriter.h"
#include "platform/PictureFormats.h"

namespace platform::headless {
namespace {

using testbytes::DibOptions;
using ui::MakeArgb;
using testbytes::Gradient;
using testbytes::LargestChannelDifference;
using testbytes::Opaque;

TEST(PngJpegCodecs, PngKeepsEveryPixelAndItsAlpha) {
  PngJpegCodecs codecs;
  for (const ui::Bitmap& picture : {testbytes::Sample(), testbytes::Sample(7, 4, false),
                                    ui::Bitmap(1, 1, 0), ui::Bitmap(300, 2, 0x80FF0000)}) {
    const auto png = codecs.EncodePng(picture);
    ASSERT_TRUE(png.has_value());
    EXPECT_EQ(DetectPictureFormat(*png), PictureFormat::Png);
    EXPECT_EQ(codecs.Decode(*png), picture);
  }
}

TEST(PngJpegCodecs, JpegKeepsThePictureCloseAndQualityTradesSize) {
  PngJpegCodecs codecs;
  const ui::Bitmap picture = Gradient(64, 48);
  const auto fine = codecs.EncodeJpeg(picture, 95);
  // The same picture at quality 95 and at 20; the coarser file must be the smaller.
  const auto coarse = codecs.EncodeJpeg(picture, 20);
  ASSERT_TRUE(fine && coarse);
  EXPECT_EQ(DetectPictureFormat(*fine), PictureFormat::Jpeg);
  EXPECT_LT(coarse->size(), fine->size());
  const auto decoded = codecs.Decode(*fine);
  ASSERT_TRUE(decoded.has_value());
  ASSERT_EQ(decoded->Width(), 64);
  ASSERT_EQ(decoded->Height(), 48);
  EXPECT_FALSE(decoded->HasAlpha());
  // Decoded JPEG has no alpha, and no channel is off by more than 8 from the gradient.
  EXPECT_LE(LargestChannelDifference(*decoded, picture), 8);
}

TEST(PngJpegCodecs, JpegDropsAlphaButKeepsColour) {
  PngJpegCodecs codecs;
  const auto jpeg = codecs.EncodeJpeg(ui::Bitmap(16, 16, MakeArgb(0, 200, 40, 40)), 90);
  ASSERT_TRUE(jpeg.has_value());
  const auto decoded = codecs.Decode(*jpeg);
  ASSERT_TRUE(decoded.has_value());
  // The input is fully transparent, yet the colour must come back (opaque and within 4), not
  // turned black.
  EXPECT_LE(LargestChannelDifference(*decoded, ui::Bitmap(16, 16, MakeArgb(255, 200, 40, 40))), 4);
}

TEST(PngJpegCodecs, ReadsGreyAndCmykJpeg) {
  PngJpegCodecs codecs;
  // An 8 x 8 grey picture of value 100 must read as grey RGB within 1.
  const auto grey = codecs.Decode(testjpeg::Write(8, 8, std::vector<unsigned char>(64, 100)));
  ASSERT_TRUE(grey.has_value());
  EXPECT_LE(LargestChannelDifference(*grey, ui::Bitmap(8, 8, MakeArgb(255, 100, 100, 100))), 1);

  // Pure red in the stored (inverted) form: no cyan ink, full magenta and yellow, no black.
  std::vector<unsigned char> cmyk;
  // Four bytes per pixel: 255, 0, 0, 255.
  for (int i = 0; i < 64; ++i) cmyk.insert(cmyk.end(), {255, 0, 0, 255});
  const auto red = codecs.Decode(testjpeg::Write(8, 8, cmyk));
  ASSERT_TRUE(red.has_value());
  EXPECT_LE(LargestChannelDifference(*red, ui::Bitmap(8, 8, MakeArgb(255, 255, 0, 0))), 2);
}

TEST(PngJpegCodecs, EmptyPicturesAreNotEncoded) {
  PngJpegCodecs codecs;
  // A default picture and one of width zero both give no file.
  EXPECT_FALSE(codecs.EncodePng(ui::Bitmap()).has_value());
  EXPECT_FALSE(codecs.EncodeJpeg(ui::Bitmap(0, 5), 80).has_value());
}

struct PngCase {
  const char* name;
  testpng::PngLayout layout;
  std::vector<ui::Argb> expected;  // 2 × 1 pixels
};

// A 2 x 1 picture whose one row holds the given samples, as many per pixel as the colour type
// needs.
testpng::PngLayout TwoPixels(int colorType, int bitDepth, bool interlaced, std::vector<int> samples) {
  testpng::PngLayout layout;
  layout.width = 2;
  layout.height = 1;
  layout.colorType = colorType;
  layout.bitDepth = bitDepth;
  layout.interlaced = interlaced;
  layout.rows = {std::move(samples)};
  return layout;
}

// Sets the palette, its alpha entries and the colour key at once; empty vectors leave that part
// out.
testpng::PngLayout WithTransparency(testpng::PngLayout layout, std::vector<std::array<int, 3>> palette,
                               std::vector<int> paletteAlpha, std::vector<int> colorKey) {
  layout.palette = std::move(palette);
  layout.paletteAlpha = std::move(paletteAlpha);
  layout.colorKey = std::move(colorKey);
  return layout;
}

TEST(PngJpegCodecs, ReadsEveryPngColourTypeAndDepth) {
  const PngCase cases[] = {
      {"grey 1 bit", TwoPixels(PNG_COLOR_TYPE_GRAY, 1, false, {0, 1}),
       {MakeArgb(255, 0, 0, 0), MakeArgb(255, 255, 255, 255)}},
      {"grey 8 bit with colour key",
       WithTransparency(TwoPixels(PNG_COLOR_TYPE_GRAY, 8, false, {7, 200}), {}, {}, {7}),
       {MakeArgb(0, 7, 7, 7), MakeArgb(255, 200, 200, 200)}},
      // Sixteen bits are scaled to eight, not taken for linear light.
      {"grey 16 bit", TwoPixels(PNG_COLOR_TYPE_GRAY, 16, false, {0x4040, 0xFFFF}),
       {MakeArgb(255, 0x40, 0x40, 0x40), MakeArgb(255, 255, 255, 255)}},
      {"grey and alpha 16 bit interlaced",
       TwoPixels(PNG_COLOR_TYPE_GRAY_ALPHA, 16, true, {0, 0xFFFF, 0xC0C0, 0x8080}),
       {MakeArgb(255, 0, 0, 0), MakeArgb(0x80, 0xC0, 0xC0, 0xC0)}},
      {"grey and alpha 8 bit", TwoPixels(PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, {90, 255, 200, 128}),
       {MakeArgb(255, 90, 90, 90), MakeArgb(128, 200, 200, 200)}},
      {"RGB 8 bit interlaced", TwoPixels(PNG_COLOR_TYPE_RGB, 8, true, {1, 2, 3, 250, 251, 252}),
       {MakeArgb(255, 1, 2, 3), MakeArgb(255, 250, 251, 252)}},
      {"RGB 16 bit", TwoPixels(PNG_COLOR_TYPE_RGB, 16, false, {0xFFFF, 0, 0xFFFF, 0, 0xFFFF, 0}),
       {MakeArgb(255, 255, 0, 255), MakeArgb(255, 0, 255, 0)}},
      {"RGBA 8 bit", TwoPixels(PNG_COLOR_TYPE_RGB_ALPHA, 8, false, {10, 20, 30, 0, 40, 50, 60, 77}),
       {MakeArgb(0, 10, 20, 30), MakeArgb(77, 40, 50, 60)}},
      {"RGBA 16 bit interlaced",
       TwoPixels(PNG_COLOR_TYPE_RGB_ALPHA, 16, true, {0xFFFF, 0, 0, 0xFFFF, 0, 0, 0xFFFF, 0}),
       {MakeArgb(255, 255, 0, 0), MakeArgb(0, 0, 0, 0)}},
      {"palette 4 bit with transparency",
       WithTransparency(TwoPixels(PNG_COLOR_TYPE_PALETTE, 4, false, {1, 0}),
                        {{9, 8, 7}, {200, 100, 50}}, {0, 128}, {}),
       {MakeArgb(128, 200, 100, 50), MakeArgb(0, 9, 8, 7)}},
      {"palette 8 bit, interlaced",
       WithTransparency(TwoPixels(PNG_COLOR_TYPE_PALETTE, 8, true, {0, 1}),
                        {{9, 8, 7}, {200, 100, 50}}, {}, {}),
       {MakeArgb(255, 9, 8, 7), MakeArgb(255, 200, 100, 50)}},
  };
  PngJpegCodecs codecs;
  for (const PngCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string png = testpng::Write(c.layout);
    ASSERT_FALSE(png.empty());
    const auto decoded = codecs.Decode(png);
    ASSERT_TRUE(decoded.has_value());
    ASSERT_EQ(decoded->Width(), 2);
    ASSERT_EQ(decoded->Height(), 1);
    // A fully transparent pixel's colour is of no account.
    for (int x = 0; x < 2; ++x) {
      // Only alpha is checked for a fully transparent expectation.
      if (ui::AlphaOf(c.expected[x]) == 0) {
        EXPECT_EQ(ui::AlphaOf(decoded->At(x, 0)), 0);
      } else {
        EXPECT_EQ(decoded->At(x, 0), c.expected[x]) << "pixel " << x;
      }
    }
  }
}

TEST(PngJpegCodecs, ReadsBmpOfEveryDepthAndRowOrder) {
  const ui::Bitmap sample = testbytes::Sample();
  struct Case {
    const char* name;
    DibOptions options;
    ui::Bitmap expected;
  } cases[] = {
      {"24 bit bottom-up", {24, false}, Opaque(sample)},
      {"24 bit top-down", {24, true}, Opaque(sample)},
      {"32 bit with alpha", {32, false}, sample},
      {"32 bit top-down with alpha", {32, true}, sample},
      {"32 bit with an unused alpha byte", {32, false, false}, Opaque(sample)},
      {"32 bit with an alpha mask", {32, false, true, false, true}, sample},
      {"8 bit palette", {8, false}, Opaque(sample)},
      {"4 bit palette, top-down", {4, true}, Opaque(sample)},
  };
  PngJpegCodecs codecs;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each BMP is built from the same sample; formats without alpha must read as the sample made
    // opaque.
    EXPECT_EQ(codecs.Decode(testbytes::Bmp(sample, c.options)), c.expected);
  }
  // Five bits a channel: each value comes back widened from its top five bits.
  const ui::Bitmap grey(3, 2, MakeArgb(255, 0x84, 0x84, 0x84));
  // 0x84 is 10000100; its top five bits 10000 followed by their own top three, 100, give 0x84
  // again, which is why the expected picture equals the input.
  EXPECT_EQ(codecs.Decode(testbytes::Bmp(grey, {16, false})),
            ui::Bitmap(3, 2, MakeArgb(255, 0x84, 0x84, 0x84)));
}

TEST(PngJpegCodecs, BmpWithAWrongPixelOffsetStillReads) {
  std::string bmp = testbytes::Bmp(testbytes::Sample(), {24, false});
  // Bytes 10 to 13 of the BMP file header hold the offset of the pixels, here set to 0.
  bmp.replace(10, 4, testbytes::Le32(0));
  PngJpegCodecs codecs;
  EXPECT_EQ(codecs.Decode(bmp), Opaque(testbytes::Sample()));
}

TEST(PngJpegCodecs, IconGivesItsLargestPicture) {
  PngJpegCodecs codecs;
  const ui::Bitmap small = testbytes::Sample(16, 16);
  const ui::Bitmap large = testbytes::Sample(32, 32);
  const ui::Bitmap huge = testbytes::Sample(48, 48);
  const auto largePng = codecs.EncodePng(large);
  ASSERT_TRUE(largePng);
  const std::string smallDib = testbytes::Dib(small, {32, false, true, true});

  // The larger picture wins whichever comes first in the directory.
  EXPECT_EQ(codecs.Decode(testbytes::Ico({{smallDib, 16, 16}, {*largePng, 32, 32}})), large);
  EXPECT_EQ(codecs.Decode(testbytes::Ico({{*largePng, 32, 32}, {smallDib, 16, 16}})), large);
  // The directory's sizes are not trusted: the pictures' own headers decide.
  EXPECT_EQ(codecs.Decode(testbytes::Ico({{*largePng, 8, 8}, {smallDib, 64, 64}})), large);
  // A largest picture that cannot be read gives way to the next one.
  std::string brokenHuge = testbytes::Dib(huge, {32, false, true, true});
  // Cut to 100 bytes, the 48 x 48 picture cannot be read, so the 16 x 16 one is returned.
  brokenHuge.resize(100);
  EXPECT_EQ(codecs.Decode(testbytes::Ico({{brokenHuge, 48, 48}, {smallDib, 16, 16}})), small);
}

TEST(PngJpegCodecs, IconBitmapsTakeTransparencyFromTheirMask) {
  PngJpegCodecs codecs;
  const ui::Bitmap sample = testbytes::Sample();  // column 0 transparent, column 1 half
  ui::Bitmap masked = Opaque(sample);
  // The expected picture is opaque, with column 0 all zero.
  for (int y = 0; y < masked.Height(); ++y) masked.At(0, y) = 0;

  // At 4, 8 and 24 bits the picture has no alpha of its own, so the mask alone decides.
  for (int bits : {4, 8, 24}) {
    SCOPED_TRACE(bits);
    const std::string dib = testbytes::Dib(sample, {bits, false, true, true});
    EXPECT_EQ(codecs.Decode(testbytes::Ico({{dib, 5, 3, bits}})), masked);
  }
  // 32-bit pictures with alpha of their own ignore the mask; without it they use the mask.
  EXPECT_EQ(codecs.Decode(testbytes::Ico({{testbytes::Dib(sample, {32, false, true, true}), 5, 3}})),
            sample);
  EXPECT_EQ(
      codecs.Decode(testbytes::Ico({{testbytes::Dib(sample, {32, false, false, true}), 5, 3}})),
      masked);
}

// A 1-bit grey picture of zeros, which keeps very wide files small.
std::string PngOfSize(int width, int height) {
  testpng::PngLayout layout;
  layout.width = width;
  layout.height = height;
  layout.colorType = PNG_COLOR_TYPE_GRAY;
  layout.bitDepth = 1;
  layout.rows.assign(height, std::vector<int>(width, 0));
  return testpng::Write(layout);
}

TEST(PngJpegCodecs, SizeLimitsHoldPerSideAndInArea) {
  const struct {
    std::int64_t width, height;
    bool allowed;
  } cases[] = {
      {1, 1, true},
      {kMaxPictureSide, 1, true},
      {kMaxPictureSide + 1, 1, false},
      {1, kMaxPictureSide + 1, false},
      {kMaxPictureSide, kMaxPicturePixels / kMaxPictureSide, true},
      {kMaxPictureSide, kMaxPicturePixels / kMaxPictureSide + 1, false},
      {0, 10, false},
      {10, -1, false},
  };
  // Checks the size rule itself, including zero and negative sides, without encoding anything.
  for (const auto& c : cases) {
    EXPECT_EQ(PictureSizeAllowed(c.width, c.height), c.allowed) << c.width << " x " << c.height;
  }
  PngJpegCodecs codecs;
  // A picture as wide as allowed and one row tall must decode.
  EXPECT_TRUE(codecs.Decode(PngOfSize(kMaxPictureSide, 1)).has_value());
}

TEST(PngJpegCodecs, RefusesBrokenAndOversizedPictures) {
  PngJpegCodecs codecs;
  const std::string png = *codecs.EncodePng(testbytes::Sample());
  const std::string jpeg = *codecs.EncodeJpeg(Gradient(32, 32), 80);
  const std::string bmp = testbytes::Bmp(testbytes::Sample(), {24, false});
  std::string badCrc = png;
  // Byte 20 lies in IHDR's data, after the 8-byte signature and the chunk's length and type, so
  // only the CRC check fails.
  badCrc[20] ^= 1;  // inside the header chunk
  std::string hugeBmp = bmp;
  // Bytes 18 to 25 hold the width and height in the bitmap header after the 14-byte file header.
  hugeBmp.replace(18, 8, testbytes::Le32(100000) + testbytes::Le32(100000));
  std::string rle = bmp;
  // The compression field at byte 30, set to 1, marks run-length coding.
  rle.replace(30, 4, testbytes::Le32(1));
  std::string icoOutside = testbytes::Ico({{png, 5, 3}});
  // After the 6-byte icon header, bytes 18 to 21 of the first directory entry hold the picture's
  // offset, moved far past the end.
  icoOutside.replace(18, 4, testbytes::Le32(1u << 30));

  const std::pair<const char*, std::string> cases[] = {
      {"nothing", ""},
      {"text", "not a picture at all"},
      {"PNG signature only", png.substr(0, 8)},
      {"PNG cut short", png.substr(0, png.size() / 2)},
      {"PNG with a damaged header", badCrc},
      {"PNG wider than allowed", PngOfSize(kMaxPictureSide + 1, 1)},
      {"JPEG start only", jpeg.substr(0, 3)},
      {"JPEG header cut short", jpeg.substr(0, 40)},
      {"BMP header only", bmp.substr(0, 20)},
      {"BMP pixels cut short", bmp.substr(0, bmp.size() - 1)},
      {"BMP of huge size", hugeBmp},
      {"BMP run-length coded", rle},
      {"icon with no pictures", std::string("\0\0\1\0\0\0", 6)},
      {"icon whose picture lies outside the file", icoOutside},
      {"icon directory cut short", testbytes::Ico({{png, 5, 3}}).substr(0, 12)},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    // Each input must be refused without throwing or crashing.
    EXPECT_FALSE(codecs.Decode(bytes).has_value());
  }
}

// The fuzzer's kept corpus, with every input that once broke a reader: each is read without
// harm, and what decodes survives a PNG round trip.
TEST(PngJpegCodecs, FuzzCorpusReadsCalmly) {
  PngJpegCodecs codecs;
  int files = 0;
  // Every file in the directory is read; files that do not decode are passed over.
  for (const auto& entry : std::filesystem::directory_iterator(TESSARO_PICTURE_CORPUS)) {
    SCOPED_TRACE(entry.path().filename().string());
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ++files;
    const auto picture = codecs.Decode(bytes);
    if (!picture) continue;
    const auto png = codecs.EncodePng(*picture);
    ASSERT_TRUE(png.has_value());
    // What decodes must survive a PNG encode and decode unchanged.
    EXPECT_EQ(codecs.Decode(*png), picture);
  }
  // At least one file, so a wrong or empty directory cannot pass.
  EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace platform::headless
