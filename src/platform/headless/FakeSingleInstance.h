#pragma once
// Single instance as a test drives it: whether this copy is the first, and later starts
// handing over their command lines.
#include <string>
#include <vector>

#include "platform/SingleInstance.h"

namespace platform::headless {

class FakeSingleInstance final : public SingleInstance {
 public:
  bool Claim(const std::string& commandLine) override {
    claims.push_back(commandLine);
    return first;
  }
  void OnHandOver(std::function<void(const std::string&)> handler) override {
    handler_ = std::move(handler);
  }

  // Acts as a second start handing over `commandLine`; false when nobody listens.
  bool HandOver(const std::string& commandLine) {
    if (!handler_) return false;
    handler_(commandLine);
    return true;
  }

  bool first = true;
  std::vector<std::string> claims;

 private:
  std::function<void(const std::string&)> handler_;
};

}  // namespace platform::headless
