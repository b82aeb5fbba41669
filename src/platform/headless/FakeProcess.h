#pragma once
// This process as a test describes it: a program path of its choosing, and a count of trims.
#include <string>

#include "platform/Process.h"

namespace platform::headless {

class FakeProcess final : public Process {
 public:
  std::string ExecutablePath() override { return executablePath; }
  bool TrimWorkingSet() override {
    ++trimCount;
    return trimResult;
  }

  std::string executablePath = "C:\\Tessaro\\Tessaro.exe";
  int trimCount = 0;
  bool trimResult = true;
};

}  // namespace platform::headless
