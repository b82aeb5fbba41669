#pragma once
// The system's ANSI code page (CP_ACP), whatever it is on this machine.
#include "platform/AnsiCodePage.h"

namespace platform::win32 {

class Win32AnsiCodePage final : public AnsiCodePage {
 public:
  std::string ToUtf8(std::string_view ansi) override;
  // Nothing when a character has no exact form: no best-fit look-alikes, no "?".
  std::optional<std::string> FromUtf8(std::string_view utf8) override;
};

}  // namespace platform::win32
