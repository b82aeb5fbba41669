#include "ui/Form.h"

#include <cstdlib>
#include <utility>

#include "ui/Application.h"

namespace ui {

namespace {
// Half the size of the box within which a second press counts as a double click.
constexpr int kDoubleClickSlop = 2;
}  // namespace

Form::Form(std::string name) : Container(std::move(name)) {
  Control::SetVisible(false);
  peer_ = App().GetHost().CreatePeer(*this);
}

Form::~Form() {
  // Controls go before the native window they paint into.
  while (!Children().empty()) Destroy(Children().back().get());
  App().FlushDestroyed();
  peer_.reset();
}

void Form::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  peer_->StyleChanged();
}

void Form::SetColor(Color color) {
  color_ = color;
  Invalidate();
}

void Form::SetBorderStyle(BorderStyle style) {
  borderStyle_ = style;
  peer_->StyleChanged();
}

void Form::SetTopmost(bool topmost) {
  topmost_ = topmost;
  peer_->StyleChanged();
}

void Form::SetNoActivate(bool noActivate) {
  noActivate_ = noActivate;
  peer_->StyleChanged();
}

void Form::SetTransparentColor(std::optional<Color> key) {
  transparentColor_ = key;
  peer_->StyleChanged();
}

void Form::SetAlphaBlend(std::optional<int> value) {
  alphaBlend_ = value;
  peer_->StyleChanged();
}

void Form::SetRoundedCorners(std::optional<Size> ellipse) {
  roundedCorners_ = ellipse;
  peer_->StyleChanged();
}

void Form::SetVisible(bool visible) {
  if (visible == Visible()) return;
  Control::SetVisible(visible);
  if (!visible) {
    captured_ = nullptr;
    clickPending_ = false;
  }
  peer_->VisibilityChanged();
  if (visible && OnShow) {
    auto handler = OnShow;
    handler(*this);
  }
}

void Form::Close() {
  CloseAction action = this == App().MainForm() ? CloseAction::Free : CloseAction::Hide;
  if (OnClose) {
    auto handler = OnClose;
    handler(*this, action);
  }
  if (action == CloseAction::None) return;
  if (inModalLoop_ && modalResult_ == mrNone) modalResult_ = mrCancel;
  Hide();
  if (this == App().MainForm()) App().Terminate();
}

int Form::ShowModal() {
  modalResult_ = mrNone;
  inModalLoop_ = true;
  Show();
  App().GetHost().RunModalLoop(*this);
  inModalLoop_ = false;
  Hide();
  return modalResult_;
}

void Form::SetModalResult(int result) { modalResult_ = result; }

void Form::BringWindowToFront() { peer_->BringToFront(); }

void Form::InvalidateRect(const Rect& area) {
  const Rect clipped = area.Intersect({0, 0, Width(), Height()});
  if (!clipped.Empty() && Visible()) peer_->Invalidate(clipped);
}

void Form::Render(Bitmap& buffer, const Rect& area) {
  Canvas canvas(buffer, &App().GetHost().Text());
  canvas.IntersectClip(area);
  canvas.FillRect(area, App().GetHost().ResolveColor(color_));
  if (OnPaint) OnPaint(*this, canvas);
  PaintChildren(canvas);
}

Point Form::ToLocal(Control& control, Point at) const {
  if (&control == this) return at;
  const Point origin = control.FormOrigin();
  return {at.x - origin.x, at.y - origin.y};
}

bool Form::IsDoubleClick(MouseButton button, Point at) {
  const std::uint64_t now = App().GetHost().Now();
  const bool isDouble = lastPressButton_ == button &&
                        now - lastPressTime_ <= static_cast<std::uint64_t>(App().GetHost().DoubleClickTime()) &&
                        std::abs(at.x - lastPressAt_.x) <= kDoubleClickSlop &&
                        std::abs(at.y - lastPressAt_.y) <= kDoubleClickSlop;
  // A double click ends the sequence: the press after it is a single press again.
  if (isDouble) {
    lastPressButton_.reset();
  } else {
    lastPressButton_ = button;
    lastPressAt_ = at;
    lastPressTime_ = now;
  }
  return isDouble;
}

bool Form::IsWithin(const Control* control, const Control& ancestor) {
  for (const Control* c = control; c; c = c->Parent()) {
    if (c == &ancestor) return true;
  }
  return false;
}

void Form::SetHovered(Control* control) {
  if (control == hovered_) return;
  Control* left = std::exchange(hovered_, control);
  if (left) left->MouseLeave();
  // The leave handler may have removed the control now under the pointer.
  if (control && hovered_ == control) control->MouseEnter();
}

void Form::UpdateHover(Point at) {
  Control* next = nullptr;
  if (captured_) {
    const Point local = ToLocal(*captured_, at);
    if (Rect{0, 0, captured_->Width(), captured_->Height()}.Contains(local)) next = captured_;
  } else if (Rect{0, 0, Width(), Height()}.Contains(at)) {
    next = ControlAt(at);
  }
  SetHovered(next);
}

void Form::DispatchMouseLeave() { SetHovered(nullptr); }

void Form::HoverLost(Control& control) {
  if (IsWithin(hovered_, control)) SetHovered(nullptr);
}

void Form::DispatchMouseDown(MouseButton button, ShiftState shift, Point at) {
  UpdateHover(at);
  Control* target = captured_ ? captured_ : ControlAt(at);
  const bool isDouble = IsDoubleClick(button, at);
  if (button == MouseButton::Left) {
    captured_ = target;
    peer_->SetMouseCapture(true);
    clickPending_ = !isDouble;
  }
  // As in the form library: a double click calls DblClick, then the press with ssDouble.
  const Point local = ToLocal(*target, at);
  if (isDouble && button == MouseButton::Left) {
    target->DblClickAt(local);
    if (!target->Attached()) return;
  }
  target->MouseDown(button, isDouble ? shift | ssDouble : shift, local.x, local.y);
}

void Form::DispatchMouseMove(ShiftState shift, Point at) {
  UpdateHover(at);
  Control* target = captured_ ? captured_ : ControlAt(at);
  const Point local = ToLocal(*target, at);
  target->MouseMove(shift, local.x, local.y);
}

void Form::DispatchMouseUp(MouseButton button, ShiftState shift, Point at) {
  Control* target = captured_ ? captured_ : ControlAt(at);
  // Taken before the capture goes: releasing it tells the native window at once that the
  // capture changed, which would otherwise cancel the click.
  const bool clickDue = button == MouseButton::Left && clickPending_;
  if (button == MouseButton::Left) {
    clickPending_ = false;
    captured_ = nullptr;
    peer_->SetMouseCapture(false);
  }
  const Point local = ToLocal(*target, at);
  // The click comes before the release, and only when the release is over the pressed control.
  if (clickDue) {
    if (Rect{0, 0, target->Width(), target->Height()}.Contains(local)) {
      target->ClickAt(local);
      if (!target->Attached()) return;
    }
  }
  target->MouseUp(button, shift, local.x, local.y);
  // Without the capture, the pointer may now be over another control than the pressed one.
  if (!captured_) UpdateHover(at);
}

void Form::DispatchMouseWheel(ShiftState shift, int delta, Point screen) {
  bool handled = false;
  if (OnMouseWheel) OnMouseWheel(*this, shift, delta, screen, handled);
}

void Form::DispatchKeyDown(int key, ShiftState shift) {
  if (OnKeyDown) OnKeyDown(*this, key, shift);
}

void Form::DispatchKeyUp(int key, ShiftState shift) {
  if (OnKeyUp) OnKeyUp(*this, key, shift);
}

void Form::CaptureLost() {
  captured_ = nullptr;
  clickPending_ = false;
}

void Form::ControlDetaching(Control& control) {
  // A control on its way out gets no leave; it is simply no longer under the pointer.
  if (IsWithin(hovered_, control)) hovered_ = nullptr;
  for (Control* c = captured_; c; c = c->Parent()) {
    if (c == &control) {
      // The pressed control is going: drop the capture, the release goes where it lands.
      captured_ = nullptr;
      clickPending_ = false;
      peer_->SetMouseCapture(false);
      return;
    }
  }
}

void Form::NativeBoundsChanged(const Rect& screenBounds) {
  applyingNativeBounds_ = true;
  SetBounds(screenBounds.left, screenBounds.top, screenBounds.Width(), screenBounds.Height());
  applyingNativeBounds_ = false;
}

void Form::BoundsChanged(bool resized) {
  if (!applyingNativeBounds_) peer_->BoundsChanged();
  if (resized) {
    Invalidate();
    if (OnResize) OnResize(*this);
  }
}

}  // namespace ui
