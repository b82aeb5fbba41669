/*
 * Checks the GDI+ codecs in both directions: lossless PNG round trips, JPEG within a small error,
 * reading PNG, JPEG, BMP and icon files from other writers, refusing broken or oversized input,
 * and decoding at reduced size for display. Every test builds its own GdiPlusCodecs and shares no
 * state with the others. Byte tables become strings through Bytes, and decoded pictures are
 * compared through ExpectSamePicture, which ignores the colour of fully transparent pixels and
 * allows a set error per channel. The last test also reads the log to see why an oversized picture
 * was refused.
 */
#include "platform/win32/GdiPlusCodecs.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "LibjpegPictures.h"
#include "LibpngPictures.h"
#include "PictureBytes.h"
#include "platform/Log.h"
#include "platform/PictureFormats.h"
#include "platform/PictureReduction.h"

namespace platform::win32 {
namespace {

using testbytes::DibOptions;
using ui::MakeArgb;
using testbytes::Gradient;
using testbytes::LargestChannelDifference;
using testbytes::Opaque;

template <std::size_t N>
std::string Bytes(const unsigned char (&data)[N]) {
  // Copies all N bytes, zero bytes included, which a constructor taking a C string would stop at.
  return std::string(reinterpret_cast<const char*>(data), N);
}

// Equal where a pixel can be seen; a fully transparent pixel's colour is of no account.
void ExpectSamePicture(const ui::Bitmap& actual, int width, int height,
                       const std::vector<ui::Argb>& expected, int tolerance = 0) {
  ASSERT_EQ(actual.Width(), width);
  ASSERT_EQ(actual.Height(), height);
  // Only the first expected.size() pixels are checked, after the sizes are asserted equal.
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const ui::Argb a = actual.Pixels()[i];
    const ui::Argb e = expected[i];
    // Where the expected alpha is 0, only the alpha is checked; the colour channels may hold
    // anything.
    if (ui::AlphaOf(e) == 0) {
      EXPECT_EQ(ui::AlphaOf(a), 0) << "pixel " << i;
      continue;
    }
    // The four 8-bit channels of an Argb, alpha included; with tolerance 3 an expected 200 accepts
    // 197 to 203.
    for (int shift : {0, 8, 16, 24}) {
      EXPECT_NEAR(static_cast<int>((a >> shift) & 0xFF), static_cast<int>((e >> shift) & 0xFF),
                  tolerance)
          << "pixel " << i << std::hex << ": " << a << " against " << e;
    }
  }
}

TEST(GdiPlusCodecs, PngKeepsEveryPixelAndItsAlpha) {
  GdiPlusCodecs codecs;
  for (const ui::Bitmap& picture : {testbytes::Sample(), testbytes::Sample(7, 4, false),
                                    ui::Bitmap(300, 2, 0x80FF0000)}) {
    const auto png = codecs.EncodePng(picture);
    ASSERT_TRUE(png.has_value());
    EXPECT_EQ(DetectPictureFormat(*png), PictureFormat::Png);
    const auto decoded = codecs.Decode(*png);
    ASSERT_TRUE(decoded.has_value());
    ExpectSamePicture(*decoded, picture.Width(), picture.Height(), picture.Pixels());
  }
}

// Wine's GDI+ takes the quality parameter but encodes every JPEG alike, so how quality trades
// against size is left to the native tests.
TEST(GdiPlusCodecs, JpegKeepsThePictureClose) {
  GdiPlusCodecs codecs;
  const ui::Bitmap picture = Gradient(64, 48);
  const auto fine = codecs.EncodeJpeg(picture, 95);
  ASSERT_TRUE(fine);
  EXPECT_EQ(DetectPictureFormat(*fine), PictureFormat::Jpeg);
  const auto decoded = codecs.Decode(*fine);
  ASSERT_TRUE(decoded.has_value());
  ASSERT_EQ(decoded->Width(), 64);
  ASSERT_EQ(decoded->Height(), 48);
  // JPEG carries no alpha, so the decoded picture is marked opaque.
  EXPECT_FALSE(decoded->HasAlpha());
  // Each channel of each pixel may differ from the gradient by at most 8.
  EXPECT_LE(LargestChannelDifference(*decoded, picture), 8);
}

TEST(GdiPlusCodecs, ReadsPngFilesOfOtherWriters) {
  GdiPlusCodecs codecs;
  const auto palette = codecs.Decode(Bytes(winetest::kPalettePng));
  ASSERT_TRUE(palette.has_value());
  ExpectSamePicture(*palette, 3, 2,
                    {0x00010203, 0x80C86400, 0xFF090909, 0xFF090909, 0x80C86400, 0x00010203});
  const auto grey = codecs.Decode(Bytes(winetest::kGreyAlpha16InterlacedPng));
  ASSERT_TRUE(grey.has_value());
  // Only the first pixel is visible; the other eight are checked for alpha 0 alone, with each
  // channel allowed to be off by 1.
  ExpectSamePicture(*grey, 3, 3, {0xFF000000, 0, 0, 0, 0, 0, 0, 0, 0}, 1);
}

// Our own reader reads the JPEG files of the program; the kinds it leaves to the platform still
// open, through GDI+.
TEST(GdiPlusCodecs, ReadsJpegOfKindsLeftToGdiPlus) {
  GdiPlusCodecs codecs;
  const auto picture = codecs.Decode(Bytes(winetest::kArithmeticJpeg));
  ASSERT_TRUE(picture.has_value());
  // All 256 pixels should be the same colour, within 3 per channel.
  ExpectSamePicture(*picture, 16, 16, std::vector<ui::Argb>(256, MakeArgb(255, 200, 40, 40)), 3);
}

TEST(GdiPlusCodecs, ReadsBmpAndIconPictures) {
  GdiPlusCodecs codecs;
  const ui::Bitmap sample = testbytes::Sample();
  // A 24-bit BMP decodes to the sample made opaque, and a 32-bit one to the sample with its alpha.
  EXPECT_EQ(codecs.Decode(testbytes::Bmp(sample, {24, false})), Opaque(sample));
  EXPECT_EQ(codecs.Decode(testbytes::Bmp(sample, {32, true})), sample);

  const ui::Bitmap large = testbytes::Sample(32, 32);
  const auto largePng = codecs.EncodePng(large);
  ASSERT_TRUE(largePng);
  const std::string smallDib = testbytes::Dib(testbytes::Sample(16, 16), {8, false, true, true});
  // The icon holds a 16 × 16 DIB entry and a 32 × 32 PNG entry; the decode must yield the 32 × 32
  // picture.
  const auto icon = codecs.Decode(testbytes::Ico({{smallDib, 16, 16, 8}, {*largePng, 32, 32}}));
  ASSERT_TRUE(icon.has_value());
  ExpectSamePicture(*icon, 32, 32, large.Pixels());

  ui::Bitmap masked = Opaque(sample);
  // The expected picture has its first column cleared to 0, fully transparent, as the masked DIB
  // should decode.
  for (int y = 0; y < masked.Height(); ++y) masked.At(0, y) = 0;
  EXPECT_EQ(codecs.Decode(testbytes::Ico({{testbytes::Dib(sample, {24, false, true, true}), 5, 3, 24}})),
            masked);
}

TEST(GdiPlusCodecs, RefusesBrokenAndOversizedPictures) {
  GdiPlusCodecs codecs;
  const std::string png = *codecs.EncodePng(testbytes::Sample());
  const std::string jpeg = *codecs.EncodeJpeg(Gradient(32, 32), 80);
  const std::pair<const char*, std::string> cases[] = {
      {"nothing", ""},
      {"text", "not a picture at all"},
      {"PNG cut short", png.substr(0, png.size() / 2)},
      {"PNG wider than allowed", Bytes(winetest::kTooWidePng)},
      {"JPEG header cut short", jpeg.substr(0, 40)},
      {"BMP header only", testbytes::Bmp(testbytes::Sample(), {24, false}).substr(0, 20)},
  };
  // SCOPED_TRACE names the case in any failure, since all cases share one check.
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(codecs.Decode(bytes).has_value());
  }
  // A default-constructed, empty Bitmap cannot be encoded in either format.
  EXPECT_FALSE(codecs.EncodePng(ui::Bitmap()).has_value());
  EXPECT_FALSE(codecs.EncodeJpeg(ui::Bitmap(), 80).has_value());
}

// Decoded for display: our readers reduce as they decode, as in the native build; GDI+ (for the
// kinds of JPEG ours leaves to it) decodes whole, so a file it would have to reduce past the
// budget is refused before it sees it.
TEST(GdiPlusCodecs, DecodesForDisplay) {
  GdiPlusCodecs codecs;
  const auto png = codecs.EncodePng(testbytes::Sample(32, 32));
  ASSERT_TRUE(png);
  const auto whole = codecs.Decode(*png);
  ASSERT_TRUE(whole);
  // A display size equal to the picture's gives the full decode unchanged.
  EXPECT_EQ(codecs.DecodeForDisplay(*png, {32, 32}), whole);
  // 32 / 8 = 4, so an 8 × 8 target gives the whole picture reduced by a factor of 4.
  EXPECT_EQ(codecs.DecodeForDisplay(*png, {8, 8}), ReduceWhole(*whole, 4));

  const std::string arithmetic = Bytes(winetest::kArithmeticJpeg);
  // The 16 × 16 arithmetic JPEG goes through GDI+ and is still delivered at 8 × 8.
  const auto reduced = codecs.DecodeForDisplay(arithmetic, {8, 8});
  ASSERT_TRUE(reduced.has_value());
  ExpectSamePicture(*reduced, 8, 8, std::vector<ui::Argb>(64, MakeArgb(255, 200, 40, 40)), 3);

  std::string huge = arithmetic;
  // The 0xFF 0xC9 marker starts the frame header of an arithmetic-coded JPEG.
  const std::size_t frame = huge.find("\xFF\xC9");
  ASSERT_NE(frame, std::string::npos);
  // After the two marker bytes, two length bytes and one precision byte come the 16-bit height and
  // width, which are overwritten here.
  huge.replace(frame + 5, 4, std::string("\x13\x88\x13\x88", 4));  // 5000 × 5000
  // Clearing first means Contains can only match a message written by the call below.
  Log::Clear();
  EXPECT_FALSE(codecs.DecodeForDisplay(huge, {64, 64}).has_value());
  EXPECT_TRUE(Log::Contains("a platform-decoded JPEG of 5000 x 5000"));
}

}  // namespace
}  // namespace platform::win32
