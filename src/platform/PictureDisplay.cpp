#include "platform/PictureDisplay.h"

#include <utility>

#include "platform/PictureFormats.h"
#include "platform/PictureReduction.h"
#include "platform/PngDecoder.h"

namespace platform {

namespace {

std::optional<ui::Bitmap> Reduced(std::optional<ui::Bitmap> picture, ui::Size shownAt) {
  if (!picture) return std::nullopt;
  const int factor = ReductionFactor(picture->Width(), picture->Height(), shownAt);
  return ReduceWhole(std::move(*picture), factor);
}

}  // namespace

std::optional<ui::Bitmap> DecodePictureForDisplay(std::string_view bytes, ui::Size shownAt,
                                                  const JpegFallback& jpegFallback) {
  switch (DetectPictureFormat(bytes)) {
    case PictureFormat::Png:
      return DecodePngForDisplay(bytes, shownAt);
    case PictureFormat::Jpeg:
      return DecodeJpegForDisplayOr(bytes, shownAt, jpegFallback);
    case PictureFormat::Bmp:
      return Reduced(DecodeBmp(bytes), shownAt);
    case PictureFormat::Ico:
      // A PNG inside is reduced as it decodes (its size is not bounded by the file's); the
      // icon's choice of picture is made from the headers first, so it is the same as Decode's.
      return Reduced(DecodeIco(bytes, [shownAt](std::string_view png) { return DecodePngForDisplay(png, shownAt); }),
                     shownAt);
    case PictureFormat::Unknown:
      break;
  }
  return std::nullopt;
}

}  // namespace platform
