/*
 * Recognises picture files by their leading bytes and decodes BMP and icon files into ARGB
 * bitmaps. Both paths end in DecodeDib: DecodeBmp points it past the file header and hands on the
 * stated pixel offset, while DecodeIco reads the icon directory, ranks each image by its own
 * header through InspectIconImage, and tries them best first, sending PNG images to the caller's
 * decoder. Byte reads are preceded by a size check (Fits or a minimum length), and a failed check
 * yields nullopt.
 */
#include "platform/PictureFormats.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <vector>

namespace platform {

namespace {

constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);

// These helpers read without bounds checks; each caller first makes sure the bytes are there.
std::uint32_t Le16(std::string_view s, std::size_t at) {
  return static_cast<unsigned char>(s[at]) | (static_cast<unsigned char>(s[at + 1]) << 8);
}

std::uint32_t Le32(std::string_view s, std::size_t at) {
  return Le16(s, at) | (Le16(s, at + 2) << 16);
}

std::uint32_t Be32(std::string_view s, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
  return v;
}

// The test never forms at + length: once at ≤ size, size - at cannot wrap, so huge header values
// fail the check. For example, size 100, at 90 and length 20 fail because 20 > 10.
bool Fits(std::string_view s, std::uint64_t at, std::uint64_t length) {
  return at <= s.size() && length <= s.size() - at;
}

// One colour channel described by a bit mask, widened to eight bits.
struct Channel {
  std::uint32_t mask = 0;
  int shift = 0;
  std::uint64_t maximum = 0;

  // shift is the mask's lowest set bit and maximum the largest value its span of bits can hold:
  // mask 0x7C00 gives shift 10 and maximum 31.
  explicit Channel(std::uint32_t m) : mask(m) {
    if (mask == 0) return;
    shift = std::countr_zero(mask);
    const int bits = std::bit_width(mask >> shift);
    maximum = (std::uint64_t{1} << bits) - 1;
  }
  bool Present() const { return mask != 0; }
  int Extract(std::uint32_t pixel) const {
    if (mask == 0) return 0;
    const std::uint64_t v = (pixel & mask) >> shift;
    // Rescales to 0..255 with rounding. A 5-bit value of 16 becomes (16·255 + 15) / 31 = 132, and
    // 31 becomes 255.
    return static_cast<int>(std::min<std::uint64_t>(255, (v * 255 + maximum / 2) / maximum));
  }
};

enum : std::uint32_t { kBiRgb = 0, kBiBitFields = 3, kBiAlphaBitFields = 6 };

// Where a device-independent bitmap lies and how to read it. A BMP file gives the pixel offset
// in its file header; an icon's pixels follow the palette, and an AND mask follows them.
struct DibLayout {
  std::size_t headerAt = 0;
  std::optional<std::uint64_t> pixelsAt;
  bool icon = false;
};

// The header size picks the layout: the 12-byte form has 16-bit fields and 3-byte palette entries,
// and the listed larger forms have signed 32-bit width and height.
std::optional<ui::Bitmap> DecodeDib(std::string_view data, const DibLayout& layout) {
  const std::size_t h0 = layout.headerAt;
  if (!Fits(data, h0, 4)) return std::nullopt;
  const std::uint32_t headerSize = Le32(data, h0);
  std::int64_t width;
  std::int64_t height;
  std::uint32_t bitCount;
  std::uint32_t compression = kBiRgb;
  std::uint32_t colorsUsed = 0;
  std::size_t paletteEntry = 4;
  std::array<std::uint32_t, 4> masks{};
  bool explicitMasks = false;
  // This is where a palette or separate masks begin. It is kept in 64 bits so that a large
  // headerSize cannot wrap.
  std::uint64_t afterHeader = std::uint64_t{h0} + headerSize;

  if (headerSize == 12) {
    if (!Fits(data, h0, 12)) return std::nullopt;
    width = Le16(data, h0 + 4);
    height = Le16(data, h0 + 6);
    bitCount = Le16(data, h0 + 10);
    paletteEntry = 3;
  } else if (headerSize == 40 || headerSize == 52 || headerSize == 56 || headerSize == 108 ||
             headerSize == 124) {
    if (!Fits(data, h0, headerSize)) return std::nullopt;
    width = static_cast<std::int32_t>(Le32(data, h0 + 4));
    height = static_cast<std::int32_t>(Le32(data, h0 + 8));
    bitCount = Le16(data, h0 + 14);
    compression = Le32(data, h0 + 16);
    colorsUsed = Le32(data, h0 + 32);
    if (compression == kBiBitFields || compression == kBiAlphaBitFields) {
      // The masks follow a plain 40-byte header; larger headers hold red, green and blue
      // masks themselves, and alpha from 56 bytes on.
      const int count = compression == kBiAlphaBitFields || headerSize >= 56 ? 4 : 3;
      // Only after a plain 40-byte header do the masks occupy bytes of their own, so only then do
      // they move the palette and pixels back.
      if (headerSize == 40) afterHeader += 4 * count;
      if (!Fits(data, std::uint64_t{h0} + 40, 4 * count)) return std::nullopt;
      for (int i = 0; i < count; ++i) masks[i] = Le32(data, h0 + 40 + 4 * i);
      explicitMasks = true;
    }
  } else {
    return std::nullopt;
  }

  if (compression != kBiRgb && compression != kBiBitFields && compression != kBiAlphaBitFields) {
    return std::nullopt;  // run-length, embedded JPEG/PNG: not produced by anything we read
  }
  // Masks apply only to 16- and 32-bit pixels; other depths that come with them are refused.
  if (compression != kBiRgb && bitCount != 16 && bitCount != 32) return std::nullopt;
  if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 &&
      bitCount != 32) {
    return std::nullopt;
  }

  // A negative height marks rows stored top to bottom; otherwise the first stored row is the
  // bottom one. An icon's stated height counts colour and mask rows, so 64 becomes 32.
  const bool topDown = height < 0;
  if (topDown) height = -height;
  if (layout.icon) height /= 2;  // colour rows, then as many mask rows
  if (width <= 0 || height <= 0 || !PictureSizeAllowed(width, height)) return std::nullopt;

  // Palette: required below 16 bits per pixel; deep pictures may carry an unused one.
  const std::uint64_t paletteAt = afterHeader;
  std::uint64_t paletteCount = 0;
  // At 8 bits or fewer, the palette has 2^bits entries unless colorsUsed asks for fewer, so 4 bits
  // with colorsUsed 10 gives 10. Deeper pictures skip colorsUsed entries when that is at most 256.
  if (bitCount <= 8) {
    paletteCount = std::uint64_t{1} << bitCount;
    if (colorsUsed != 0 && colorsUsed < paletteCount) paletteCount = colorsUsed;
  } else if (colorsUsed <= 256) {
    paletteCount = colorsUsed;
  }
  std::uint64_t pixelsAt = paletteAt + paletteCount * paletteEntry;
  // A file-given offset is used only when it does not point back into the header.
  if (layout.pixelsAt && *layout.pixelsAt >= paletteAt) pixelsAt = *layout.pixelsAt;

  std::vector<ui::Argb> palette;
  if (bitCount <= 8) {
    // Entries that would overlap the pixels are not read. Leftover slots stay opaque black, so
    // every index the pixels can hold has a colour. Entries are stored blue, green, red.
    const std::uint64_t count = std::min(paletteCount, (pixelsAt - paletteAt) / paletteEntry);
    if (!Fits(data, paletteAt, count * paletteEntry)) return std::nullopt;
    palette.resize(std::size_t{1} << bitCount, ui::MakeArgb(255, 0, 0, 0));
    for (std::uint64_t i = 0; i < count; ++i) {
      const std::size_t at = paletteAt + i * paletteEntry;
      palette[i] = ui::MakeArgb(255, static_cast<unsigned char>(data[at + 2]),
                                static_cast<unsigned char>(data[at + 1]),
                                static_cast<unsigned char>(data[at]));
    }
  }

  // Rows are padded to a multiple of four bytes: width 3 at 24 bits is 72 bits, rounded up to 96,
  // which is 12 bytes.
  const std::uint64_t stride = ((static_cast<std::uint64_t>(width) * bitCount + 31) / 32) * 4;
  if (!Fits(data, pixelsAt, stride * height)) return std::nullopt;

  // Colour masks for 16 and 32 bits per pixel.
  if (!explicitMasks) {
    // Without masks, 16 bits means 5-5-5, and 32 bits means 8-8-8 with the top byte as alpha.
    if (bitCount == 16) masks = {0x7C00, 0x03E0, 0x001F, 0};
    if (bitCount == 32) masks = {0xFF0000, 0xFF00, 0xFF, 0xFF000000};
  }
  const Channel red(masks[0]), green(masks[1]), blue(masks[2]), alpha(masks[3]);

  const auto w = static_cast<int>(width);
  const auto h = static_cast<int>(height);
  ui::Bitmap picture(w, h);
  for (int y = 0; y < h; ++y) {
    const std::size_t row = pixelsAt + stride * (topDown ? y : h - 1 - y);
    const auto* src = reinterpret_cast<const unsigned char*>(data.data() + row);
    ui::Argb* out = picture.Row(y);
    for (int x = 0; x < w; ++x) {
      switch (bitCount) {
        case 1:
        case 4:
        case 8: {
          const int perByte = 8 / bitCount;
          // Pixels are packed from the high bits down: at 4 bits, x = 2 is the high nibble of byte
          // 1 and x = 3 the low nibble.
          const int shift = 8 - bitCount * (x % perByte + 1);
          const int index = (src[x / perByte] >> shift) & ((1 << bitCount) - 1);
          out[x] = palette[index];
          break;
        }
        case 16:
        case 32: {
          const std::uint32_t p = bitCount == 16 ? (src[2 * x] | (src[2 * x + 1] << 8))
                                                 : (src[4 * x] | (src[4 * x + 1] << 8) |
                                                    (src[4 * x + 2] << 16) |
                                                    (static_cast<std::uint32_t>(src[4 * x + 3]) << 24));
          out[x] = ui::MakeArgb(alpha.Present() ? alpha.Extract(p) : 255, red.Extract(p),
                                green.Extract(p), blue.Extract(p));
          break;
        }
        default:  // 24
          // 24-bit pixels are stored blue, green, red.
          out[x] = ui::MakeArgb(255, src[3 * x + 2], src[3 * x + 1], src[3 * x]);
      }
    }
  }

  // An alpha channel that is zero everywhere is an unused byte, not a transparent picture.
  const bool alphaUsed =
      alpha.Present() && std::any_of(picture.Pixels().begin(), picture.Pixels().end(),
                                     [](ui::Argb p) { return ui::AlphaOf(p) != 0; });
  if (alpha.Present() && !alphaUsed) {
    for (ui::Argb& p : picture.Pixels()) p |= 0xFF000000u;
  }

  // An icon without alpha of its own takes its transparency from the AND mask.
  if (layout.icon && !alphaUsed) {
    // The mask has one bit per pixel, with rows padded to four bytes and stored in the colour
    // rows' order, and a set bit makes the pixel fully transparent. A mask that does not fit is
    // ignored, which leaves the picture opaque.
    const std::uint64_t maskStride = ((static_cast<std::uint64_t>(width) + 31) / 32) * 4;
    const std::uint64_t maskAt = pixelsAt + stride * height;
    if (Fits(data, maskAt, maskStride * height)) {
      for (int y = 0; y < h; ++y) {
        const auto* mask = reinterpret_cast<const unsigned char*>(
            data.data() + maskAt + maskStride * (topDown ? y : h - 1 - y));
        ui::Argb* out = picture.Row(y);
        for (int x = 0; x < w; ++x) {
          if (mask[x / 8] & (0x80 >> (x % 8))) out[x] = 0;
        }
      }
    }
  }
  return picture;
}

struct IconCandidate {
  std::string_view bytes;
  bool png = false;
  std::uint64_t area = 0;  // as the picture's own header states it, not yet checked
  int depth = 0;
  // The image's place in the directory, which is the last tie-breaker when ranking.
  int order = 0;
};

// Reads just enough of an image's header to rank it, without decoding it. A PNG image counts as
// depth 32, with width and height read big-endian at offsets 16 and 20. A bitmap's area uses half
// its stated height, because the mask rows are included in it.
std::optional<IconCandidate> InspectIconImage(std::string_view bytes, int order) {
  IconCandidate c;
  c.bytes = bytes;
  c.order = order;
  if (bytes.substr(0, kPngSignature.size()) == kPngSignature) {
    if (bytes.size() < 24) return std::nullopt;
    c.png = true;
    c.area = std::uint64_t{Be32(bytes, 16)} * Be32(bytes, 20);
    c.depth = 32;
    return c;
  }
  if (bytes.size() < 16) return std::nullopt;
  const std::uint32_t headerSize = Le32(bytes, 0);
  if (headerSize >= 40) {
    const std::int64_t w = static_cast<std::int32_t>(Le32(bytes, 4));
    const std::int64_t h = static_cast<std::int32_t>(Le32(bytes, 8));
    c.area = static_cast<std::uint64_t>(std::abs(w)) * static_cast<std::uint64_t>(std::abs(h) / 2);
    c.depth = static_cast<int>(Le16(bytes, 14));
  } else if (headerSize == 12) {
    c.area = std::uint64_t{Le16(bytes, 4)} * (Le16(bytes, 6) / 2);
    c.depth = static_cast<int>(Le16(bytes, 10));
  } else {
    return std::nullopt;
  }
  return c;
}

}  // namespace

// The formats are tried in this order. An icon needs six bytes: a zero first field, a type of 1 or
// 2, and a non-zero image count.
PictureFormat DetectPictureFormat(std::string_view bytes) {
  if (bytes.substr(0, kPngSignature.size()) == kPngSignature) return PictureFormat::Png;
  if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xFF\xD8\xFF") return PictureFormat::Jpeg;
  if (bytes.size() >= 2 && bytes.substr(0, 2) == "BM") return PictureFormat::Bmp;
  if (bytes.size() >= 6 && Le16(bytes, 0) == 0 && (Le16(bytes, 2) == 1 || Le16(bytes, 2) == 2) &&
      Le16(bytes, 4) != 0) {
    return PictureFormat::Ico;
  }
  return PictureFormat::Unknown;
}

bool PictureSizeAllowed(std::int64_t width, std::int64_t height) {
  return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
         width * height <= kMaxPicturePixels;
}

std::optional<ui::Bitmap> DecodeBmp(std::string_view bytes) {
  // 26 bytes cover the 14-byte file header and the smallest info header.
  if (bytes.size() < 14 + 12 || bytes.substr(0, 2) != "BM") return std::nullopt;
  DibLayout layout;
  layout.headerAt = 14;
  const std::uint32_t offset = Le32(bytes, 10);
  // A zero or impossible offset is common in careless writers: the pixels then follow the
  // headers and palette directly.
  if (offset >= 14 + 12 && offset < bytes.size()) layout.pixelsAt = offset;
  return DecodeDib(bytes, layout);
}

// Directory entries of 16 bytes follow the 6-byte header, each giving the image's size at +8 and
// its offset at +12. A directory cut short ends the scan, and an entry pointing outside the file
// is skipped.
std::optional<ui::Bitmap> DecodeIco(std::string_view bytes, const PngDecoder& decodePng) {
  if (DetectPictureFormat(bytes) != PictureFormat::Ico) return std::nullopt;
  const int count = static_cast<int>(Le16(bytes, 4));
  std::vector<IconCandidate> candidates;
  for (int i = 0; i < count; ++i) {
    const std::size_t entry = 6 + 16 * static_cast<std::size_t>(i);
    if (!Fits(bytes, entry, 16)) break;
    const std::uint32_t size = Le32(bytes, entry + 8);
    const std::uint32_t offset = Le32(bytes, entry + 12);
    if (!Fits(bytes, offset, size)) continue;
    if (auto c = InspectIconImage(bytes.substr(offset, size), i)) candidates.push_back(*c);
  }
  // The order is largest stated area, then greater depth, then directory order. The first image
  // that decodes wins, so a broken best image falls back to the next one.
  std::sort(candidates.begin(), candidates.end(), [](const IconCandidate& a, const IconCandidate& b) {
    if (a.area != b.area) return a.area > b.area;
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.order < b.order;
  });
  for (const IconCandidate& c : candidates) {
    std::optional<ui::Bitmap> picture;
    if (c.png) {
      // Without a PNG decoder, PNG images are passed over.
      if (decodePng) picture = decodePng(c.bytes);
    } else {
      DibLayout layout;
      layout.icon = true;
      picture = DecodeDib(c.bytes, layout);
    }
    if (picture) return picture;
  }
  return std::nullopt;
}

}  // namespace platform
