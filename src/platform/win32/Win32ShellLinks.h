#pragma once
// Shortcut (.lnk) files, read through the shell's link object.
#include "platform/ShellLinks.h"

namespace platform::win32 {

class Win32ShellLinks final : public ShellLinks {
 public:
  // The link's target path (at most 260 characters, UNC form preferred); empty when the
  // file does not exist, is no link, or points at no file-system path.
  std::string Target(const std::string& linkPath) override;
};

}  // namespace platform::win32
