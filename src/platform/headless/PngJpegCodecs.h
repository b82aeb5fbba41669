#pragma once
// Picture codecs of the native build: our own PNG, BMP and ICO readers (the program's own, as
// in the Windows build), libpng to write PNG and libjpeg to read and write JPEG.
// Every reader takes any bytes: bad or hostile input gives nothing, never a crash.
#include "platform/PictureCodecs.h"

namespace platform::headless {

class PngJpegCodecs final : public PictureCodecs {
 public:
  std::optional<ui::Bitmap> Decode(std::string_view bytes) override;
  std::optional<std::string> EncodePng(const ui::Bitmap& picture) override;
  std::optional<std::string> EncodeJpeg(const ui::Bitmap& picture, int quality) override;

  static std::optional<ui::Bitmap> DecodeJpeg(std::string_view bytes);
};

}  // namespace platform::headless
