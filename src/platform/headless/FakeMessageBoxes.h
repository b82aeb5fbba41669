#pragma once
// Message boxes that record what they said. A test may act while a box is "open" (as the
// system's modal loop would let timers run), and sees how many boxes are open at once.
#include <functional>
#include <string>
#include <vector>

#include "platform/MessageBoxes.h"

namespace platform::headless {

class FakeMessageBoxes final : public MessageBoxes {
 public:
  struct Box {
    WindowHandle owner;
    std::string text;
    std::string caption;
    bool operator==(const Box&) const = default;
  };

  void Show(WindowHandle owner, const std::string& text, const std::string& caption) override {
    shown.push_back({owner, text, caption});
    ++open;
    if (open > mostOpen) mostOpen = open;
    // Closed again however the test's action ends.
    struct Closing {
      int& open;
      ~Closing() { --open; }
    } closing{open};
    if (auto action = whileOpen) action(text);
  }

  std::vector<Box> shown;
  // Runs while a box is open, with its text; the box closes when it returns.
  std::function<void(const std::string& text)> whileOpen;
  int open = 0;
  int mostOpen = 0;
};

}  // namespace platform::headless
