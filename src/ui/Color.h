#pragma once
// Colours as the form library stores them: 0x00BBGGRR, red in the lowest byte. Values with the
// top byte 0xFF name a system colour (resolved through the host).
#include <cstdint>

namespace ui {

using Color = std::uint32_t;

constexpr Color Rgb(int r, int g, int b) {
  return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int RedOf(Color c) { return c & 0xFF; }
constexpr int GreenOf(Color c) { return (c >> 8) & 0xFF; }
constexpr int BlueOf(Color c) { return (c >> 16) & 0xFF; }

namespace colors {
constexpr Color Black = Rgb(0, 0, 0);
constexpr Color White = Rgb(255, 255, 255);
constexpr Color Red = Rgb(255, 0, 0);
constexpr Color Fuchsia = Rgb(255, 0, 255);
}  // namespace colors

}  // namespace ui
