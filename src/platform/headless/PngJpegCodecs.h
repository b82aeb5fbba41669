#pragma once
// Picture codecs of the native build: our own PNG, JPEG, BMP and ICO readers (the program's own,
// as in the Windows build), libpng to write PNG and libjpeg to write JPEG. libjpeg also reads the
// kinds of JPEG our reader leaves to the platform (CMYK, 12-bit, arithmetic coding, ...).
// Every reader takes any bytes: bad or hostile input gives nothing, never a crash.
#include "platform/PictureCodecs.h"

namespace platform::headless {

class PngJpegCodecs final : public PictureCodecs {
 public:
  std::optional<ui::Bitmap> Decode(std::string_view bytes) override;
  std::optional<ui::Bitmap> DecodeForDisplay(std::string_view bytes, ui::Size shownAt) override;
  std::optional<std::string> EncodePng(const ui::Bitmap& picture) override;
  std::optional<std::string> EncodeJpeg(const ui::Bitmap& picture, int quality) override;

  // libjpeg alone: the fallback, and the yardstick of our reader in the tests.
  static std::optional<ui::Bitmap> DecodeJpegWithLibjpeg(std::string_view bytes);
};

}  // namespace platform::headless
