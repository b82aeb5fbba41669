#pragma once
#include <string>

#include "ui/Color.h"

namespace ui {

// A font as the form library describes it. `height` is the character height in pixels; sizes
// in points convert at 96 dots per inch (12 pt = 16 px).
struct Font {
  std::string name = "Calibri";
  int height = 15;
  Color color = colors::White;
  bool bold = false;
  bool italic = false;
  bool underline = false;

  int Size() const { return (height * 72 + 48) / 96; }
  void SetSize(int points) { height = (points * 96 + 36) / 72; }
  bool operator==(const Font&) const = default;
};

}  // namespace ui
