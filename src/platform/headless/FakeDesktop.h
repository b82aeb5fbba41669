#pragma once
// A screen of a set size whose pixels show what the test put there (black elsewhere).
#include <map>
#include <utility>

#include "platform/Desktop.h"

namespace platform::headless {

class FakeDesktop final : public Desktop {
 public:
  ScreenSize Size() override { return size; }
  std::uint32_t PixelAt(int x, int y) override {
    const auto it = pixels.find({x, y});
    return it != pixels.end() ? it->second : background;
  }
  void SetPixel(int x, int y, std::uint32_t bgr) { pixels[{x, y}] = bgr; }

  ScreenSize size{1024, 600};
  std::uint32_t background = 0;
  std::map<std::pair<int, int>, std::uint32_t> pixels;
};

}  // namespace platform::headless
