#pragma once
// This process: its program file and its working set.
#include "platform/Process.h"

namespace platform::win32 {

class Win32Process final : public Process {
 public:
  std::string ExecutablePath() override;
  // SetProcessWorkingSetSize(-1, -1) on our own process: the system pages out what it can.
  bool TrimWorkingSet() override;
};

}  // namespace platform::win32
