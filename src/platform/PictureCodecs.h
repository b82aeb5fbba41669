#pragma once
// Reading and writing picture files: PNG (with alpha), JPEG, BMP and ICO in; PNG and JPEG out.
#include <optional>
#include <string>
#include <string_view>

#include "ui/Bitmap.h"

namespace platform {

class PictureCodecs {
 public:
  virtual ~PictureCodecs() = default;
  virtual std::optional<ui::Bitmap> Decode(std::string_view bytes) = 0;
  virtual std::optional<std::string> EncodePng(const ui::Bitmap& picture) = 0;
  virtual std::optional<std::string> EncodeJpeg(const ui::Bitmap& picture, int quality) = 0;
};

}  // namespace platform
