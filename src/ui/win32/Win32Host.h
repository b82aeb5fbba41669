#pragma once
// The product's host: each form is a real window (class named after the form), painted from a
// 32-bit back buffer; timers are window timers; the message loop is the classic one. Every
// callback into the program runs under the application's exception guard.
#include <windows.h>

#include <map>
#include <memory>
#include <vector>

#include "ui/Host.h"
#include "ui/win32/GdiText.h"

namespace ui::win32 {

class Win32Host final : public Host {
 public:
  explicit Win32Host(HINSTANCE instance);
  ~Win32Host() override;

  std::unique_ptr<WindowPeer> CreatePeer(Form& form) override;
  TextEngine& Text() override { return text_; }
  std::uint64_t Now() override { return GetTickCount64(); }
  int DoubleClickTime() override { return static_cast<int>(GetDoubleClickTime()); }
  Color ResolveColor(Color color) override;
  ShiftState KeyboardShiftState() override;
  void StartTimer(Timer& timer) override;
  void StopTimer(Timer& timer) override;
  void ProcessMessages() override;
  void RunMessageLoop() override;
  void RunModalLoop(Form& form) override;
  void Terminate() override;

  // For measuring start-up: ends the process at once when `form` has been painted completely
  // for the first time, so that the time measured ends with that paint and no teardown.
  void ExitAfterFirstPaint(Form& form) { exitAfterPaintOf_ = &form; }
  void FormPainted(Form& form);

  HINSTANCE Instance() const { return instance_; }

  // Invalid areas are collected per window while an event runs and handed to the system once
  // afterwards: one call per window instead of one per control changed.
  void QueueInvalid(WindowPeer& peer);
  void ForgetPeer(WindowPeer& peer);
  void FlushInvalid();

 private:
  static LRESULT CALLBACK TimerWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  bool PumpOne(bool wait);

  HINSTANCE instance_;
  GdiText text_;
  HWND timerWindow_ = nullptr;
  std::map<UINT_PTR, Timer*> timers_;
  std::map<Timer*, UINT_PTR> timerIds_;
  UINT_PTR nextTimerId_ = 1;
  bool terminated_ = false;
  Form* exitAfterPaintOf_ = nullptr;
  std::vector<WindowPeer*> invalidPeers_;
};

}  // namespace ui::win32
