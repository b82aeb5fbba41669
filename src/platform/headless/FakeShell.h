#pragma once
// A shell that starts nothing: it records every request and answers what the test set.
#include <map>
#include <string>
#include <vector>

#include "platform/Shell.h"

namespace platform::headless {

class FakeShell final : public Shell {
 public:
  struct OpenRequest {
    std::string file;
    std::string parameters;
    std::string directory;
    ShowCommand show;
    bool operator==(const OpenRequest&) const = default;
  };
  struct RunRequest {
    std::string commandLine;
    std::string directory;
    ShowCommand show;
    bool operator==(const RunRequest&) const = default;
  };

  int Open(const std::string& file, const std::string& parameters, const std::string& directory,
           ShowCommand show) override {
    opened.push_back({file, parameters, directory, show});
    const auto it = openResultFor.find(file);
    return it != openResultFor.end() ? it->second : openResult;
  }

  bool RunCommandLine(const std::string& commandLine, const std::string& directory,
                      ShowCommand show) override {
    ran.push_back({commandLine, directory, show});
    const auto it = runResultFor.find(commandLine);
    return it != runResultFor.end() ? it->second : runResult;
  }

  std::vector<OpenRequest> opened;
  std::vector<RunRequest> ran;
  // What Open answers: above 32 is success, as the real shell counts it.
  int openResult = 42;
  std::map<std::string, int> openResultFor;
  bool runResult = true;
  std::map<std::string, bool> runResultFor;
};

}  // namespace platform::headless
