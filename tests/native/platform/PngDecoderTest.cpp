/*
 * Holds DecodePng to libpng: each picture is read both by DecodePng and by ReadWithLibpng, and
 * Same must find them equal, or both refused where a test expects refusal. The first tests cover
 * every colour type, depth, interlacing, transparency and filter choice with random samples from a
 * fixed seed, then a full 16-bit range and the embedded pictures. The rest split a written file
 * into chunks with ChunksOf, edit them and rejoin them with Assemble, which recomputes each CRC
 * unless a chunk is marked damaged. The edited files check which faults are passed over and which
 * structural, header, image-data and truncation faults make DecodePng refuse.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "EmbeddedPictures.h"
#include "PngTestReader.h"
#include "PngTestWriter.h"
#include "platform/PictureFormats.h"
#include "platform/PngDecoder.h"

namespace platform {
namespace {

using testpng::PngLayout;
using testpng::ReadWithLibpng;

// Equal pictures, or where they first differ.
testing::AssertionResult Same(const std::optional<ui::Bitmap>& ours,
                              const std::optional<ui::Bitmap>& libpng) {
  // Two refusals are a failure too, so a test that uses Same cannot pass on a file neither reader
  // accepts; the message names whichever side refused.
  if (!ours || !libpng) {
    return testing::AssertionFailure()
           << (ours ? "" : "we refused it. ") << (libpng ? "" : "libpng refused it.");
  }
  // Sizes are checked first so that the pixel loop never calls At outside the smaller picture.
  if (ours->Width() != libpng->Width() || ours->Height() != libpng->Height()) {
    return testing::AssertionFailure() << ours->Width() << " x " << ours->Height() << " against "
                                       << libpng->Width() << " x " << libpng->Height();
  }
  // Row by row, stopping at the first differing pixel, whose two values are printed in hex.
  for (int y = 0; y < ours->Height(); ++y) {
    for (int x = 0; x < ours->Width(); ++x) {
      if (ours->At(x, y) != libpng->At(x, y)) {
        return testing::AssertionFailure() << "pixel (" << x << ", " << y << "): " << std::hex
                                           << ours->At(x, y) << " against " << libpng->At(x, y);
      }
    }
  }
  return testing::AssertionSuccess();
}

// Samples per pixel for a colour type; grey and palette both fall to the default of one sample,
// which for a palette is the index.
int Channels(int colorType) {
  switch (colorType) {
    case PNG_COLOR_TYPE_RGB:
      return 3;
    case PNG_COLOR_TYPE_GRAY_ALPHA:
      return 2;
    case PNG_COLOR_TYPE_RGB_ALPHA:
      return 4;
    default:
      return 1;
  }
}

// Random samples (and a random palette, possibly smaller than the depth allows); with
// transparency, a colour key matching the first pixel, or alpha for some palette entries.
PngLayout RandomLayout(int colorType, int depth, int width, int height, bool interlaced,
                       bool transparency, std::mt19937& random) {
  PngLayout layout;
  layout.width = width;
  layout.height = height;
  layout.colorType = colorType;
  layout.bitDepth = depth;
  layout.interlaced = interlaced;
  // The number of distinct sample values at this depth: depth 4 gives 16 and depth 16 gives 65536.
  std::uint32_t values = 1u << depth;
  if (colorType == PNG_COLOR_TYPE_PALETTE) {
    // The palette gets 1 to 2^depth entries, and values shrinks to that count, so the samples
    // drawn below are always valid indices.
    values = 1 + random() % values;
    for (std::uint32_t i = 0; i < values; ++i) {
      layout.palette.push_back({static_cast<int>(random() % 256), static_cast<int>(random() % 256),
                                static_cast<int>(random() % 256)});
    }
    if (transparency) {
      // Between one alpha entry and one per palette entry, so tRNS is often shorter than the
      // palette and the remaining entries stay opaque.
      for (std::uint32_t i = 0, n = 1 + random() % values; i < n; ++i) {
        layout.paletteAlpha.push_back(static_cast<int>(random() % 256));
      }
    }
  }
  for (int y = 0; y < height; ++y) {
    std::vector<int> row(static_cast<std::size_t>(width) * Channels(colorType));
    for (int& sample : row) sample = static_cast<int>(random() % values);
    layout.rows.push_back(row);
  }
  // The key copies the first pixel's samples, so at least that pixel turns transparent; rows[0]
  // needs a height of at least one.
  if (transparency && colorType != PNG_COLOR_TYPE_PALETTE) {
    layout.colorKey.assign(layout.rows[0].begin(), layout.rows[0].begin() + Channels(colorType));
  }
  return layout;
}

TEST(PngDecoder, ReadsEveryLayoutAsLibpngDoes) {
  const struct {
    int colorType;
    std::vector<int> depths;
    bool transparency;  // tRNS allowed
  } types[] = {
      {PNG_COLOR_TYPE_GRAY, {1, 2, 4, 8, 16}, true}, {PNG_COLOR_TYPE_RGB, {8, 16}, true},
      {PNG_COLOR_TYPE_PALETTE, {1, 2, 4, 8}, true},  {PNG_COLOR_TYPE_GRAY_ALPHA, {8, 16}, false},
      {PNG_COLOR_TYPE_RGB_ALPHA, {8, 16}, false},
  };
  // At 1 x 1 and 5 x 3 some Adam7 passes hold no pixels when interlaced, and no width here is a
  // multiple of eight.
  const std::pair<int, int> sizes[] = {{1, 1}, {5, 3}, {17, 9}, {33, 2}};
  const int filters[] = {
      0, PNG_FILTER_NONE, PNG_FILTER_SUB, PNG_FILTER_UP, PNG_FILTER_AVG, PNG_FILTER_PAETH};
  // A fixed seed makes every run build the same files, so a failure repeats with the same trace.
  std::mt19937 random(11);
  for (const auto& type : types) {
    for (int depth : type.depths) {
      for (bool interlaced : {false, true}) {
        for (bool transparency : {false, true}) {
          // Grey with alpha and RGBA may not carry tRNS, so for them only the opaque runs are
          // made.
          if (transparency && !type.transparency) continue;
          for (const auto& [width, height] : sizes) {
            for (int filter : filters) {
              SCOPED_TRACE(testing::Message()
                           << "colour type " << type.colorType << ", " << depth << " bits, "
                           << width << " x " << height << (interlaced ? ", interlaced" : "")
                           << (transparency ? ", tRNS" : "") << ", filters " << filter);
              PngLayout layout = RandomLayout(type.colorType, depth, width, height, interlaced,
                                              transparency, random);
              layout.filters = filter;
              const std::string png = testpng::Write(layout);
              // An empty string means the writer could not produce this layout.
              ASSERT_FALSE(png.empty());
              EXPECT_TRUE(Same(DecodePng(png), ReadWithLibpng(png)));
            }
          }
        }
      }
    }
  }
}

TEST(PngDecoder, SixteenBitSamplesRoundToTheNearestEightBitValue) {
  PngLayout layout;
  layout.width = 256;
  layout.height = 256;
  layout.colorType = PNG_COLOR_TYPE_GRAY;
  layout.bitDepth = 16;
  for (int y = 0; y < 256; ++y) {
    std::vector<int> row(256);
    // Row y, column x holds y * 256 + x, so the picture spans 0 to 65535 exactly once each.
    for (int x = 0; x < 256; ++x) row[x] = y * 256 + x;  // every value once
    layout.rows.push_back(row);
  }
  const std::string png = testpng::Write(layout);
  const auto decoded = DecodePng(png);
  EXPECT_TRUE(Same(decoded, ReadWithLibpng(png)));
  ASSERT_TRUE(decoded);
  // Pixel (255, 0) holds 0x00FF = 255; scaled to eight bits that is 255 * 255 / 65535 ≈ 0.99,
  // which rounds to 1.
  EXPECT_EQ(decoded->At(0xFF, 0), ui::MakeArgb(255, 1, 1, 1));  // 0x00FF is nearer 1 than 0
}

TEST(PngDecoder, EmbeddedPicturesReadAsLibpngReadsThem) {
  int pictures = 0;
  for (std::string_view name : EmbeddedPictureNames()) {
    const std::string_view bytes = *EmbeddedPicture(name);
    // Only pictures detected as PNG are compared; the count below makes sure the list was not
    // empty or mostly of other formats.
    if (DetectPictureFormat(bytes) != PictureFormat::Png) continue;
    ++pictures;
    EXPECT_TRUE(Same(DecodePng(bytes), ReadWithLibpng(bytes))) << name;
  }
  EXPECT_GE(pictures, 50);
}

// ---- Taking files apart -----------------------------------------------------------------------

struct Chunk {
  // The four letters of the chunk type, as found in the file.
  std::string type;
  // The chunk's contents, without length or CRC.
  std::string data;
  // When set, Assemble flips the lowest bit of the computed CRC, so the chunk is well formed but
  // fails its check.
  bool badCrc = false;
};

// Reads four bytes big-endian from offset at; bytes 00 00 01 02 give 258. The caller must leave
// four bytes after at.
std::uint32_t Be32(std::string_view s, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
  return v;
}

// The reverse of the reader above: a value to four big-endian bytes.
std::string Be32(std::uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
          static_cast<char>(v)};
}

// Skips the 8-byte signature; each chunk takes 4 bytes of length, 4 of type, its data and 4 of
// CRC, hence the step of 12 + length. CRCs are dropped and not checked, and the loop stops once
// fewer than 12 bytes remain.
std::vector<Chunk> ChunksOf(const std::string& png) {
  std::vector<Chunk> chunks;
  for (std::size_t at = 8; at + 12 <= png.size();) {
    const std::uint32_t length = Be32(png, at);
    chunks.push_back({png.substr(at + 4, 4), png.substr(at + 8, length)});
    at += 12 + length;
  }
  return chunks;
}

// Writes the signature, then each chunk with its length and a CRC recomputed over type and data,
// so edited chunks stay valid unless marked damaged.
std::string Assemble(const std::vector<Chunk>& chunks) {
  std::string out("\x89PNG\r\n\x1a\n", 8);
  for (const Chunk& c : chunks) {
    const std::string covered = c.type + c.data;
    auto crc = static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(covered.data()),
                                                static_cast<uInt>(covered.size())));
    if (c.badCrc) crc ^= 1;
    out += Be32(static_cast<std::uint32_t>(c.data.size())) + covered + Be32(crc);
  }
  return out;
}

// The first chunk of the type, or end(); the callers here dereference it, so the chunk must exist.
std::vector<Chunk>::iterator Find(std::vector<Chunk>& chunks, std::string_view type) {
  return std::find_if(chunks.begin(), chunks.end(), [&](const Chunk& c) { return c.type == type; });
}

// A small interlaced palette picture with transparency, its data in several IDAT chunks.
std::string PalettePicture() {
  std::mt19937 random(3);
  // A 9 x 7 interlaced picture with a 4-bit palette and tRNS; seed 3 keeps its bytes the same in
  // every run.
  PngLayout layout = RandomLayout(PNG_COLOR_TYPE_PALETTE, 4, 9, 7, true, true, random);
  // Small IDAT chunks spread the compressed data over several; the next test requires at least
  // three.
  layout.idatSize = 16;
  return testpng::Write(layout);
}

TEST(PngDecoder, ReadsAcrossIdatChunksAndPassesOverAncillaryOnes) {
  const std::string png = PalettePicture();
  std::vector<Chunk> chunks = ChunksOf(png);
  ASSERT_GE(
      std::count_if(chunks.begin(), chunks.end(), [](const Chunk& c) { return c.type == "IDAT"; }),
      3);
  // The reference result of the untouched file; the edited file must give the same pixels.
  const auto expected = ReadWithLibpng(png);
  EXPECT_TRUE(Same(DecodePng(png), expected));

  // Damaged or unknown, before the image data or after it: they change nothing.
  chunks.insert(chunks.begin() + 1, {{"gAMA", Be32(45455)}, {"prVt", "private", true}});
  // A text chunk with a bad CRC after the image data; its keyword and text are split by a NUL
  // byte.
  chunks.insert(Find(chunks, "IEND"), {"tEXt", std::string("Comment\0made by hand", 20), true});
  EXPECT_TRUE(Same(DecodePng(Assemble(chunks)), expected));
}

TEST(PngDecoder, DamagedTransparencyIsPassedOver) {
  // One copy keeps tRNS with a bad CRC; the other drops tRNS, and libpng's reading of it is the
  // expected, fully opaque result.
  std::vector<Chunk> chunks = ChunksOf(PalettePicture());
  std::vector<Chunk> opaque = chunks;
  opaque.erase(Find(opaque, "tRNS"));
  Find(chunks, "tRNS")->badCrc = true;
  const auto expected = ReadWithLibpng(Assemble(opaque));
  ASSERT_TRUE(expected);
  EXPECT_FALSE(expected->HasAlpha());
  EXPECT_TRUE(Same(DecodePng(Assemble(chunks)), expected));
}

TEST(PngDecoder, IndicesPastThePaletteAreOpaqueBlack) {
  PngLayout layout;
  layout.width = 4;
  layout.height = 1;
  layout.colorType = PNG_COLOR_TYPE_PALETTE;
  layout.bitDepth = 2;
  layout.palette = {{10, 20, 30}, {40, 50, 60}, {70, 80, 90}, {100, 110, 120}};
  layout.rows = {{0, 1, 2, 3}};
  std::vector<Chunk> chunks = ChunksOf(testpng::Write(layout));
  // Six bytes are two RGB entries, so the indices 2 and 3 point past the palette.
  Find(chunks, "PLTE")->data.resize(6);  // two entries left
  const std::string png = Assemble(chunks);
  const auto decoded = DecodePng(png);
  EXPECT_TRUE(Same(decoded, ReadWithLibpng(png)));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->At(1, 0), ui::MakeArgb(255, 40, 50, 60));
  EXPECT_EQ(decoded->At(3, 0), ui::MakeArgb(255, 0, 0, 0));
}

// At depths under 16 a key's samples are compared by their low bits, as libpng does.
TEST(PngDecoder, ColourKeysCompareTheLowBitsOfEachSample) {
  // The low two bytes of Be32, so 0x0103 becomes the bytes 01 03.
  auto be16 = [](int v) { return Be32(static_cast<std::uint32_t>(v)).substr(2); };
  const struct {
    int colorType;
    int depth;
    std::vector<int> samples;  // two pixels: the first matches the key, the second does not
    std::string key;
  } cases[] = {
      {PNG_COLOR_TYPE_GRAY, 4, {3, 5}, be16(0x0103)},
      {PNG_COLOR_TYPE_RGB, 8, {7, 8, 9, 7, 8, 10}, be16(0x0107) + be16(0x0208) + be16(0x0309)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.colorType);
    PngLayout layout;
    layout.width = 2;
    layout.height = 1;
    layout.colorType = c.colorType;
    layout.bitDepth = c.depth;
    layout.rows = {c.samples};
    // The writer needs an in-range key to write tRNS; its data is then replaced with the
    // out-of-range key of the case.
    layout.colorKey.assign(Channels(c.colorType), 0);  // in range, so that libpng writes it
    std::vector<Chunk> chunks = ChunksOf(testpng::Write(layout));
    Find(chunks, "tRNS")->data = c.key;
    const std::string png = Assemble(chunks);
    const auto decoded = DecodePng(png);
    EXPECT_TRUE(Same(decoded, ReadWithLibpng(png)));
    ASSERT_TRUE(decoded);
    // Grey 3 matches the low four bits of 0x0103; RGB 7, 8, 9 match the low bytes of the key, and
    // the second pixel differs in blue, 10 against 9.
    EXPECT_EQ(ui::AlphaOf(decoded->At(0, 0)), 0);
    EXPECT_EQ(ui::AlphaOf(decoded->At(1, 0)), 255);
  }
}

TEST(PngDecoder, RefusesBrokenStructure) {
  const std::string png = PalettePicture();
  const std::vector<Chunk> chunks = ChunksOf(png);
  ASSERT_TRUE(DecodePng(png));
  // Each helper starts from a fresh copy of the chunks, so every case carries exactly one fault;
  // CRCs are recomputed, so only the intended fault remains.
  auto edit = [&](auto change) {
    std::vector<Chunk> c = chunks;
    change(c);
    return Assemble(c);
  };
  auto without = [&](std::string type) {
    return edit([&](std::vector<Chunk>& c) {
      std::erase_if(c, [&](const Chunk& k) { return k.type == type; });
    });
  };
  auto damaged = [&](std::string type) {
    return edit([&](std::vector<Chunk>& c) { Find(c, type)->badCrc = true; });
  };
  auto header = [&](auto change) {
    // c[0] is IHDR because ChunksOf keeps file order; the data bytes are width 0-3, height 4-7,
    // then depth, colour type, compression, filter and interlace at 8 to 12.
    return edit([&](std::vector<Chunk>& c) { change(c[0].data); });
  };
  auto inserted = [&](std::string before, Chunk chunk) {
    return edit([&](std::vector<Chunk>& c) { c.insert(Find(c, before), chunk); });
  };
  std::string signature = png;
  // Byte 1 of the signature is the letter P, now lowercase.
  signature[1] = 'p';
  std::string endLength = png;
  // The last 12 bytes are IEND: a zero length, its type and its CRC. A length of 1 claims a byte
  // past the end of the file.
  endLength.replace(endLength.size() - 12, 4, Be32(1));
  std::string hugeLength = png;
  hugeLength.replace(hugeLength.size() - 12, 4, Be32(0x80000000u));
  // A copy of PLTE for the cases that move or repeat it.
  const Chunk palette =
      *std::find_if(chunks.begin(), chunks.end(), [](const Chunk& c) { return c.type == "PLTE"; });

  const std::pair<const char*, std::string> cases[] = {
      {"signature damaged", signature},
      {"IHDR not first", edit([](std::vector<Chunk>& c) { std::swap(c[0], c[1]); })},
      {"IHDR twice", inserted("IEND", chunks[0])},
      {"no palette", without("PLTE")},
      {"palette after the image data", edit([&](std::vector<Chunk>& c) {
         c.erase(Find(c, "PLTE"));
         c.insert(Find(c, "IEND"), palette);
       })},
      {"palette twice", inserted("IDAT", palette)},
      {"no image data", without("IDAT")},
      {"image data broken by another chunk", edit([](std::vector<Chunk>& c) {
         // Placed after the first of several IDAT chunks, it splits their run.
         c.insert(Find(c, "IDAT") + 1, {"tEXt", std::string("a\0b", 3)});
       })},
      {"no IEND", without("IEND")},
      {"unknown critical chunk", inserted("IDAT", {"ABCD", "x"})},
      {"chunk type not all letters", inserted("IDAT", {"ab1d", "x"})},
      {"damaged IHDR", damaged("IHDR")},
      {"damaged PLTE", damaged("PLTE")},
      {"damaged IDAT", damaged("IDAT")},
      {"damaged IEND", damaged("IEND")},
      {"chunk longer than the file", endLength},
      {"chunk length of 2^31", hugeLength},
      {"width zero", header([](std::string& d) { d.replace(0, 4, Be32(0)); })},
      {"wider than allowed",
       header([](std::string& d) { d.replace(0, 4, Be32(kMaxPictureSide + 1)); })},
      {"more pixels than allowed", header([](std::string& d) {
         // Each side within limits, but width times (kMaxPicturePixels / kMaxPictureSide + 1) is
         // always more than kMaxPicturePixels.
         d.replace(0, 8, Be32(kMaxPictureSide) + Be32(kMaxPicturePixels / kMaxPictureSide + 1));
       })},
      {"depth 3", header([](std::string& d) { d[8] = 3; })},
      {"palette of 16 bits", header([](std::string& d) { d[8] = 16; })},
      {"RGB of 4 bits", header([](std::string& d) { d[9] = 2; })},
      {"colour type 5", header([](std::string& d) { d[9] = 5; })},
      {"compression method 1", header([](std::string& d) { d[10] = 1; })},
      {"filter method 1", header([](std::string& d) { d[11] = 1; })},
      {"interlace method 2", header([](std::string& d) { d[12] = 2; })},
      {"IHDR of 12 bytes", header([](std::string& d) { d.pop_back(); })},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(DecodePng(bytes).has_value());
  }
}

// An RGBA picture of eight bits a sample around image data made by hand.
std::string RgbaPicture(int width, int height, const std::string& idat) {
  // Depth 8 and colour type 6 (RGBA), with compression, filter and interlace all 0.
  const std::string header = Be32(width) + Be32(height) + std::string("\x08\x06\0\0\0", 5);
  return Assemble({{"IHDR", header}, {"IDAT", idat}, {"IEND", ""}});
}

// zlib at level 9; the buffer starts at the worst-case bound and is cut to the length actually
// written.
std::string Compressed(const std::string& data) {
  uLongf size = compressBound(static_cast<uLong>(data.size()));
  std::string out(size, '\0');
  compress2(reinterpret_cast<Bytef*>(out.data()), &size,
            reinterpret_cast<const Bytef*>(data.data()), static_cast<uLong>(data.size()), 9);
  out.resize(size);
  return out;
}

TEST(PngDecoder, RefusesBrokenImageData) {
  std::string rows;
  // Two rows of four RGBA pixels, each a filter byte (Up, then Paeth) and 16 sample bytes: 34
  // bytes in all.
  for (int filter : {2, 4}) {
    rows += static_cast<char>(filter);
    for (int i = 0; i < 16; ++i) rows += static_cast<char>(i * 13);
  }
  ASSERT_TRUE(DecodePng(RgbaPicture(4, 2, Compressed(rows))));
  std::string badFilter = rows;
  // Byte 17 is the second row's filter byte; the defined filter types run from 0 to 4.
  badFilter[17] = 5;
  std::string badZlibHeader = Compressed(rows);
  // The low four bits now give method 9 instead of deflate's 8, and the header check (CMF * 256 +
  // FLG divisible by 31) fails as well.
  badZlibHeader[0] = 0x79;
  std::string badCheck = Compressed(rows);
  // The last byte belongs to the Adler-32 trailer, so only the checksum is wrong.
  badCheck.back() ^= 1;

  const std::pair<const char*, std::string> cases[] = {
      {"a byte short", RgbaPicture(4, 2, Compressed(rows.substr(1)))},
      {"a byte too many", RgbaPicture(4, 2, Compressed(rows + '\0'))},
      {"filter type 5", RgbaPicture(4, 2, Compressed(badFilter))},
      {"not a zlib stream", RgbaPicture(4, 2, badZlibHeader)},
      {"Adler-32 wrong", RgbaPicture(4, 2, badCheck)},
      // Far less data than deflate could ever make that picture from: refused before the
      // picture's buffers are allocated.
      {"huge picture of a few bytes",
       RgbaPicture(kMaxPictureSide, kMaxPicturePixels / kMaxPictureSide, Compressed(rows))},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(DecodePng(bytes).has_value());
  }
}

TEST(PngDecoder, RefusesEveryTruncation) {
  std::vector<Chunk> chunks = ChunksOf(PalettePicture());
  // A text chunk before IEND, so some cuts fall inside an ancillary chunk after the image data.
  chunks.insert(Find(chunks, "IEND"), {"tEXt", std::string("Title\0cut", 9)});
  const std::string png = Assemble(chunks);
  ASSERT_TRUE(DecodePng(png));
  // Every prefix, from the empty string up to one byte short of the full file, must be refused.
  for (std::size_t cut = 0; cut < png.size(); ++cut) {
    EXPECT_FALSE(DecodePng(png.substr(0, cut)).has_value()) << "cut at " << cut;
  }
}

}  // namespace
}  // namespace platform
