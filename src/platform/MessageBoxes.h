#pragma once
// Plain message boxes: a text and an OK button.
#include <string>

#include "platform/TopLevelWindows.h"

namespace platform {

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // Shows `text` under `caption` above `owner` (None: no owner) and returns when the user has
  // closed the box. Window messages go on being handled while it is open, so timers keep firing.
  virtual void Show(WindowHandle owner, const std::string& text, const std::string& caption) = 0;
};

}  // namespace platform
