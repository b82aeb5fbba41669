#pragma once
// Windows-1251, the ANSI code page of the headless host (a Russian Windows). Byte 0x98, which
// the code page leaves unassigned, maps to U+0098 both ways, as Windows itself does, so every
// byte string survives a trip to UTF-8 and back.
#include "platform/AnsiCodePage.h"

namespace platform::headless {

class Cp1251CodePage final : public AnsiCodePage {
 public:
  std::string ToUtf8(std::string_view ansi) override;
  std::optional<std::string> FromUtf8(std::string_view utf8) override;
};

}  // namespace platform::headless
