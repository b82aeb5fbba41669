/*
 * Runs forms without a screen for tests. Peers sit in a stacking order kept by the host, from
 * bottom to top; showing or raising a peer moves it to the top and may make its form active. Tests
 * move time forward with Advance, which fires due timers in order, and feed pointer, wheel and key
 * input through methods that pick a target form as Windows would. After each timer or event,
 * Deliver and Advance flush destroyed objects. CaptureScreen blends the visible forms, bottom to
 * top, into one bitmap.
 */
#include "ui/headless/HeadlessHost.h"

#include <algorithm>

#include "ui/Application.h"
#include "ui/Timer.h"

namespace ui::headless {

// The host keeps raw peer pointers in its stack and in the capture, pointed and active fields, so
// each peer removes itself before it goes.
HeadlessPeer::~HeadlessPeer() { host_.Forget(*this); }

void HeadlessPeer::VisibilityChanged() {
  if (form_.Visible()) host_.Raise(*this);
  // A hidden form cannot keep the mouse capture, or input would go on reaching an invisible
  // window.
  if (!form_.Visible() && host_.Capture() == this) host_.SetCapture(nullptr);
}

void HeadlessPeer::SetMouseCapture(bool captured) {
  if (captured) {
    host_.SetCapture(this);
  } else if (host_.Capture() == this) {
    host_.SetCapture(nullptr);
    // As on Windows, giving up the capture tells the window at once that it lost it.
    form_.CaptureLost();
  }
}

void HeadlessPeer::BringToFront() { host_.Raise(*this); }

HeadlessHost::HeadlessHost() = default;

HeadlessHost::~HeadlessHost() = default;

std::unique_ptr<WindowPeer> HeadlessHost::CreatePeer(Form& form) {
  auto peer = std::make_unique<HeadlessPeer>(*this, form);
  // A new peer starts at the top of the stacking order.
  stack_.push_back(peer.get());
  return peer;
}

Color HeadlessHost::ResolveColor(Color color) {
  // System colours resolve to a fixed light grey face and black text in tests.
  if ((color >> 24) == 0xFF) return (color & 0xFF) == 8 ? colors::Black : Rgb(240, 240, 240);
  return color & 0x00FFFFFF;
}

void HeadlessHost::StartTimer(Timer& timer) {
  // Restarting a timer replaces its entry, so the due time counts from now. The start counter
  // breaks ties so that timers due at once fire in the order they were started.
  timers_[&timer] = {now_ + static_cast<std::uint64_t>(timer.Interval()), timerStarts_++};
}

void HeadlessHost::StopTimer(Timer& timer) { timers_.erase(&timer); }

// With no real queue, handling messages means only destroying what was marked for destruction.
void HeadlessHost::ProcessMessages() { App().FlushDestroyed(); }

void HeadlessHost::RunMessageLoop() {}

void HeadlessHost::RunModalLoop(Form& form) {
  // The test's handler stands in for the user of the modal form. It is run from a copy so the call
  // keeps a valid function even if the handler is replaced meanwhile.
  if (modalHandler_) {
    auto handler = modalHandler_;
    App().Guard([&] { handler(form); });
    App().FlushDestroyed();
  }
  // A modal run that ends without a result counts as cancelled, so the caller always finds a
  // result.
  if (form.ModalResult() == mrNone) form.SetModalResult(mrCancel);
}

void HeadlessHost::Advance(std::uint64_t milliseconds) {
  const std::uint64_t end = now_ + milliseconds;
  while (true) {
    // Picks the earliest due timer, and among equal due times the one started or rescheduled
    // first.
    auto next = std::min_element(timers_.begin(), timers_.end(), [](const auto& a, const auto& b) {
      return a.second.due != b.second.due ? a.second.due < b.second.due
                                          : a.second.order < b.second.order;
    });
    if (next == timers_.end() || next->second.due > end) break;
    Timer* timer = next->first;
    now_ = next->second.due;
    // The timer is rescheduled before it fires, so a handler that stops or restarts it replaces
    // this entry. An interval below 1 counts as 1, so one instant cannot fire a timer forever.
    // Example: interval 100 started at 0, Advance(250) fires at 100 and 200, leaves the clock at
    // 250 and the next firing due at 300.
    next->second = {now_ + static_cast<std::uint64_t>(std::max(timer->Interval(), 1)), timerStarts_++};
    App().Guard([&] { timer->Fire(); });
    App().FlushDestroyed();
  }
  now_ = end;
}

std::vector<Form*> HeadlessHost::VisibleForms() const {
  std::vector<Form*> forms;
  // Forms come out bottom to top: all non-topmost forms in stack order, then all topmost ones.
  for (bool topmostLayer : {false, true}) {
    for (HeadlessPeer* peer : stack_) {
      Form& form = peer->GetForm();
      if (form.Visible() && form.Topmost() == topmostLayer) forms.push_back(&form);
    }
  }
  return forms;
}

Form* HeadlessHost::FormAt(Point screen) const {
  const auto forms = VisibleForms();
  // Searches from the top so overlapping forms resolve to the uppermost.
  for (auto it = forms.rbegin(); it != forms.rend(); ++it) {
    if ((*it)->BoundsRect().Contains(screen)) return *it;
  }
  return nullptr;
}

Form* HeadlessHost::FindForm(const std::string& name) const {
  for (HeadlessPeer* peer : stack_) {
    if (peer->GetForm().Name() == name) return &peer->GetForm();
  }
  return nullptr;
}

Bitmap HeadlessHost::Capture(Form& form) {
  // The form is rendered over opaque black, so uncovered pixels show as black.
  Bitmap picture(form.Width(), form.Height(), 0xFF000000);
  form.Render(picture, {0, 0, form.Width(), form.Height()});
  return picture;
}

Bitmap HeadlessHost::CaptureScreen(int width, int height, Color desktop) {
  Bitmap screen(width, height, OpaqueArgb(desktop));
  for (Form* form : VisibleForms()) {
    const Bitmap picture = Capture(*form);
    const auto key = form->TransparentColor();
    const int opacity = form->AlphaBlend().value_or(255);
    Canvas canvas(screen, nullptr);
    // A pixel matching the colour key, with its alpha ignored in the comparison, becomes fully
    // transparent; every other pixel takes the form's blend value as its alpha.
    if (key) {
      Bitmap keyed = picture;
      for (Argb& p : keyed.Pixels()) {
        if ((p | 0xFF000000) == OpaqueArgb(*key)) p = 0;
        else p = (p & 0x00FFFFFF) | (static_cast<Argb>(opacity) << 24);
      }
      canvas.DrawBitmap(keyed, form->Left(), form->Top());
    } else {
      canvas.DrawBitmap(picture, form->Left(), form->Top(), opacity);
    }
  }
  return screen;
}

void HeadlessHost::Raise(HeadlessPeer& peer) {
  stack_.erase(std::remove(stack_.begin(), stack_.end(), &peer), stack_.end());
  stack_.push_back(&peer);
  // Raising moves the peer to the top; the form becomes active unless it is marked NoActivate.
  if (!peer.GetForm().NoActivate()) active_ = &peer.GetForm();
}

void HeadlessHost::Forget(HeadlessPeer& peer) {
  stack_.erase(std::remove(stack_.begin(), stack_.end(), &peer), stack_.end());
  if (capture_ == &peer) capture_ = nullptr;
  if (pointed_ == &peer) pointed_ = nullptr;
  if (active_ == &peer.GetForm()) active_ = nullptr;
}

Form* HeadlessHost::InputTarget(Point screen) const {
  // While a form holds the capture, every pointer event goes to it regardless of position.
  return capture_ ? &capture_->GetForm() : FormAt(screen);
}

ShiftState HeadlessHost::ButtonState() const { return keyboardShift_ | buttons_; }

template <class Action>
void HeadlessHost::Deliver(Action action) {
  App().Guard(action);
  App().FlushDestroyed();
}

namespace {

ShiftState ButtonFlag(MouseButton button) {
  switch (button) {
    case MouseButton::Left: return ssLeft;
    case MouseButton::Right: return ssRight;
    case MouseButton::Middle: return ssMiddle;
  }
  return 0;
}

Point ToClient(const Form& form, Point screen) { return {screen.x - form.Left(), screen.y - form.Top()}; }

}  // namespace

void HeadlessHost::MoveTo(Point screen) {
  pointer_ = screen;
  Form* under = FormAt(screen);
  // The form the pointer left hears of it before the pointer is retargeted.
  if (pointed_ && &pointed_->GetForm() != under) {
    Form& left = pointed_->GetForm();
    Deliver([&] { left.DispatchMouseLeave(); });
  }
  pointed_ = under ? static_cast<HeadlessPeer*>(&under->Peer()) : nullptr;
  Form* form = InputTarget(screen);
  if (!form) return;
  Deliver([&] { form->DispatchMouseMove(ButtonState(), ToClient(*form, screen)); });
}

void HeadlessHost::Press(Point screen, MouseButton button, ShiftState shift) {
  // Moving first gives the same leave and move events a real pointer would send before a press.
  if (pointer_ != screen) MoveTo(screen);
  Form* form = InputTarget(screen);
  if (!form) return;
  if (!form->NoActivate()) active_ = form;
  // The button is set before dispatch, so the state passed with the press includes the button that
  // went down.
  buttons_ |= ButtonFlag(button);
  Deliver([&] { form->DispatchMouseDown(button, shift | ButtonState(), ToClient(*form, screen)); });
}

void HeadlessHost::Release(Point screen, MouseButton button, ShiftState shift) {
  if (pointer_ != screen) MoveTo(screen);
  Form* form = InputTarget(screen);
  // The button is cleared even when no form takes the release, so a press cannot stay held; the
  // state passed shows only the buttons still down.
  buttons_ &= ~ButtonFlag(button);
  if (!form) return;
  Deliver([&] { form->DispatchMouseUp(button, shift | ButtonState(), ToClient(*form, screen)); });
}

void HeadlessHost::Click(Point screen, MouseButton button, ShiftState shift) {
  Press(screen, button, shift);
  Release(screen, button, shift);
}

void HeadlessHost::DoubleClick(Point screen) {
  // Two clicks at the same point with no time advanced between them.
  Click(screen);
  Click(screen);
}

void HeadlessHost::Wheel(Point screen, int delta, ShiftState shift) {
  // The wheel goes to the active window, as on Windows.
  Form* form = active_ ? active_ : FormAt(screen);
  if (!form) return;
  Deliver([&] { form->DispatchMouseWheel(shift | ButtonState(), delta, screen); });
}

void HeadlessHost::KeyDown(int key, ShiftState shift) {
  // Keys go only to the active form; with none they are dropped.
  if (Form* form = active_) Deliver([&] { form->DispatchKeyDown(key, shift); });
}

void HeadlessHost::KeyUp(int key, ShiftState shift) {
  if (Form* form = active_) Deliver([&] { form->DispatchKeyUp(key, shift); });
}

}  // namespace ui::headless
