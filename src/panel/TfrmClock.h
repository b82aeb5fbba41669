#pragma once
// The floating clock: a small always-on-top strip with the time, the keyboard layout and the
// battery, which never takes the focus, can be dragged anywhere and remembers its place for a
// landscape and a portrait screen apart. It is made hidden at start-up and lives to the end;
// only its visibility changes.
#include <functional>

#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace panel {

class TfrmClock final : public ui::Form {
 public:
  static constexpr int kWidth = 273;
  static constexpr int kHeight = 83;
  // Overall opacity; black is see-through.
  static constexpr int kBlend = 200;
  // Tahoma 12 pixels, red 230, green 238, blue 241.
  static constexpr ui::Color kTextColor = ui::Rgb(230, 238, 241);

  TfrmClock();

  // Drag areas: the strip, the grip, the time and the battery.
  ui::Image* imgTransparent = nullptr;
  ui::Image* Image3 = nullptr;
  ui::Image* Image1 = nullptr;  // clock picture
  ui::Label* lblTime = nullptr;
  // The keyboard picture and the layout open the on-screen keyboard.
  ui::Image* Image2 = nullptr;
  ui::Label* lblKeyboardLayout = nullptr;
  // Filled by the battery indicator.
  ui::Image* imgBatteryStatus = nullptr;
  ui::Label* lblBateryStatus = nullptr;
  // The close picture and the click area over it hide the window.
  ui::Image* imgClose = nullptr;
  ui::Label* Label1 = nullptr;

  // Shows the built-in on-screen keyboard window; until there is one, nothing opens.
  std::function<void()> ShowKeyboard;

  // Places the window at the remembered place for the screen's orientation: landscape from
  // `Album View`, portrait and square from `Portrait View`.
  void SetClockApplet();
  // Shown when hidden, hidden when shown.
  void Toggle() { SetVisible(!Visible()); }
  // Each showing first takes the remembered place, so the window never appears elsewhere.
  void SetVisible(bool visible) override;

  bool Dragging() const { return dragging_; }

 private:
  void BuildControls();
  void FormShow();
  void imgTransparentMouseDown(ui::MouseButton button, int x, int y);
  void lblTimeMouseMove(ui::ShiftState shift, int x, int y);
  void lblTimeMouseUp(ui::MouseButton button);
  void EndDrag();
  void imgCloseClick();
  void lblKeyboardLayoutMouseDown();

  bool dragging_ = false;
  ui::Point dragFrom_;
};

}  // namespace panel
