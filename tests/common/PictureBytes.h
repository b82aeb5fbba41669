#pragma once
// Builds BMP and ICO files byte by byte for the codec tests of both tiers, so that each test
// says exactly what lies in the file it decodes.
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ui/Bitmap.h"

namespace testbytes {

inline std::string Le16(std::uint32_t v) {
  return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
}
inline std::string Le32(std::uint32_t v) { return Le16(v & 0xFFFF) + Le16(v >> 16); }

struct DibOptions {
  int bitCount = 24;       // 1, 4, 8 (palette built from the picture), 16 (5-5-5), 24, 32
  bool topDown = false;
  bool writeAlpha = true;  // 32 bits: the alpha byte, or zero when false
  bool icon = false;       // doubled height and an AND mask from alpha 0
  bool alphaMaskV5 = false;  // 32 bits: a 124-byte header with bit fields and an alpha mask
};

// The bitmap header, palette, pixels and (for icons) mask: the part an icon holds and a BMP
// file prefixes with its own header.
inline std::string Dib(const ui::Bitmap& p, const DibOptions& o) {
  const int w = p.Width(), h = p.Height();
  std::vector<ui::Argb> palette;
  std::map<ui::Argb, int> index;
  if (o.bitCount <= 8) {
    for (ui::Argb px : p.Pixels()) {
      const ui::Argb opaque = px | 0xFF000000u;
      if (!index.count(opaque)) {
        index[opaque] = static_cast<int>(palette.size());
        palette.push_back(opaque);
      }
    }
  }
  const bool v5 = o.bitCount == 32 && o.alphaMaskV5;
  std::string out;
  out += Le32(v5 ? 124 : 40);
  out += Le32(static_cast<std::uint32_t>(w));
  out += Le32(static_cast<std::uint32_t>((o.topDown ? -1 : 1) * h * (o.icon ? 2 : 1)));
  out += Le16(1) + Le16(static_cast<std::uint32_t>(o.bitCount));
  out += Le32(v5 ? 3 : 0);                 // compression: bit fields or none
  out += Le32(0) + Le32(2835) + Le32(2835);
  out += Le32(static_cast<std::uint32_t>(palette.size())) + Le32(0);
  if (v5) {
    out += Le32(0x00FF0000) + Le32(0x0000FF00) + Le32(0x000000FF) + Le32(0xFF000000);
    out += std::string(124 - 56, '\0');
  }
  for (ui::Argb c : palette) out += Le32(c & 0xFFFFFF);

  const int stride = ((w * o.bitCount + 31) / 32) * 4;
  for (int row = 0; row < h; ++row) {
    const int y = o.topDown ? row : h - 1 - row;
    std::string line(stride, '\0');
    for (int x = 0; x < w; ++x) {
      const ui::Argb px = p.At(x, y);
      switch (o.bitCount) {
        case 1:
        case 4:
        case 8: {
          const int perByte = 8 / o.bitCount;
          const int shift = 8 - o.bitCount * (x % perByte + 1);
          line[x / perByte] = static_cast<char>(line[x / perByte] |
                                                (index[px | 0xFF000000u] << shift));
          break;
        }
        case 16: {
          const std::uint32_t v = (((px >> 19) & 0x1F) << 10) | (((px >> 11) & 0x1F) << 5) |
                                  ((px >> 3) & 0x1F);
          line.replace(2 * x, 2, Le16(v));
          break;
        }
        case 24:
          line[3 * x] = static_cast<char>(px);
          line[3 * x + 1] = static_cast<char>(px >> 8);
          line[3 * x + 2] = static_cast<char>(px >> 16);
          break;
        default:
          line.replace(4 * x, 4, Le32(o.writeAlpha ? px : px & 0xFFFFFF));
      }
    }
    out += line;
  }
  if (o.icon) {
    const int maskStride = ((w + 31) / 32) * 4;
    for (int row = 0; row < h; ++row) {
      const int y = o.topDown ? row : h - 1 - row;
      std::string line(maskStride, '\0');
      for (int x = 0; x < w; ++x) {
        if (ui::AlphaOf(p.At(x, y)) == 0) line[x / 8] = static_cast<char>(line[x / 8] | (0x80 >> (x % 8)));
      }
      out += line;
    }
  }
  return out;
}

inline std::string Bmp(const ui::Bitmap& p, DibOptions o) {
  o.icon = false;
  const std::string dib = Dib(p, o);
  const std::size_t pixelBytes =
      static_cast<std::size_t>((p.Width() * o.bitCount + 31) / 32) * 4 * p.Height();
  return "BM" + Le32(static_cast<std::uint32_t>(14 + dib.size())) + Le32(0) +
         Le32(static_cast<std::uint32_t>(14 + dib.size() - pixelBytes)) + dib;
}

// An icon file holding the given images (each a PNG file or a Dib with icon set), whose
// directory entries claim the given sizes.
struct IconImage {
  std::string bytes;
  int width;
  int height;
  int bitCount = 32;
};

inline std::string Ico(const std::vector<IconImage>& images) {
  std::string out = Le16(0) + Le16(1) + Le16(static_cast<std::uint32_t>(images.size()));
  std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * images.size());
  for (const IconImage& i : images) {
    out += static_cast<char>(i.width >= 256 ? 0 : i.width);
    out += static_cast<char>(i.height >= 256 ? 0 : i.height);
    out += '\0';
    out += '\0';
    out += Le16(1) + Le16(static_cast<std::uint32_t>(i.bitCount));
    out += Le32(static_cast<std::uint32_t>(i.bytes.size())) + Le32(offset);
    offset += static_cast<std::uint32_t>(i.bytes.size());
  }
  for (const IconImage& i : images) out += i.bytes;
  return out;
}

// A small picture with every kind of pixel: opaque colours, half and fully transparent ones.
inline ui::Bitmap Sample(int w = 5, int h = 3, bool alpha = true) {
  ui::Bitmap p(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      int a = 255;
      if (alpha && x == 0) a = 0;
      if (alpha && x == 1) a = 128;
      p.At(x, y) = a == 0 ? 0 : ui::MakeArgb(a, 40 * x + 10, 70 * y + 20, 200 - 30 * x);
    }
  }
  return p;
}

// Every pixel made opaque.
inline ui::Bitmap Opaque(ui::Bitmap p) {
  for (ui::Argb& px : p.Pixels()) px |= 0xFF000000u;
  return p;
}

// A smooth picture, the kind JPEG keeps well.
inline ui::Bitmap Gradient(int w, int h) {
  ui::Bitmap p(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) p.At(x, y) = ui::MakeArgb(255, x * 255 / w, y * 255 / h, 128);
  }
  return p;
}

// The largest difference of any channel (alpha included) between two pictures of one size.
inline int LargestChannelDifference(const ui::Bitmap& a, const ui::Bitmap& b) {
  int worst = 0;
  for (std::size_t i = 0; i < a.Pixels().size(); ++i) {
    for (int shift : {0, 8, 16, 24}) {
      const int d = static_cast<int>((a.Pixels()[i] >> shift) & 0xFF) -
                    static_cast<int>((b.Pixels()[i] >> shift) & 0xFF);
      worst = std::max(worst, d < 0 ? -d : d);
    }
  }
  return worst;
}

}  // namespace testbytes
