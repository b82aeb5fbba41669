#pragma once
// Text through GDI: fonts are made once per description and kept; text is rendered as an
// anti-aliased coverage mask and blended onto any 32-bit picture in the font's colour.
#include <windows.h>

#include <map>
#include <tuple>

#include "ui/TextEngine.h"

namespace ui::win32 {

class GdiText final : public TextEngine {
 public:
  GdiText();
  ~GdiText() override;
  GdiText(const GdiText&) = delete;
  GdiText& operator=(const GdiText&) = delete;

  Size Measure(const Font& font, std::string_view text) override;
  void Draw(Bitmap& target, const Rect& clip, Point origin, const Font& font,
            std::string_view text) override;

 private:
  HFONT FontFor(const Font& font);
  // Selects the font into the device context unless it is there already.
  void Select(const Font& font);
  // Makes the mask bitmap at least width × height.
  void EnsureMask(int width, int height);

  HDC dc_;
  std::map<std::tuple<std::string, int, bool, bool, bool>, HFONT> fonts_;
  // The font selected into the device context now, and its description, so that measuring
  // many texts in one font neither looks it up nor selects it again each time.
  HFONT selected_ = nullptr;
  Font selectedFont_;
  HBITMAP mask_ = nullptr;
  HGDIOBJ previousBitmap_ = nullptr;
  std::uint32_t* maskBits_ = nullptr;
  int maskWidth_ = 0;
  int maskHeight_ = 0;
};

}  // namespace ui::win32
