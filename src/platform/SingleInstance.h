#pragma once
// One running copy of the program per session.
#include <functional>
#include <string>

namespace platform {

class SingleInstance {
 public:
  virtual ~SingleInstance() = default;
  // True when this process is the first copy. Otherwise the running copy has been handed
  // `commandLine` and asked to come to the front, and this process should end.
  virtual bool Claim(const std::string& commandLine) = 0;
  // Called in the first copy when a later start hands over its command line. The first copy
  // takes hand-overs from the moment it has both claimed and been given this handler; a later
  // copy started before then waits for that moment.
  virtual void OnHandOver(std::function<void(const std::string& commandLine)> handler) = 0;
};

}  // namespace platform
