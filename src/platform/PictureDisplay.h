#pragma once
// A picture file of any kind we read, decoded for display at a given size (PictureReduction.h
// says how): what both codecs' DecodeForDisplay do.
#include <optional>
#include <string_view>

#include "platform/JpegDecoder.h"
#include "ui/Bitmap.h"
#include "ui/Geometry.h"

namespace platform {

// PNG and JPEG through their readers' own reduction (`jpegFallback` for the kinds of JPEG ours
// leaves to the platform); BMP and the bitmaps of icons, whose size their file bounds, decoded
// whole and then reduced; the PNG pictures of icons as PNG files.
std::optional<ui::Bitmap> DecodePictureForDisplay(std::string_view bytes, ui::Size shownAt,
                                                  const JpegFallback& jpegFallback);

}  // namespace platform
