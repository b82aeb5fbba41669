#pragma once
// Measuring and drawing text, supplied by the host: GDI in the Windows program, a fixed metric
// in the headless host.
#include <string_view>

#include "ui/Bitmap.h"
#include "ui/Font.h"
#include "ui/Geometry.h"

namespace ui {

class TextEngine {
 public:
  virtual ~TextEngine() = default;
  // Size of one line of text (no line breaks are interpreted).
  virtual Size Measure(const Font& font, std::string_view text) = 0;
  // Draws one line with its top-left corner at `origin`, blended onto `target` within `clip`
  // (both in target coordinates), in the font's colour.
  virtual void Draw(Bitmap& target, const Rect& clip, Point origin, const Font& font,
                    std::string_view text) = 0;
};

}  // namespace ui
