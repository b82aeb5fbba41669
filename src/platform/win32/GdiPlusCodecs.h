#pragma once
// Picture codecs of the Windows program: GDI+ writes PNG and JPEG. PNG, JPEG, BMP and icon files
// go through our own readers, so they look the same as in the native build, with the largest
// picture of an icon and its alpha kept; ours are also far quicker (under Wine GDI+ spends about
// 0.3 ms on each PNG however small, and sets itself up for 17 ms before its first JPEG). GDI+
// still reads the kinds of JPEG our reader leaves to the platform (CMYK, 12-bit, arithmetic
// coding, ...). It is started the first time it is needed, which most runs never reach.
#include <mutex>
#include <optional>

#include "platform/PictureCodecs.h"
#include "platform/win32/GdiPlusSession.h"

namespace platform::win32 {

class GdiPlusCodecs final : public PictureCodecs {
 public:
  std::optional<ui::Bitmap> Decode(std::string_view bytes) override;
  // GDI+ decodes whole: it sees a JPEG that needs reducing only within kWholeDecodeBudget, its
  // size read from the file's header first.
  std::optional<ui::Bitmap> DecodeForDisplay(std::string_view bytes, ui::Size shownAt) override;
  std::optional<std::string> EncodePng(const ui::Bitmap& picture) override;
  // Quality 0 to 100; the picture's alpha is dropped (JPEG has none), its colour kept.
  std::optional<std::string> EncodeJpeg(const ui::Bitmap& picture, int quality) override;

 private:
  std::optional<ui::Bitmap> DecodeWithGdiPlus(std::string_view bytes);
  // Starts GDI+ on first use (from any thread); false when it cannot be started.
  bool GdiPlusReady();

  std::once_flag sessionStarted_;
  std::optional<GdiPlusSession> session_;
};

}  // namespace platform::win32
