#pragma once
// The system's ANSI code page, for INI files without a byte-order mark and the older layout.
// Windows uses the real one (CP_ACP); the headless host uses Windows-1251.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class AnsiCodePage {
 public:
  virtual ~AnsiCodePage() = default;
  virtual std::string ToUtf8(std::string_view ansi) = 0;
  // Nothing when some character has no form in the code page (the caller then keeps Unicode).
  virtual std::optional<std::string> FromUtf8(std::string_view utf8) = 0;
};

}  // namespace platform
