#pragma once
// Writes PNG files of any colour type, bit depth and interlacing with libpng's full interface,
// so the reader is tested on files our own encoder never produces.
#include <png.h>

#include <array>
#include <csetjmp>
#include <string>
#include <vector>

namespace testpng {

struct PngLayout {
  int width = 0;
  int height = 0;
  int colorType = PNG_COLOR_TYPE_RGB_ALPHA;
  int bitDepth = 8;
  bool interlaced = false;
  std::vector<std::vector<int>> rows;         // samples, channels interleaved
  std::vector<std::array<int, 3>> palette;    // for palette pictures
  std::vector<int> paletteAlpha;              // tRNS of a palette picture
  std::vector<int> colorKey;                  // tRNS of a grey (1 value) or RGB (3) picture
  int filters = 0;                            // PNG_FILTER_* flags; 0 leaves the choice to libpng
  std::size_t idatSize = 0;                   // largest IDAT chunk; 0 leaves it to libpng
};

namespace detail {

inline void Append(png_structp png, png_bytep data, png_size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(data), length);
}
inline void Flush(png_structp) {}

// Holds no C++ objects of its own: libpng leaves it by longjmp on error.
inline bool Write(const PngLayout& s, std::vector<png_bytep>& rows, std::string* out) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, out, Append, Flush);
  if (s.filters != 0) png_set_filter(png, PNG_FILTER_TYPE_BASE, s.filters);
  if (s.idatSize != 0) png_set_compression_buffer_size(png, s.idatSize);
  png_set_IHDR(png, info, s.width, s.height, s.bitDepth, s.colorType,
               s.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_color palette[256];
  for (std::size_t i = 0; i < s.palette.size() && i < 256; ++i) {
    palette[i] = {static_cast<png_byte>(s.palette[i][0]), static_cast<png_byte>(s.palette[i][1]),
                  static_cast<png_byte>(s.palette[i][2])};
  }
  if (!s.palette.empty()) png_set_PLTE(png, info, palette, static_cast<int>(s.palette.size()));
  png_byte alpha[256];
  for (std::size_t i = 0; i < s.paletteAlpha.size() && i < 256; ++i) {
    alpha[i] = static_cast<png_byte>(s.paletteAlpha[i]);
  }
  png_color_16 key{};
  if (s.colorKey.size() == 1) key.gray = static_cast<png_uint_16>(s.colorKey[0]);
  if (s.colorKey.size() == 3) {
    key.red = static_cast<png_uint_16>(s.colorKey[0]);
    key.green = static_cast<png_uint_16>(s.colorKey[1]);
    key.blue = static_cast<png_uint_16>(s.colorKey[2]);
  }
  if (!s.paletteAlpha.empty()) {
    png_set_tRNS(png, info, alpha, static_cast<int>(s.paletteAlpha.size()), nullptr);
  } else if (!s.colorKey.empty()) {
    png_set_tRNS(png, info, nullptr, 0, &key);
  }
  png_write_info(png, info);
  png_write_image(png, rows.data());
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace detail

inline std::string Write(const PngLayout& s) {
  std::vector<std::vector<png_byte>> packed;
  for (const std::vector<int>& samples : s.rows) {
    std::vector<png_byte> row;
    if (s.bitDepth == 16) {
      for (int v : samples) row.push_back(static_cast<png_byte>(v >> 8)), row.push_back(static_cast<png_byte>(v));
    } else if (s.bitDepth == 8) {
      for (int v : samples) row.push_back(static_cast<png_byte>(v));
    } else {
      const int perByte = 8 / s.bitDepth;
      row.assign((samples.size() + perByte - 1) / perByte, 0);
      for (std::size_t i = 0; i < samples.size(); ++i) {
        row[i / perByte] |= static_cast<png_byte>(samples[i] << (8 - s.bitDepth * (i % perByte + 1)));
      }
    }
    packed.push_back(std::move(row));
  }
  std::vector<png_bytep> rows;
  for (auto& row : packed) rows.push_back(row.data());
  std::string out;
  if (!detail::Write(s, rows, &out)) return {};
  return out;
}

}  // namespace testpng
