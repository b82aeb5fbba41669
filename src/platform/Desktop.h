#pragma once
// The screen as a whole: its size and what it shows.
#include <cstdint>

namespace platform {

struct ScreenSize {
  int width = 0;
  int height = 0;
};

class Desktop {
 public:
  virtual ~Desktop() = default;
  virtual ScreenSize Size() = 0;
  // Colour shown at screen pixel (x, y), as 0x00BBGGRR.
  virtual std::uint32_t PixelAt(int x, int y) = 0;
};

}  // namespace platform
