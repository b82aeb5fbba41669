#pragma once
#include <string>

namespace platform {

// This process: where it runs from and how much memory it holds.
class Process {
 public:
  virtual ~Process() = default;
  // Full path of the program file.
  virtual std::string ExecutablePath() = 0;
  // Asks the system to trim this process's working set; false when it could not.
  virtual bool TrimWorkingSet() = 0;
};

}  // namespace platform
