#pragma once
// A 32-bit picture with straight (not premultiplied) alpha. Each pixel is 0xAARRGGBB, which is
// also the byte order of a Windows 32-bit device-independent bitmap (blue first in memory).
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/Color.h"

namespace ui {

using Argb = std::uint32_t;

constexpr Argb MakeArgb(int a, int r, int g, int b) {
  return (static_cast<Argb>(a & 0xFF) << 24) | ((r & 0xFF) << 16) | ((g & 0xFF) << 8) | (b & 0xFF);
}
constexpr int AlphaOf(Argb p) { return p >> 24; }
constexpr Argb OpaqueArgb(Color c) { return MakeArgb(255, RedOf(c), GreenOf(c), BlueOf(c)); }
constexpr Color ColorOf(Argb p) { return Rgb((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF); }

class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Argb fill = 0);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ <= 0 || height_ <= 0; }

  Argb At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  Argb& At(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  const Argb* Row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  Argb* Row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  const std::vector<Argb>& Pixels() const { return pixels_; }
  std::vector<Argb>& Pixels() { return pixels_; }

  // True when some pixel is not fully opaque.
  bool HasAlpha() const;

  bool operator==(const Bitmap&) const = default;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Argb> pixels_;
};

// Pictures are shared between the hidden source controls and the controls that show them.
using PictureRef = std::shared_ptr<const Bitmap>;

// A copy scaled to width × height: area averaging when shrinking, bilinear when growing,
// both weighting colour by alpha so that transparent edges do not darken.
Bitmap Resample(const Bitmap& source, int width, int height);

}  // namespace ui
