#pragma once
// Shortcut targets from a table: link path → target; any other path has none.
#include <map>
#include <string>

#include "platform/ShellLinks.h"

namespace platform::headless {

class FakeShellLinks final : public ShellLinks {
 public:
  std::string Target(const std::string& linkPath) override {
    const auto it = targets.find(linkPath);
    return it != targets.end() ? it->second : std::string();
  }

  std::map<std::string, std::string> targets;
};

}  // namespace platform::headless
