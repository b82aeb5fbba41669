#pragma once
// Opening documents and starting programs.
#include <string>

namespace platform {

enum class ShowCommand { Hide = 0, Normal = 1, Minimized = 2, Maximized = 3, Show = 5, Restore = 9 };

class Shell {
 public:
  virtual ~Shell() = default;
  // The shell's "open" verb; returns its result code, where a value of 32 or less is a refusal.
  // An empty `directory` means none.
  virtual int Open(const std::string& file, const std::string& parameters,
                   const std::string& directory, ShowCommand show) = 0;
  // Runs `commandLine` as a new process; true when it started.
  virtual bool RunCommandLine(const std::string& commandLine, const std::string& directory,
                              ShowCommand show) = 0;
};

}  // namespace platform
