#pragma once
// Text for the headless host, with a fixed metric that tests can count on:
//   every character (code point) is ceil(height / 2) pixels wide, plus 1 in bold;
//   a line is height + height / 4 pixels high (16 → 20).
// Drawing fills each visible character's cell, inset by one pixel, in the font's colour, so a
// test can see where text landed.
#include "ui/TextEngine.h"

namespace ui::headless {

class FixedMetricText final : public TextEngine {
 public:
  static int CharWidth(const Font& font) { return (font.height + 1) / 2 + (font.bold ? 1 : 0); }
  static int LineHeight(const Font& font) { return font.height + font.height / 4; }

  Size Measure(const Font& font, std::string_view text) override;
  void Draw(Bitmap& target, const Rect& clip, Point origin, const Font& font,
            std::string_view text) override;
};

}  // namespace ui::headless
