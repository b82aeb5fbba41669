/*
 * Measures text as code points times a fixed width by one line height, and draws each non-blank
 * code point as a filled cell.
 */
#include "ui/headless/FixedMetricText.h"

#include "platform/Unicode.h"
#include "ui/Canvas.h"

namespace ui::headless {

Size FixedMetricText::Measure(const Font& font, std::string_view text) {
  return {static_cast<int>(platform::CharCount(text)) * CharWidth(font), LineHeight(font)};
}

void FixedMetricText::Draw(Bitmap& target, const Rect& clip, Point origin, const Font& font,
                           std::string_view text) {
  Canvas canvas(target, nullptr);
  canvas.IntersectClip(clip);
  const int width = CharWidth(font), height = LineHeight(font);
  int x = origin.x;
  for (std::size_t pos = 0; pos < text.size();) {
    // Blanks still move x on by a cell. Example: height 16 gives 8-wide cells filled from x+1 to
    // x+7, leaving a one-pixel gap on each side.
    if (platform::NextCodePoint(text, pos) != U' ') {
      canvas.FillRect({x + 1, origin.y + 1, x + width - 1, origin.y + height - 1}, font.color);
    }
    x += width;
  }
}

}  // namespace ui::headless
