#pragma once
// Reading and writing picture files: PNG (with alpha), JPEG, BMP and ICO in; PNG and JPEG out.
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/PictureReduction.h"
#include "ui/Bitmap.h"
#include "ui/Geometry.h"

namespace platform {

class PictureCodecs {
 public:
  virtual ~PictureCodecs() = default;
  virtual std::optional<ui::Bitmap> Decode(std::string_view bytes) = 0;
  // The picture for display at `shownAt` pixels (the largest size it will be drawn at): one
  // larger than that needs is reduced while it is decoded, by the largest whole factor that
  // keeps it at least that large both ways, so that no more than the result and a few source
  // rows is ever held; one that needs no reduction comes out exactly as Decode gives it. How,
  // and which pictures are refused: PictureReduction.h. (This default, for codecs that only
  // decode whole, reduces what Decode gives.)
  virtual std::optional<ui::Bitmap> DecodeForDisplay(std::string_view bytes, ui::Size shownAt) {
    std::optional<ui::Bitmap> picture = Decode(bytes);
    if (!picture) return std::nullopt;
    const int factor = ReductionFactor(picture->Width(), picture->Height(), shownAt);
    return ReduceWhole(std::move(*picture), factor);
  }
  virtual std::optional<std::string> EncodePng(const ui::Bitmap& picture) = 0;
  virtual std::optional<std::string> EncodeJpeg(const ui::Bitmap& picture, int quality) = 0;
};

}  // namespace platform
