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
      return Reduced(DecodeIco(bytes, DecodePng), shownAt);
    case PictureFormat::Unknown:
      break;
  }
  return std::nullopt;
}

}  // namespace platform
