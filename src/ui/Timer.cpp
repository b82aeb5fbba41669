#include "ui/Timer.h"

#include "ui/Application.h"

namespace ui {

Timer::Timer(std::string name, int interval) : name_(std::move(name)), interval_(interval) {}

Timer::~Timer() { SetEnabled(false); }

void Timer::SetInterval(int milliseconds) {
  if (milliseconds == interval_) return;
  interval_ = milliseconds;
  if (enabled_) App().GetHost().StartTimer(*this);
}

void Timer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  // A zero interval never fires, as with window timers of the form library.
  if (enabled_ && interval_ > 0) {
    App().GetHost().StartTimer(*this);
  } else if (App().HasHost()) {
    App().GetHost().StopTimer(*this);
  }
}

void Timer::Fire() {
  if (!enabled_) return;
  if (auto handler = OnTimer) handler(*this);
}

}  // namespace ui
