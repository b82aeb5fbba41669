#pragma once
// What a host gives the toolkit: a native side for each form, timers, time, text and the
// message loop. The Win32 host is the product; the headless host runs the same code in tests.
#include <cstdint>
#include <memory>

#include "ui/Color.h"
#include "ui/Control.h"
#include "ui/Geometry.h"

namespace ui {

class Form;
class Timer;
class TextEngine;

// The native side of one form. The form tells it what changed; it calls back into the form
// for painting and input.
class WindowPeer {
 public:
  virtual ~WindowPeer() = default;
  virtual void BoundsChanged() = 0;
  virtual void VisibilityChanged() = 0;
  // Border, caption, topmost, activation, colour key, blend value or region changed.
  virtual void StyleChanged() = 0;
  virtual void Invalidate(const Rect& formArea) = 0;
  // Paints what is invalid now instead of at the next quiet moment.
  virtual void Update() = 0;
  virtual void SetMouseCapture(bool captured) = 0;
  // Raises the window above its peers and makes it the active one where that is allowed.
  virtual void BringToFront() = 0;
  virtual void* NativeHandle() = 0;
};

class Host {
 public:
  virtual ~Host() = default;
  virtual std::unique_ptr<WindowPeer> CreatePeer(Form& form) = 0;
  virtual TextEngine& Text() = 0;
  // Milliseconds on a monotonic clock.
  virtual std::uint64_t Now() = 0;
  virtual int DoubleClickTime() = 0;
  // Resolves system colour constants (top byte 0xFF) to their current RGB value.
  virtual Color ResolveColor(Color color) = 0;
  virtual ShiftState KeyboardShiftState() = 0;
  virtual void StartTimer(Timer& timer) = 0;
  virtual void StopTimer(Timer& timer) = 0;
  // Handles the messages waiting now, then returns.
  virtual void ProcessMessages() = 0;
  // Runs until Terminate.
  virtual void RunMessageLoop() = 0;
  // Runs until the form has a modal result or is hidden.
  virtual void RunModalLoop(Form& form) = 0;
  virtual void Terminate() = 0;
};

}  // namespace ui
