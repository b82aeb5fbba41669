#include "panel/TfrmClock.h"

#include <initializer_list>
#include <string>

#include "EmbeddedPictures.h"
#include "app/Globals.h"

namespace panel {

namespace {

// A picture control at a fixed place showing one of our built-in pictures.
ui::Image* AddPicture(ui::Form& form, const char* name, const char* picture, int left, int top, int width,
                      int height) {
  auto* image = form.Add<ui::Image>(name);
  image->SetBounds(left, top, width, height);
  if (const auto bytes = EmbeddedPicture(picture)) {
    if (auto decoded = app::Sys().codecs->Decode(*bytes)) image->SetPicture(std::move(*decoded));
  }
  return image;
}

ui::Label* AddLabel(ui::Form& form, const char* name, int left, int top) {
  auto* label = form.Add<ui::Label>(name);
  ui::Font font;
  font.name = "Tahoma";
  font.height = 12;
  font.color = TfrmClock::kTextColor;
  label->SetFont(font);
  label->SetTransparent(true);
  label->SetBounds(left, top, label->Width(), label->Height());
  return label;
}

}  // namespace

TfrmClock::TfrmClock() : ui::Form("TfrmClock") {
  SetCaption("VivAviv Applet");
  SetBorderStyle(ui::BorderStyle::None);
  SetColor(ui::colors::Black);
  // Everything black is see-through, and the rest shows the desktop faintly through it.
  SetTransparentColor(ui::colors::Black);
  SetAlphaBlend(kBlend);
  // Clicking the clock must never take the input from the program the user types into.
  SetNoActivate(true);
  SetTopmost(true);
  // It stays on the desktop while the launcher is minimised.
  SetDesktopOwned(true);
  SetBounds(0, 0, kWidth, kHeight);
  BuildControls();
}

void TfrmClock::BuildControls() {
  imgTransparent = AddPicture(*this, "imgTransparent", "frmClock_imgTransparent", 0, 0, 245, 25);
  imgTransparent->SetStretch(true);
  Image3 = AddPicture(*this, "Image3", "frmClock_Image3", 4, 4, 13, 16);
  Image1 = AddPicture(*this, "Image1", "frmClock_Image1", 23, 3, 20, 20);
  Image2 = AddPicture(*this, "Image2", "frmClock_Image2", 89, 2, 23, 22);
  imgBatteryStatus = Add<ui::Image>("imgBatteryStatus");
  imgBatteryStatus->SetBounds(154, 2, 22, 22);
  imgClose = AddPicture(*this, "imgClose", "frmClock_imgClose", 220, 3, 20, 20);

  lblBateryStatus = AddLabel(*this, "lblBateryStatus", 176, 0);
  // The percentage sits centred on the battery picture; the time and the layout share its line.
  const int textTop = imgBatteryStatus->Top() + (imgBatteryStatus->Height() - lblBateryStatus->Height()) / 2;
  lblBateryStatus->SetTop(textTop);
  lblTime = AddLabel(*this, "lblTime", 45, textTop);
  lblKeyboardLayout = AddLabel(*this, "lblKeyboardLayout", 114, textTop);

  // Above the close picture, so that it takes the clicks meant for it.
  Label1 = Add<ui::Label>("Label1");
  Label1->SetAutoSize(false);
  Label1->SetTransparent(true);
  Label1->SetBounds(216, 0, 30, 25);

  for (ui::Control* drag : std::initializer_list<ui::Control*>{imgTransparent, Image3, lblTime, imgBatteryStatus,
                                                               lblBateryStatus}) {
    drag->OnMouseDown = [this](ui::Control&, ui::MouseButton button, ui::ShiftState, int x, int y) {
      imgTransparentMouseDown(button, x, y);
    };
    drag->OnMouseMove = [this](ui::Control&, ui::ShiftState shift, int x, int y) { lblTimeMouseMove(shift, x, y); };
    drag->OnMouseUp = [this](ui::Control&, ui::MouseButton button, ui::ShiftState, int, int) {
      lblTimeMouseUp(button);
    };
  }
  for (ui::Control* close : std::initializer_list<ui::Control*>{imgClose, Label1}) {
    close->OnClick = [this](ui::Control&) { imgCloseClick(); };
  }
  for (ui::Control* keyboard : std::initializer_list<ui::Control*>{Image2, lblKeyboardLayout}) {
    keyboard->OnMouseDown = [this](ui::Control&, ui::MouseButton, ui::ShiftState, int, int) {
      lblKeyboardLayoutMouseDown();
    };
  }
  OnShow = [this](ui::Form&) { FormShow(); };
}

void TfrmClock::SetClockApplet() {
  const platform::ScreenSize screen = app::Sys().desktop->Size();
  const app::SettingsCache& cache = app::Global().Config->Cache();
  const app::OrientationSettings& view = screen.height < screen.width ? cache.AlbumView : cache.PortraitView;
  SetBounds(view.ClockAppletLeft, view.ClockAppletTop, kWidth, kHeight);
}

void TfrmClock::SetVisible(bool visible) {
  if (visible && !Visible()) SetClockApplet();
  ui::Form::SetVisible(visible);
}

void TfrmClock::FormShow() {
  // Back on the topmost layer, without taking the input, at every showing.
  SetTopmost(true);
}

void TfrmClock::imgTransparentMouseDown(ui::MouseButton button, int x, int y) {
  // Only the left button holds the pointer for the window while it moves; a drag begun with
  // another button could lose its release and then follow the bare pointer.
  if (button != ui::MouseButton::Left) return;
  dragging_ = true;
  dragFrom_ = {x, y};
}

void TfrmClock::lblTimeMouseMove(ui::ShiftState shift, int x, int y) {
  if (!dragging_) return;
  // The release went elsewhere (the capture was taken away): the drag is over.
  if (!(shift & ui::ssLeft)) {
    EndDrag();
    return;
  }
  // The point under the pointer stays the one that was pressed.
  SetBounds(Left() + x - dragFrom_.x, Top() + y - dragFrom_.y, Width(), Height());
}

void TfrmClock::lblTimeMouseUp(ui::MouseButton button) {
  if (button == ui::MouseButton::Left && dragging_) EndDrag();
}

void TfrmClock::EndDrag() {
  dragging_ = false;
  const platform::ScreenSize screen = app::Sys().desktop->Size();
  // A square screen keeps no place at all: neither in memory nor in the file.
  if (screen.width == screen.height) return;
  app::Settings& config = *app::Global().Config;
  const app::OrientationSettings& view =
      screen.height < screen.width ? config.Cache().AlbumView : config.Cache().PortraitView;
  // A press that did not move the window leaves the file alone.
  if (view.ClockAppletLeft == Left() && view.ClockAppletTop == Top()) return;
  config.WriteClockAppletPosition(Left(), Top(), screen.width, screen.height);
}

void TfrmClock::imgCloseClick() { Toggle(); }

void TfrmClock::lblKeyboardLayoutMouseDown() {
  const app::SettingsCache& cache = app::Global().Config->Cache();
  if (cache.BuiltIn == "False") {
    // Whether the keyboard program starts is the shell's business; nothing is reported.
    app::Sys().shell->Open(cache.Program, "", "", platform::ShowCommand::Show);
  } else if (ShowKeyboard) {
    ShowKeyboard();
  }
}

}  // namespace panel
