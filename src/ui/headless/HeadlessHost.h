#pragma once
// The host for tests: forms live in memory, time is a scripted clock that fires timers as a test
// advances it, modal dialogs are answered by a test callback, and input is injected at screen
// coordinates and delivered to the topmost visible form there.
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ui/Form.h"
#include "ui/Host.h"
#include "ui/headless/FixedMetricText.h"

namespace ui::headless {

class HeadlessHost;

// A form's native side in memory: it remembers what the form asked of a window.
class HeadlessPeer final : public WindowPeer {
 public:
  HeadlessPeer(HeadlessHost& host, Form& form) : host_(host), form_(form) {}
  ~HeadlessPeer() override;

  void BoundsChanged() override {}
  void VisibilityChanged() override;
  void StyleChanged() override {}
  void Invalidate(const Rect& area) override { invalid_ = invalid_.Union(area); }
  void Update() override { invalid_ = {}; }
  void SetMouseCapture(bool captured) override;
  void BringToFront() override;
  void* NativeHandle() override { return this; }

  Form& GetForm() { return form_; }
  // What has been invalidated since the last Update or TakeInvalid.
  Rect TakeInvalid() { return std::exchange(invalid_, Rect{}); }

 private:
  HeadlessHost& host_;
  Form& form_;
  Rect invalid_;
};

class HeadlessHost final : public Host {
 public:
  HeadlessHost();
  ~HeadlessHost() override;

  // --- Host ---
  std::unique_ptr<WindowPeer> CreatePeer(Form& form) override;
  TextEngine& Text() override { return text_; }
  std::uint64_t Now() override { return now_; }
  int DoubleClickTime() override { return 500; }
  Color ResolveColor(Color color) override;
  ShiftState KeyboardShiftState() override { return keyboardShift_; }
  void StartTimer(Timer& timer) override;
  void StopTimer(Timer& timer) override;
  void ProcessMessages() override;
  void RunMessageLoop() override;
  void RunModalLoop(Form& form) override;
  void Terminate() override { terminated_ = true; }

  // --- Test side ---
  bool Terminated() const { return terminated_; }
  // Moves the clock on, firing every timer that falls due, in time order.
  void Advance(std::uint64_t milliseconds);
  // Answers modal dialogs: called with the form once it is shown modally; it should act on the
  // form (click its buttons) or set a modal result. Without one, dialogs are cancelled.
  void SetModalHandler(std::function<void(Form&)> handler) { modalHandler_ = std::move(handler); }
  void SetKeyboardShift(ShiftState shift) { keyboardShift_ = shift; }

  // Visible forms, bottom first (topmost forms above the rest).
  std::vector<Form*> VisibleForms() const;
  Form* FormAt(Point screen) const;
  Form* FindForm(const std::string& name) const;
  Form* ActiveForm() const { return active_; }
  // Paints a form completely and returns its picture.
  Bitmap Capture(Form& form);
  // The screen as the forms paint it (colour keys and blend values applied), over `desktop`.
  Bitmap CaptureScreen(int width, int height, Color desktop = colors::Black);

  // Input at screen coordinates. Presses move the pointer first; the pointer's buttons are in
  // the shift state of moves and releases as on Windows. A move off a window tells it that the
  // pointer left, before the move reaches whatever lies under the pointer now.
  void MoveTo(Point screen);
  void Press(Point screen, MouseButton button = MouseButton::Left, ShiftState shift = 0);
  void Release(Point screen, MouseButton button = MouseButton::Left, ShiftState shift = 0);
  void Click(Point screen, MouseButton button = MouseButton::Left, ShiftState shift = 0);
  void DoubleClick(Point screen);
  void Wheel(Point screen, int delta, ShiftState shift = 0);
  void KeyDown(int key, ShiftState shift = 0);
  void KeyUp(int key, ShiftState shift = 0);

  // Called by peers.
  void Raise(HeadlessPeer& peer);
  void Forget(HeadlessPeer& peer);
  void SetCapture(HeadlessPeer* peer) { capture_ = peer; }
  HeadlessPeer* Capture() const { return capture_; }

 private:
  Form* InputTarget(Point screen) const;
  ShiftState ButtonState() const;
  template <class Action>
  void Deliver(Action action);

  FixedMetricText text_;
  std::uint64_t now_ = 1000;
  bool terminated_ = false;
  ShiftState keyboardShift_ = 0;
  ShiftState buttons_ = 0;
  Point pointer_;
  std::function<void(Form&)> modalHandler_;
  // Stacking order, bottom first.
  std::vector<HeadlessPeer*> stack_;
  HeadlessPeer* capture_ = nullptr;
  // The window the pointer is over, told when the pointer leaves it.
  HeadlessPeer* pointed_ = nullptr;
  Form* active_ = nullptr;
  struct Schedule {
    std::uint64_t due;
    std::uint64_t order;  // start order, so timers due together fire in a fixed order
  };
  std::map<Timer*, Schedule> timers_;
  std::uint64_t timerStarts_ = 0;
};

}  // namespace ui::headless
