#pragma once
// A top-level window. It owns its controls, hit-tests the pointer, captures the mouse during a
// press, turns presses and releases into clicks and double clicks, and paints its controls back
// to front onto a 32-bit buffer. Its native side is a WindowPeer made by the host.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ui/Color.h"
#include "ui/Control.h"
#include "ui/Font.h"
#include "ui/Host.h"

namespace ui {

enum class BorderStyle { None, Single, Dialog };
enum class CloseAction { None, Hide, Free, Minimize };

// Modal results as the form library numbers them.
inline constexpr int mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7;

class Form : public Container {
 public:
  explicit Form(std::string name);
  ~Form() override;

  Form* OwnerForm() override { return this; }
  bool IsWindowed() const override { return true; }

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  Color BackgroundColor() const { return color_; }
  void SetColor(Color color);
  Font& GetFont() { return font_; }

  BorderStyle GetBorderStyle() const { return borderStyle_; }
  void SetBorderStyle(BorderStyle style);
  bool Topmost() const { return topmost_; }
  void SetTopmost(bool topmost);
  // A window that never takes the focus when shown or clicked (floating clock, keyboard).
  bool NoActivate() const { return noActivate_; }
  void SetNoActivate(bool noActivate);
  // Pixels of this colour are see-through (a layered window's colour key).
  std::optional<Color> TransparentColor() const { return transparentColor_; }
  void SetTransparentColor(std::optional<Color> key);
  // Overall opacity 0–255 of a layered window; nothing means opaque.
  std::optional<int> AlphaBlend() const { return alphaBlend_; }
  void SetAlphaBlend(std::optional<int> value);
  // Window region with corners rounded by ellipses of this size; nothing means rectangular.
  std::optional<Size> RoundedCorners() const { return roundedCorners_; }
  void SetRoundedCorners(std::optional<Size> ellipse);
  // The form whose window owns this one (stays above it, hides with it).
  Form* WindowOwner() const { return windowOwner_; }
  void SetWindowOwner(Form* owner) { windowOwner_ = owner; }
  // A window that belongs to the desktop rather than to the main window: it stays on screen
  // while the main window is minimised. Otherwise a window without an owner of its own is
  // owned by the main window.
  bool DesktopOwned() const { return desktopOwned_; }
  void SetDesktopOwned(bool desktopOwned) { desktopOwned_ = desktopOwned; }

  void SetVisible(bool visible) override;
  void Close();
  // Shows the form and runs a modal loop until ModalResult is set; returns it.
  int ShowModal();
  int ModalResult() const { return modalResult_; }
  void SetModalResult(int result);
  bool InModalLoop() const { return inModalLoop_; }
  // Raises the window to the front and activates it.
  void BringWindowToFront();

  // Events of the form itself.
  std::function<void(Form&)> OnShow;
  std::function<void(Form&, CloseAction&)> OnClose;
  std::function<void(Form&)> OnResize;
  // Paints onto the form's background before its controls.
  std::function<void(Form&, Canvas&)> OnPaint;
  std::function<void(Form&, ShiftState, int delta, Point screen, bool& handled)> OnMouseWheel;
  std::function<void(Form&, int& key, ShiftState)> OnKeyDown;
  std::function<void(Form&, int& key, ShiftState)> OnKeyUp;

  // --- Host side ---
  WindowPeer& Peer() { return *peer_; }
  // Makes the native window now rather than when it is first shown, while the program would
  // otherwise wait for something else.
  void HandleNeeded() { peer_->NativeHandle(); }
  void InvalidateRect(const Rect& area);
  // Paints the area into `buffer` (form-sized, form coordinates).
  void Render(Bitmap& buffer, const Rect& area);
  // Input in client coordinates, as it arrives from the native window.
  void DispatchMouseDown(MouseButton button, ShiftState shift, Point at);
  void DispatchMouseMove(ShiftState shift, Point at);
  void DispatchMouseUp(MouseButton button, ShiftState shift, Point at);
  void DispatchMouseWheel(ShiftState shift, int delta, Point screen);
  // The pointer left the native window.
  void DispatchMouseLeave();
  void DispatchKeyDown(int key, ShiftState shift);
  void DispatchKeyUp(int key, ShiftState shift);
  // The native window lost the capture (another window took it).
  void CaptureLost();
  // A control of this form is being removed: forget any press or capture that points at it.
  void ControlDetaching(Control& control);
  // A control of this form was hidden or disabled: if the pointer was over it (or over a control
  // inside it), that control is left.
  void HoverLost(Control& control);
  // The control under the pointer, as last told by enter and leave; null when none.
  Control* Hovered() const { return hovered_; }
  // The native window was moved or sized by the system.
  void NativeBoundsChanged(const Rect& screenBounds);

 protected:
  void BoundsChanged(bool resized) override;

 private:
  Point ToLocal(Control& control, Point formPoint) const;
  bool IsDoubleClick(MouseButton button, Point at);
  // Finds the control under the pointer and sends leave and enter when it changed. While a
  // press holds the capture, only the pressed control can be under the pointer.
  void UpdateHover(Point at);
  void SetHovered(Control* control);
  static bool IsWithin(const Control* control, const Control& ancestor);

  std::string caption_;
  Color color_ = Rgb(240, 240, 240);
  Font font_;
  BorderStyle borderStyle_ = BorderStyle::Single;
  bool topmost_ = false;
  bool noActivate_ = false;
  std::optional<Color> transparentColor_;
  std::optional<int> alphaBlend_;
  std::optional<Size> roundedCorners_;
  Form* windowOwner_ = nullptr;
  bool desktopOwned_ = false;
  int modalResult_ = mrNone;
  bool inModalLoop_ = false;
  bool applyingNativeBounds_ = false;

  // Mouse state: the control that received the press (and the capture) and whether a click is
  // still due on release; the last press, for double-click detection.
  Control* captured_ = nullptr;
  bool clickPending_ = false;
  std::optional<MouseButton> lastPressButton_;
  Point lastPressAt_;
  std::uint64_t lastPressTime_ = 0;
  Control* hovered_ = nullptr;

  std::unique_ptr<WindowPeer> peer_;
};

}  // namespace ui
