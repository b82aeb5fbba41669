#pragma once
// The primary screen: its size and the colour it shows at a point.
#include "platform/Desktop.h"

namespace platform::win32 {

class Win32Desktop final : public Desktop {
 public:
  ScreenSize Size() override;
  // GetPixel on the desktop's device context; a point off the screen reads as black (the
  // system's "invalid colour" would look like a system-colour reference to the program).
  std::uint32_t PixelAt(int x, int y) override;
};

}  // namespace platform::win32
