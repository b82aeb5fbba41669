#pragma once
// Message boxes of the system.
#include "platform/MessageBoxes.h"

namespace platform::win32 {

class Win32MessageBoxes final : public MessageBoxes {
 public:
  // MessageBoxW with an OK button; its modal loop goes on dispatching the thread's messages.
  void Show(WindowHandle owner, const std::string& text, const std::string& caption) override;
};

}  // namespace platform::win32
