#pragma once
// Reads PNG files with libpng's full interface: the yardstick our own reader is held to. Every
// colour type, depth, transparency and interlacing become 8-bit BGRA (0xAARRGGBB), 16-bit samples
// scaled to the nearest 8-bit value.
#include <png.h>

#include <csetjmp>
#include <cstring>
#include <optional>
#include <string_view>

#include "ui/Bitmap.h"

namespace testpng {

namespace detail {

struct Source {
  const unsigned char* data;
  std::size_t size;
  std::size_t position;
};

inline void ReadFromMemory(png_structp png, png_bytep out, png_size_t length) {
  auto* source = static_cast<Source*>(png_get_io_ptr(png));
  if (length > source->size - source->position) png_error(png, "truncated");
  std::memcpy(out, source->data + source->position, length);
  source->position += length;
}

inline void Failed(png_structp png, png_const_charp) { png_longjmp(png, 1); }
inline void Warned(png_structp, png_const_charp) {}

// Holds no C++ objects of its own: libpng leaves it by longjmp on error.
inline bool Read(Source& source, ui::Bitmap& picture) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Failed, Warned);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_set_read_fn(png, &source, ReadFromMemory);
  png_read_info(png, info);
  const png_uint_32 width = png_get_image_width(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  const int colorType = png_get_color_type(png, info);
  png_set_expand(png);  // palette to colour, small greys to 8 bits, transparency to alpha
  png_set_scale_16(png);
  if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) {
    png_set_gray_to_rgb(png);
  }
  png_set_bgr(png);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);  // only where there is no alpha yet
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  picture = ui::Bitmap(static_cast<int>(width), static_cast<int>(height));
  // Each pass of an interlaced picture fills in more pixels of the same rows.
  for (int pass = 0; pass < passes; ++pass) {
    for (png_uint_32 y = 0; y < height; ++y) {
      png_read_row(png, reinterpret_cast<png_bytep>(picture.Row(static_cast<int>(y))), nullptr);
    }
  }
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

}  // namespace detail

inline std::optional<ui::Bitmap> ReadWithLibpng(std::string_view bytes) {
  detail::Source source{reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), 0};
  ui::Bitmap picture;
  if (!detail::Read(source, picture)) return std::nullopt;
  return picture;
}

}  // namespace testpng
