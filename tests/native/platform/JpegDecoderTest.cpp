#include "platform/JpegDecoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "EmbeddedPictures.h"
#include "JpegTestWriter.h"
#include "platform/JpegIdct.h"
#include "platform/JpegOutput.h"
#include "platform/headless/PngJpegCodecs.h"

namespace platform {
namespace {

using headless::PngJpegCodecs;

// libjpeg, as the codecs use it, reads with the accurate integer IDCT, triangle upsampling and
// the JFIF colour formulas in 16-bit fixed point, as ours does: the pixels are the same.
testing::AssertionResult SameAsLibjpeg(std::string_view jpeg) {
  const JpegDecoding ours = DecodeJpeg(jpeg);
  const auto theirs = PngJpegCodecs::DecodeJpegWithLibjpeg(jpeg);
  if (ours.outcome != JpegOutcome::Decoded || !theirs) {
    return testing::AssertionFailure() << (ours.outcome == JpegOutcome::Decoded ? "" : "we refused it. ")
                                       << (theirs ? "" : "libjpeg refused it.");
  }
  const ui::Bitmap& a = ours.picture;
  const ui::Bitmap& b = *theirs;
  if (a.Width() != b.Width() || a.Height() != b.Height()) {
    return testing::AssertionFailure() << a.Width() << " x " << a.Height() << " against "
                                       << b.Width() << " x " << b.Height();
  }
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      if (a.At(x, y) != b.At(x, y)) {
        return testing::AssertionFailure() << "pixel " << x << ", " << y << std::hex << ": "
                                           << a.At(x, y) << " against " << b.At(x, y);
      }
    }
  }
  return testing::AssertionSuccess();
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

enum class Content { Noise, Smooth };

std::vector<unsigned char> Samples(int width, int height, int components, Content content) {
  std::mt19937 random(static_cast<unsigned>(width * 131 + height * 7 + components));
  std::vector<unsigned char> samples;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      for (int c = 0; c < components; ++c) {
        const int wave = std::abs((x * (3 + c) + y * (5 - c) + 40 * c) % 512 - 256);
        samples.push_back(static_cast<unsigned char>(content == Content::Noise ? random() & 0xFF
                                                                               : std::min(255, wave)));
      }
    }
  }
  return samples;
}

testjpeg::Options Sampled(std::array<int, 2> y, std::array<int, 2> cb, std::array<int, 2> cr) {
  testjpeg::Options o;
  o.sampling = {y, cb, cr};
  return o;
}

testjpeg::Options With(testjpeg::Options o, const std::function<void(testjpeg::Options&)>& change) {
  change(o);
  return o;
}

// Removes every segment of one marker from a file written by libjpeg (no marker-like bytes in
// its headers).
std::string Without(std::string jpeg, unsigned char marker) {
  for (std::size_t at = jpeg.find(std::string{'\xFF', static_cast<char>(marker)}); at != std::string::npos;
       at = jpeg.find(std::string{'\xFF', static_cast<char>(marker)})) {
    const std::size_t length = (static_cast<unsigned char>(jpeg[at + 2]) << 8) | static_cast<unsigned char>(jpeg[at + 3]);
    jpeg.erase(at, 2 + length);
  }
  return jpeg;
}

// Where the first segment of `marker` begins (its 0xFF).
std::size_t SegmentAt(const std::string& jpeg, unsigned char marker) {
  return jpeg.find(std::string{'\xFF', static_cast<char>(marker)});
}

struct Case {
  const char* name;
  int width;
  int height;
  int components;
  Content content;
  testjpeg::Options options;
  std::string (*edit)(std::string) = nullptr;
};

TEST(JpegDecoder, ReadsWhatLibjpegReads) {
  const testjpeg::Options h2v2 = Sampled({2, 2}, {1, 1}, {1, 1});
  const Case cases[] = {
      {"grey 1 x 1", 1, 1, 1, Content::Noise, {}},
      {"grey 17 x 9", 17, 9, 1, Content::Noise, {}},
      {"grey, quality 50", 100, 75, 1, Content::Smooth, With({}, [](auto& o) { o.quality = 50; })},
      {"4:4:4 noise", 33, 17, 3, Content::Noise, {}},
      {"4:4:4 smooth, quality 75", 120, 64, 3, Content::Smooth, With({}, [](auto& o) { o.quality = 75; })},
      {"4:2:2 noise", 17, 9, 3, Content::Noise, Sampled({2, 1}, {1, 1}, {1, 1})},
      {"4:2:2 smooth", 70, 30, 3, Content::Smooth, Sampled({2, 1}, {1, 1}, {1, 1})},
      {"4:2:2, chroma two samples wide", 4, 3, 3, Content::Noise, Sampled({2, 1}, {1, 1}, {1, 1})},
      {"4:2:0 1 x 1", 1, 1, 3, Content::Noise, h2v2},
      {"4:2:0 3 x 3", 3, 3, 3, Content::Noise, h2v2},
      {"4:2:0 17 x 9", 17, 9, 3, Content::Noise, h2v2},
      {"4:2:0 smooth 101 x 67", 101, 67, 3, Content::Smooth, h2v2},
      {"4:4:0", 30, 31, 3, Content::Smooth, Sampled({1, 2}, {1, 1}, {1, 1})},
      {"4:1:1", 45, 20, 3, Content::Smooth, Sampled({4, 1}, {1, 1}, {1, 1})},
      {"luma 3 x 1", 50, 20, 3, Content::Noise, Sampled({3, 1}, {1, 1}, {1, 1})},
      {"luma 4 x 2", 77, 35, 3, Content::Smooth, Sampled({4, 2}, {1, 1}, {1, 1})},
      {"chroma 2 x 1 and 1 x 2 under luma 2 x 2", 41, 27, 3, Content::Smooth, Sampled({2, 2}, {2, 1}, {1, 2})},
      {"chroma finer than luma", 29, 19, 3, Content::Smooth, Sampled({1, 1}, {2, 2}, {1, 1})},
      {"4:2:0, restart every MCU", 40, 24, 3, Content::Noise, With(h2v2, [](auto& o) { o.restartInterval = 1; })},
      {"4:2:0, restart every 7 MCUs", 100, 50, 3, Content::Smooth, With(h2v2, [](auto& o) { o.restartInterval = 7; })},
      {"a scan per component", 53, 29, 3, Content::Smooth, With(h2v2, [](auto& o) { o.scanPerComponent = true; })},
      {"progressive grey", 64, 48, 1, Content::Smooth, With({}, [](auto& o) { o.progressive = true; })},
      {"progressive 4:2:0", 99, 41, 3, Content::Smooth, With(h2v2, [](auto& o) { o.progressive = true; o.quality = 85; })},
      {"progressive 4:4:4 noise, restarts", 35, 21, 3, Content::Noise,
       With({}, [](auto& o) { o.progressive = true; o.restartInterval = 3; })},
      {"RGB with the Adobe marker", 26, 18, 3, Content::Smooth, With({}, [](auto& o) { o.storeRgb = true; })},
      {"RGB told by component names", 26, 18, 3, Content::Smooth, With({}, [](auto& o) { o.storeRgb = true; }),
       [](std::string jpeg) { return Without(jpeg, 0xEE); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string jpeg = testjpeg::Write(c.width, c.height, Samples(c.width, c.height, c.components, c.content), c.options);
    ASSERT_FALSE(jpeg.empty());
    if (c.edit) jpeg = c.edit(jpeg);
    EXPECT_TRUE(SameAsLibjpeg(jpeg));
  }
}

TEST(JpegDecoder, ReadsTheProgramsOwnPicturesAsLibjpegDoes) {
  EXPECT_TRUE(SameAsLibjpeg(ReadFile(TESSARO_SOURCE_DIR "/res/imageres/RC_wallpaper_green.jpg")));
  EXPECT_TRUE(SameAsLibjpeg(*EmbeddedPicture("Background")));
}

// The cosine sum itself, in double precision: the sample at (x, y) of the 8 × 8 block whose
// dequantised coefficients are `f`, or the coefficient at (u, v) of samples `f` (forward).
double CosineSum(const double* f, int x, int y, bool forward) {
  double sum = 0;
  for (int j = 0; j < 8; ++j) {
    for (int i = 0; i < 8; ++i) {
      const int u = forward ? x : i, v = forward ? y : j, px = forward ? i : x, py = forward ? j : y;
      const double cu = u == 0 ? std::numbers::sqrt2 / 2 : 1;
      const double cv = v == 0 ? std::numbers::sqrt2 / 2 : 1;
      sum += cu * cv * f[8 * j + i] * std::cos((2 * px + 1) * u * std::numbers::pi / 16) *
             std::cos((2 * py + 1) * v * std::numbers::pi / 16);
    }
  }
  return sum / 4;
}

// Blocks as files hold them: 8-bit samples (noise of several strengths, and ramps) transformed
// and quantised by coarse and fine tables; the inverse transform then matches the exact one.
TEST(JpegDecoder, InverseDctLiesWithinOneLevelOfTheExactTransform) {
  std::mt19937 random(5);
  int worst = 0;
  for (int round = 0; round < 2000; ++round) {
    double samples[64];
    const int strength = std::array{4, 40, 128}[round % 3];
    for (int i = 0; i < 64; ++i) {
      const double ramp = round % 2 ? (i % 8) * 30 + (i / 8) * 5 - 128 : 0;
      samples[i] = std::clamp(ramp + static_cast<int>(random() % (2 * strength)) - strength, -128.0, 127.0);
    }
    jpeg::QuantTable quant;
    std::int16_t block[64];
    double dequantised[64];
    for (int i = 0; i < 64; ++i) {
      quant[i] = static_cast<std::uint16_t>(1 + (round % 4) * (i / 8 + i % 8) * 3);
      block[i] = static_cast<std::int16_t>(std::lround(CosineSum(samples, i % 8, i / 8, true) / quant[i]));
      dequantised[i] = block[i] * quant[i];
    }
    std::uint8_t out[64];
    jpeg::InverseDct(block, quant, out, 8);
    for (int i = 0; i < 64; ++i) {
      const int exact = std::clamp(static_cast<int>(std::lround(CosineSum(dequantised, i % 8, i / 8, false) + 128)), 0, 255);
      worst = std::max(worst, std::abs(exact - out[i]));
    }
  }
  EXPECT_LE(worst, 1);
}

// The program (32-bit) converts colour by look-ups, the native build by arithmetic: both give
// the same pixels for every Cb and Cr, on Y at either end of its range (where the results leave
// the range most) and in its middle.
TEST(JpegDecoder, BothColourConversionsAgree) {
  std::vector<std::uint8_t> y(256), cb(256), cr(256);
  std::vector<ui::Argb> byLookup(256), byArithmetic(256);
  for (int i = 0; i < 256; ++i) cr[i] = static_cast<std::uint8_t>(i);
  for (int luma : {0, 128, 255}) {
    for (int blue = 0; blue < 256; ++blue) {
      std::fill(y.begin(), y.end(), luma);
      std::fill(cb.begin(), cb.end(), blue);
      jpeg::YCbCrRowByLookup(y.data(), cb.data(), cr.data(), byLookup.data(), 256);
      jpeg::YCbCrRowByArithmetic(y.data(), cb.data(), cr.data(), byArithmetic.data(), 256);
      ASSERT_EQ(byLookup, byArithmetic) << "Y " << luma << ", Cb " << blue;
    }
  }
}

// The kinds of JPEG left to the platform's decoder: refused as not ours, and handed to the
// fallback; broken files are never handed on.
TEST(JpegDecoder, LeavesOtherKindsToTheFallbackAndNothingElse) {
  const std::string baseline = testjpeg::Write(16, 16, Samples(16, 16, 3, Content::Smooth));
  const std::size_t sof = SegmentAt(baseline, 0xC0);
  const auto patched = [&](std::size_t at, char value) {
    std::string jpeg = baseline;
    jpeg[at] = value;
    return jpeg;
  };
  std::string zeroHeight = baseline;
  zeroHeight[sof + 5] = zeroHeight[sof + 6] = 0;
  const std::pair<const char*, std::string> others[] = {
      {"CMYK", testjpeg::Write(8, 8, Samples(8, 8, 4, Content::Smooth))},
      {"arithmetic coding", testjpeg::Write(16, 16, Samples(16, 16, 3, Content::Smooth),
                                            With({}, [](auto& o) { o.arithmetic = true; }))},
      {"12-bit samples", patched(sof + 4, 12)},
      {"lossless", patched(sof + 1, '\xC3')},
      {"hierarchical", patched(sof + 1, '\xC5')},
      {"height in a DNL marker", zeroHeight},
  };
  for (const auto& [name, file] : others) {
    SCOPED_TRACE(name);
    const std::string& jpeg = file;
    EXPECT_EQ(DecodeJpeg(jpeg).outcome, JpegOutcome::NotOurKind);
    int calls = 0;
    const auto picture = DecodeJpegOr(jpeg, [&](std::string_view bytes) {
      ++calls;
      EXPECT_EQ(bytes, jpeg);
      return std::optional<ui::Bitmap>(ui::Bitmap(2, 3));
    });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(picture, ui::Bitmap(2, 3));
  }
  int calls = 0;
  EXPECT_FALSE(DecodeJpegOr(baseline.substr(0, baseline.size() / 2), [&](std::string_view) {
    ++calls;
    return std::optional<ui::Bitmap>();
  }));
  EXPECT_EQ(calls, 0);
}

// In the program: arithmetic-coded files still open, through libjpeg; a file cut short, which
// libjpeg would show with a grey lower half, does not.
TEST(JpegDecoder, CodecsUseTheFallbackOnlyForOtherKinds) {
  PngJpegCodecs codecs;
  const std::vector<unsigned char> samples = Samples(48, 32, 3, Content::Smooth);
  const std::string arithmetic = testjpeg::Write(48, 32, samples, With({}, [](auto& o) { o.arithmetic = true; }));
  const auto decoded = codecs.Decode(arithmetic);
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(decoded, PngJpegCodecs::DecodeJpegWithLibjpeg(arithmetic));

  const std::string jpeg = testjpeg::Write(48, 32, samples);
  const std::string cut = jpeg.substr(0, jpeg.size() - 40);
  EXPECT_TRUE(PngJpegCodecs::DecodeJpegWithLibjpeg(cut).has_value());
  EXPECT_FALSE(codecs.Decode(cut).has_value());
}

TEST(JpegDecoder, FilesCutShortGiveNothing) {
  const std::vector<unsigned char> samples = Samples(40, 24, 3, Content::Noise);
  const struct {
    const char* name;
    testjpeg::Options options;
    bool wholeWithoutEndMarker;
  } cases[] = {
      {"sequential, restarts", With({}, [](auto& o) { o.restartInterval = 2; }), true},
      {"a scan per component", With({}, [](auto& o) { o.scanPerComponent = true; }), true},
      {"progressive", With({}, [](auto& o) { o.progressive = true; }), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string jpeg = testjpeg::Write(40, 24, samples, c.options);
    for (std::size_t length = 0; length + 2 < jpeg.size(); ++length) {
      EXPECT_EQ(DecodeJpeg(jpeg.substr(0, length)).outcome, JpegOutcome::Broken) << length;
    }
    const JpegDecoding noEnd = DecodeJpeg(jpeg.substr(0, jpeg.size() - 2));
    if (c.wholeWithoutEndMarker) {
      EXPECT_EQ(noEnd.outcome, JpegOutcome::Decoded);
      EXPECT_EQ(noEnd.picture, DecodeJpeg(jpeg).picture);
    } else {
      EXPECT_EQ(noEnd.outcome, JpegOutcome::Broken);
    }
  }
}

// Overwrites bytes of a file from `at` on.
std::string Patched(std::string jpeg, std::size_t at, std::string bytes) {
  jpeg.replace(at, bytes.size(), bytes);
  return jpeg;
}

TEST(JpegDecoder, RefusesDamagedAndHostileFiles) {
  const std::string jpeg = testjpeg::Write(40, 24, Samples(40, 24, 3, Content::Smooth),
                                           With({}, [](auto& o) { o.restartInterval = 2; }));
  const std::string progressive = testjpeg::Write(40, 24, Samples(40, 24, 3, Content::Smooth),
                                                  With({}, [](auto& o) { o.progressive = true; }));
  const std::size_t sof = SegmentAt(jpeg, 0xC0);
  const std::size_t dht = SegmentAt(jpeg, 0xC4);
  const std::size_t sos = SegmentAt(jpeg, 0xDA);
  const std::size_t data = sos + 2 + 12;  // three components
  const std::size_t progressiveAcScan = SegmentAt(progressive.substr(SegmentAt(progressive, 0xDA) + 2), 0xDA) +
                                        SegmentAt(progressive, 0xDA) + 2;
  // The first Huffman table's codes all one bit long: far more codes than one bit can tell apart.
  std::string overfull = jpeg;
  int symbols = 0;
  for (int i = 0; i < 16; ++i) symbols += static_cast<unsigned char>(jpeg[dht + 5 + i]);
  overfull.replace(dht + 5, 16, std::string(1, static_cast<char>(symbols)) + std::string(15, '\0'));
  const std::pair<const char*, std::string> cases[] = {
      {"not even the start", "\xFF\xD8"},
      {"zero width", Patched(jpeg, sof + 7, std::string(2, '\0'))},
      {"wider than allowed", Patched(jpeg, sof + 7, "\x40\x01")},
      {"8000 x 8000, with too few bytes for its blocks", Patched(jpeg, sof + 5, "\x1F\x40\x1F\x40")},
      {"sampling factor 0", Patched(jpeg, sof + 11, "\x01")},
      {"sampling factor 5", Patched(jpeg, sof + 11, "\x51")},
      {"two components of one name", Patched(jpeg, sof + 13, "\x01")},
      {"quantisation table 4", Patched(jpeg, sof + 12, "\x04")},
      {"scan before the frame", jpeg.substr(0, sof) + jpeg.substr(dht)},
      {"no Huffman tables", Without(jpeg, 0xC4)},
      {"no quantisation tables", Without(jpeg, 0xDB)},
      {"over-full Huffman table", overfull},
      {"DC category above 15", Patched(jpeg, dht + 5 + 16, "\x10")},
      {"scan of an unknown component", Patched(jpeg, sos + 5, "\x09")},
      {"segment longer than the file", Patched(jpeg, sof + 2, "\xFF\xF0")},
      {"segment length 1", Patched(jpeg, sof + 2, std::string("\0\1", 2))},
      {"codes of all ones", Patched(jpeg, data, std::string("\xFF\0\xFF\0\xFF\0\xFF\0", 8))},
      {"restart marker missing", Patched(jpeg, jpeg.find("\xFF\xD0"), std::string("\xFF\0", 2))},
      {"another marker where a restart is due", Patched(jpeg, jpeg.find("\xFF\xD0"), "\xFF\xE1")},
      {"progressive band past 63", Patched(progressive, progressiveAcScan + 7, "\x01\x40")},
      {"progressive bit 14", Patched(progressive, progressiveAcScan + 9, "\x0E")},
      {"second start of image", Patched(jpeg, sof, "\xFF\xD8")},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(DecodeJpeg(bytes).outcome, JpegOutcome::Broken);
  }
}

// A grey 8 × 8 file made byte by byte: quantisation steps of 1, a DC table whose one code "0"
// means no difference, an AC table whose codes "0" and "10" mean `ac0` and `ac1`, and `scans`
// of a progressive file (band and bits given) or one sequential scan.
struct TinyScan {
  int start, end, bits;
  std::string data;
};

std::string TinyJpeg(bool progressive, int ac0, int ac1, const std::vector<TinyScan>& scans) {
  std::string out("\xFF\xD8\xFF\xDB\0\x43\0", 7);
  out += std::string(64, '\1');
  out += progressive ? "\xFF\xC2" : "\xFF\xC0";
  out += std::string("\0\x0B\x08\0\x08\0\x08\x01\x01\x11\0", 11);
  out += std::string("\xFF\xC4\0\x14\0\x01", 6) + std::string(15, '\0') + std::string(1, '\0');
  out += std::string("\xFF\xC4\0\x15\x10\x01\x01", 7) + std::string(14, '\0');
  out += {static_cast<char>(ac0), static_cast<char>(ac1)};
  for (const TinyScan& scan : scans) {
    out += std::string("\xFF\xDA\0\x08\x01\x01\0", 7);
    out += {static_cast<char>(scan.start), static_cast<char>(scan.end), static_cast<char>(scan.bits)};
    out += scan.data;
  }
  return out + "\xFF\xD9";
}

// Runs of zeros that carry a block's coefficients past its last one are damage, not data.
TEST(JpegDecoder, RefusesRunsPastTheEndOfABlock) {
  // Three times sixteen coefficients (fifteen zeros and a 1: "0" "1"), then either the end of
  // the block ("10") or a fourth such run, past coefficient 63. A sequential scan leads with the
  // DC code "0"; a progressive file has it in a scan of its own.
  const std::string fits("\x2B\x7F", 2), bandFits("\x56", 1);
  const std::string past("\x2A\xFF\0", 3), bandPast("\x55", 1);
  const TinyScan dc{0, 0, 0, "\x7F"};
  const struct {
    const char* name;
    std::string jpeg;
    JpegOutcome outcome;
  } cases[] = {
      {"sequential", TinyJpeg(false, 0xF1, 0x00, {{0, 63, 0, fits}}), JpegOutcome::Decoded},
      {"sequential, past the end", TinyJpeg(false, 0xF1, 0x00, {{0, 63, 0, past}}), JpegOutcome::Broken},
      {"progressive", TinyJpeg(true, 0xF1, 0x00, {dc, {1, 63, 0, bandFits}}), JpegOutcome::Decoded},
      {"progressive, past the band", TinyJpeg(true, 0xF1, 0x00, {dc, {1, 63, 0, bandPast}}), JpegOutcome::Broken},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DecodeJpeg(c.jpeg).outcome, c.outcome);
  }
  EXPECT_TRUE(SameAsLibjpeg(cases[0].jpeg));
  EXPECT_TRUE(SameAsLibjpeg(cases[2].jpeg));
}

}  // namespace
}  // namespace platform
