#pragma once
// One small line of text for the user at the foot of the screen, on a dark band: what went
// wrong at start-up (details are in the developer's log). It goes away by itself after a while
// or at a click on it, and is never shown again in that run.
#include <string>

#include "ui/Label.h"

namespace screen {

class NoticeLine final : public ui::Label {
 public:
  // How many heartbeats it stays: about twenty seconds.
  static constexpr int kHeartbeats = 22;

  NoticeLine();

  // Shows `text` above the bottom edge of a `width` × `height` window, from `left`.
  void ShowNotice(const std::string& text, int left, int width, int height);
  // One heartbeat: the notice goes when its time is up.
  void Heartbeat();

  void Paint(ui::Canvas& canvas) override;

 private:
  int heartbeatsLeft_ = 0;
};

}  // namespace screen
