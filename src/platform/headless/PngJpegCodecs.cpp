/*
 * Wires the shared picture readers to libjpeg and libpng. Decode sniffs the format and sends JPEG
 * to DecodeJpegOr with libjpeg as fallback. Encoding uses libpng's simplified write API or libjpeg
 * writing into a malloc'ed buffer. Each libjpeg use runs under a setjmp point, so a library error
 * returns false instead of ending the process.
 */
#include "platform/headless/PngJpegCodecs.h"

#include <png.h>
// jpeglib.h needs size_t and FILE declared first.
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

#include <algorithm>
#include <bit>
#include <new>

#include "platform/JpegDecoder.h"
#include "platform/PictureDisplay.h"
#include "platform/PictureFormats.h"
#include "platform/PngDecoder.h"

namespace platform::headless {

// Both libraries write blue, green, red, alpha bytes, which is our 0xAARRGGBB in memory only
// on a little-endian machine.
static_assert(std::endian::native == std::endian::little);

namespace {

// ---- JPEG -----------------------------------------------------------------------------------
// libjpeg reports errors by calling error_exit, which must not return; we jump back out. The
// functions that set the jump point hold no C++ objects of their own, so nothing is skipped.

constexpr int kMaxJpegScans = 500;  // a progressive file with more is an attack, not a picture
// 384 MiB: the cap handed to libjpeg's memory manager for one decode.
constexpr long kMaxJpegMemory = 384L << 20;

// error_exit receives the jpeg_error_mgr pointer; as the first member it casts back to the whole
// struct, reaching the jump buffer.
struct JpegErrors {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

[[noreturn]] void JumpOut(j_common_ptr info) {
  std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1);
}

void Quiet(j_common_ptr, int) {}
void QuietOutput(j_common_ptr) {}

// libjpeg calls this as it works through the file; past scan 500 it aborts through the same jump
// as an error.
void LimitScans(j_common_ptr info) {
  if (info->is_decompressor &&
      reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMaxJpegScans) {
    JumpOut(info);
  }
}

// Rewrites a row that libjpeg filled with C, M, Y, K bytes into opaque ARGB in place. Plain CMYK
// is inverted first; Adobe-marked files already store it inverted. E.g. uninverted c=51, k=0
// becomes c=204, k=255, giving red 204.
void ConvertCmykRow(ui::Argb* row, int width, bool inverted) {
  auto* bytes = reinterpret_cast<unsigned char*>(row);
  for (int x = 0; x < width; ++x) {
    int c = bytes[4 * x], m = bytes[4 * x + 1], y = bytes[4 * x + 2], k = bytes[4 * x + 3];
    if (!inverted) c = 255 - c, m = 255 - m, y = 255 - y, k = 255 - k;
    row[x] = ui::MakeArgb(255, c * k / 255, m * k / 255, y * k / 255);
  }
}

bool DecodeJpegInto(const unsigned char* data, std::size_t size, ui::Bitmap& picture) {
  jpeg_decompress_struct info;
  JpegErrors errors;
  jpeg_progress_mgr progress;
  // The error manager must be in place before jpeg_create_decompress, which can already fail
  // through it.
  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = JumpOut;
  errors.manager.emit_message = Quiet;
  errors.manager.output_message = QuietOutput;
  // Non-zero when JumpOut lands here from any later libjpeg call in this function.
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  info.mem->max_memory_to_use = kMaxJpegMemory;
  progress.progress_monitor = LimitScans;
  info.progress = &progress;
  jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
  // The header size is checked before anything is allocated.
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK ||
      !PictureSizeAllowed(info.image_width, info.image_height)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  // CMYK and YCCK come out raw for ConvertCmykRow; everything else as B, G, R, A bytes, which is
  // 0xAARRGGBB here.
  info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRA;
  jpeg_start_decompress(&info);
  const int width = static_cast<int>(info.output_width);
  const int height = static_cast<int>(info.output_height);
  // The output size is what gets allocated, so it is checked again once start_decompress has fixed
  // it.
  if (!PictureSizeAllowed(width, height)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  // bad_alloc becomes failure so libjpeg's state is destroyed before returning.
  try {
    picture = ui::Bitmap(width, height);
  } catch (const std::bad_alloc&) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  while (info.output_scanline < info.output_height) {
    const int y = static_cast<int>(info.output_scanline);
    JSAMPROW row = reinterpret_cast<JSAMPROW>(picture.Row(y));
    if (jpeg_read_scanlines(&info, &row, 1) != 1) {
      jpeg_destroy_decompress(&info);
      return false;
    }
    if (cmyk) ConvertCmykRow(picture.Row(y), width, info.saw_Adobe_marker);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

// On success *out holds a malloc'ed buffer of *size bytes that the caller frees.
bool EncodeJpegInto(const ui::Bitmap& picture, int quality, unsigned char** out,
                    unsigned long* size) {
  jpeg_compress_struct info;
  JpegErrors errors;
  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = JumpOut;
  errors.manager.emit_message = Quiet;
  errors.manager.output_message = QuietOutput;
  if (setjmp(errors.jump)) {
    jpeg_destroy_compress(&info);
    return false;
  }
  jpeg_create_compress(&info);
  // jpeg_mem_dest allocates and grows *out itself; *size is set when compression finishes.
  jpeg_mem_dest(&info, out, size);
  info.image_width = static_cast<JDIMENSION>(picture.Width());
  info.image_height = static_cast<JDIMENSION>(picture.Height());
  info.input_components = 4;
  info.in_color_space = JCS_EXT_BGRX;  // JPEG has no alpha: the colour is kept, alpha dropped
  // set_defaults reads in_color_space, so it must come after that is set.
  jpeg_set_defaults(&info);
  // 0 becomes 1, 150 becomes 100.
  jpeg_set_quality(&info, std::clamp(quality, 1, 100), TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    // libjpeg wants a non-const row pointer but only reads it while compressing.
    JSAMPROW row = reinterpret_cast<JSAMPROW>(
        const_cast<ui::Argb*>(picture.Row(static_cast<int>(info.next_scanline))));
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

}  // namespace

std::optional<ui::Bitmap> PngJpegCodecs::DecodeJpegWithLibjpeg(std::string_view bytes) {
  ui::Bitmap picture;
  if (!DecodeJpegInto(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), picture)) {
    return std::nullopt;
  }
  return picture;
}

// The format comes from the bytes alone; the ICO reader is handed the PNG reader, and unknown
// bytes give nothing.
std::optional<ui::Bitmap> PngJpegCodecs::Decode(std::string_view bytes) {
  switch (DetectPictureFormat(bytes)) {
    case PictureFormat::Png:
      return DecodePng(bytes);
    case PictureFormat::Jpeg:
      return DecodeJpegOr(bytes, DecodeJpegWithLibjpeg);
    case PictureFormat::Bmp:
      return DecodeBmp(bytes);
    case PictureFormat::Ico:
      return DecodeIco(bytes, DecodePng);
    case PictureFormat::Unknown:
      break;
  }
  return std::nullopt;
}

std::optional<ui::Bitmap> PngJpegCodecs::DecodeForDisplay(std::string_view bytes, ui::Size shownAt) {
  return DecodePictureForDisplay(bytes, shownAt, DecodeJpegWithLibjpeg);
}

std::optional<std::string> PngJpegCodecs::EncodePng(const ui::Bitmap& picture) {
  if (picture.Empty()) return std::nullopt;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.Width());
  image.height = static_cast<png_uint_32>(picture.Height());
  // Opaque pictures are written without an alpha channel: smaller, and read back the same.
  const bool alpha = picture.HasAlpha();
  // Must outlive the write, since pixels then points into it.
  std::vector<unsigned char> opaque;
  const void* pixels = picture.Pixels().data();
  if (alpha) {
    image.format = PNG_FORMAT_BGRA;
  } else {
    image.format = PNG_FORMAT_BGR;
    opaque.reserve(picture.Pixels().size() * 3);
    // Each pixel's low three bytes are kept in B, G, R order: 0xFF112233 becomes 0x33, 0x22, 0x11.
    for (ui::Argb p : picture.Pixels()) {
      opaque.push_back(static_cast<unsigned char>(p));
      opaque.push_back(static_cast<unsigned char>(p >> 8));
      opaque.push_back(static_cast<unsigned char>(p >> 16));
    }
    pixels = opaque.data();
  }
  // PNG_IMAGE_PNG_SIZE_MAX bounds the output, so one write fits; size comes back as the real
  // length and the string is cut to it.
  std::string out(PNG_IMAGE_PNG_SIZE_MAX(image), '\0');
  png_alloc_size_t size = out.size();
  // A row stride of 0 lets libpng derive it from width and format.
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels, 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  out.resize(size);
  return out;
}

std::optional<std::string> PngJpegCodecs::EncodeJpeg(const ui::Bitmap& picture, int quality) {
  if (picture.Empty()) return std::nullopt;
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  const bool ok = EncodeJpegInto(picture, quality, &buffer, &size);
  std::optional<std::string> out;
  // Failure or no buffer gives nothing; the buffer is freed in every case, and free accepts null.
  if (ok && buffer) out.emplace(reinterpret_cast<const char*>(buffer), size);
  std::free(buffer);
  return out;
}

}  // namespace platform::headless
