#pragma once
// What both picture codecs share: recognising a file by its first bytes, the size we agree to
// decode, and our own readers of BMP and ICO (device-independent bitmaps are simple enough to
// read the same way everywhere, so BMP and icon pictures look identical on both hosts).
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "ui/Bitmap.h"

namespace platform {

enum class PictureFormat { Unknown, Png, Jpeg, Bmp, Ico };

PictureFormat DetectPictureFormat(std::string_view bytes);

// Pictures larger than this are refused before any pixel is allocated: no picture of the
// program comes near it, and a hostile header must not make us reserve gigabytes.
inline constexpr int kMaxPictureSide = 16384;
inline constexpr std::int64_t kMaxPicturePixels = std::int64_t{64} << 20;

bool PictureSizeAllowed(std::int64_t width, std::int64_t height);

// A BMP file: 1, 4, 8, 16, 24 or 32 bits per pixel, uncompressed or with bit-field masks,
// bottom-up or top-down. A 32-bit picture whose alpha bytes are all zero is opaque (most
// writers leave that byte unused).
std::optional<ui::Bitmap> DecodeBmp(std::string_view bytes);

// Decodes a PNG held inside an icon; the codec passes its own PNG reader.
using PngDecoder = std::function<std::optional<ui::Bitmap>(std::string_view png)>;

// An ICO (or CUR) file: the largest picture it holds (ties go to the deeper colour), either a
// PNG or a bitmap with its AND mask. Pictures that cannot be read are passed over.
std::optional<ui::Bitmap> DecodeIco(std::string_view bytes, const PngDecoder& decodePng);

}  // namespace platform
