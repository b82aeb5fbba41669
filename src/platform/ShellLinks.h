#pragma once
#include <string>

namespace platform {

class ShellLinks {
 public:
  virtual ~ShellLinks() = default;
  // Target path of a shortcut file; empty when it has none or cannot be read.
  virtual std::string Target(const std::string& linkPath) = 0;
};

}  // namespace platform
