#pragma once
// A window timer: fires OnTimer every Interval milliseconds while enabled.
#include <functional>
#include <string>

namespace ui {

class Timer {
 public:
  explicit Timer(std::string name, int interval = 1000);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  const std::string& Name() const { return name_; }
  int Interval() const { return interval_; }
  // A new interval restarts a running timer.
  void SetInterval(int milliseconds);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  std::function<void(Timer&)> OnTimer;
  // Called by the host when the interval has passed.
  void Fire();

 private:
  std::string name_;
  int interval_;
  bool enabled_ = false;
};

}  // namespace ui
