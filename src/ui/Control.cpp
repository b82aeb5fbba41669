/*
 * Implements the control tree. Each Control holds its parent and its bounds in the parent's
 * coordinates, and finds its Form through OwnerForm up the chain. Repaints travel up as rectangles
 * in form coordinates to the Form's InvalidateRect. Hit testing and painting travel down through
 * ControlAt and PaintChildren, which both put windowed children above windowless ones. Containers
 * own their children; Destroy hands a removed child to the application's deferred list.
 */
#include "ui/Control.h"

#include <algorithm>

#include "ui/Application.h"
#include "ui/Form.h"

namespace ui {

Control::Control(std::string name) : name_(std::move(name)) {}

Control::~Control() = default;

void Control::SetBounds(int left, int top, int width, int height) {
  // Negative sizes clamp to 0. The old area is invalidated before bounds_ changes and the new one
  // after, so both get repainted. BoundsChanged learns whether the size changed or the control
  // only moved.
  const Rect next = Rect::FromBounds(left, top, std::max(width, 0), std::max(height, 0));
  if (next == bounds_) return;
  const bool resized = next.Width() != bounds_.Width() || next.Height() != bounds_.Height();
  Invalidate();
  bounds_ = next;
  Invalidate();
  BoundsChanged(resized);
}

void Control::SetVisible(bool visible) {
  if (visible == visible_) return;
  // InvalidateArea does nothing for a hidden control. So hiding invalidates before the flag flips,
  // and showing invalidates after it.
  if (visible_) Invalidate();
  visible_ = visible;
  if (visible_) Invalidate();
  // A hidden control can no longer be under the pointer.
  if (!visible_) {
    if (Form* form = OwnerForm()) form->HoverLost(*this);
  }
}

void Control::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Invalidate();
  if (!enabled_) {
    if (Form* form = OwnerForm()) form->HoverLost(*this);
  }
}

Form* Control::OwnerForm() { return parent_ ? parent_->OwnerForm() : nullptr; }

Point Control::FormOrigin() const {
  Point origin{bounds_.left, bounds_.top};
  // The walk stops at the topmost ancestor, so the form's own screen position is not added. A
  // button at (5,4) in a panel at (10,20) on the form gives (15,24).
  for (const Container* p = parent_; p && p->parent_; p = p->parent_) {
    origin.x += p->bounds_.left;
    origin.y += p->bounds_.top;
  }
  return origin;
}

void Control::InvalidateArea(const Rect& local) {
  if (!visible_ || local.Empty()) return;
  Form* form = OwnerForm();
  // When the control is the form itself, the local rectangle is already in form coordinates.
  if (!form || form == this) {
    if (form) form->InvalidateRect(local);
    return;
  }
  // Nothing shows while an ancestor is hidden.
  for (const Container* p = parent_; p && p != form; p = p->parent_) {
    if (!p->visible_) return;
  }
  const Point origin = FormOrigin();
  form->InvalidateRect(local.Offset(origin.x, origin.y));
}

Point Control::ToScreen(Point local) {
  Form* form = OwnerForm();
  const Point origin = form == this || !form ? Point{} : FormOrigin();
  return {(form ? form->Left() : 0) + origin.x + local.x, (form ? form->Top() : 0) + origin.y + local.y};
}

void Control::BringToFront() {
  if (parent_) parent_->Restack(this, true);
}

void Control::SendToBack() {
  if (parent_) parent_->Restack(this, false);
}

void Control::Click() {
  // The handler is copied first, so the call stays valid even if the handler replaces OnClick
  // while it runs.
  if (auto handler = OnClick) handler(*this);
}

void Control::DblClick() {
  if (auto handler = OnDblClick) handler(*this);
}

void Control::MouseDown(MouseButton button, ShiftState shift, int x, int y) {
  if (auto handler = OnMouseDown) handler(*this, button, shift, x, y);
}

void Control::MouseUp(MouseButton button, ShiftState shift, int x, int y) {
  if (auto handler = OnMouseUp) handler(*this, button, shift, x, y);
}

void Control::MouseMove(ShiftState shift, int x, int y) {
  if (auto handler = OnMouseMove) handler(*this, shift, x, y);
}

void Control::MouseEnter() {
  if (auto handler = OnMouseEnter) handler(*this);
}

void Control::MouseLeave() {
  if (auto handler = OnMouseLeave) handler(*this);
}

Container::~Container() {
  // Children go first, while their parent is still whole.
  while (!children_.empty()) {
    // Children are freed last to first, each detached before its destructor runs.
    children_.back()->parent_ = nullptr;
    children_.pop_back();
  }
}

void Container::Adopt(std::unique_ptr<Control> child) {
  // The child is appended, so it is topmost in its layer. It is invalidated only after parent_ is
  // set, so its area reaches the new form.
  child->parent_ = this;
  children_.push_back(std::move(child));
  children_.back()->Invalidate();
}

void Container::Destroy(Control* child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [child](const auto& c) { return c.get() == child; });
  if (it == children_.end()) return;
  // The order matters. The area is invalidated while the child is still attached, and the form is
  // told before the child leaves. Only then is the child unlinked and queued, not freed, since it
  // may be running its own event. A pointer that is not a child is ignored.
  child->Invalidate();
  if (Form* form = OwnerForm()) form->ControlDetaching(*child);
  std::unique_ptr<Control> owned = std::move(*it);
  children_.erase(it);
  owned->parent_ = nullptr;
  Application::Instance().DestroyLater(std::move(owned));
}

Control* Container::FindChild(const std::string& name) const {
  for (const auto& c : children_) {
    if (c->Name() == name) return c.get();
  }
  return nullptr;
}

void Container::Restack(Control* child, bool toFront) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [child](const auto& c) { return c.get() == child; });
  if (it == children_.end()) return;
  std::unique_ptr<Control> owned = std::move(*it);
  children_.erase(it);
  // The end of the list is painted last and hit first, so moving a child there brings it to the
  // front.
  if (toFront) {
    children_.push_back(std::move(owned));
  } else {
    children_.insert(children_.begin(), std::move(owned));
  }
  child->Invalidate();
}

Control* Container::ControlAt(Point local) {
  // Windowed children lie above windowless ones; within each layer the last is on top.
  for (bool windowedLayer : {true, false}) {
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
      Control& c = **it;
      if (c.IsWindowed() != windowedLayer || !c.Visible() || !c.Enabled()) continue;
      if (!c.BoundsRect().Contains(local) || !c.HitTest({local.x - c.Left(), local.y - c.Top()})) continue;
      if (Container* inner = c.AsContainer()) {
        return inner->ControlAt({local.x - c.Left(), local.y - c.Top()});
      }
      return &c;
    }
  }
  return this;
}

void Container::PaintChildren(Canvas& canvas) {
  const Rect clip = canvas.ClipRect();
  // Windowless children are painted first and windowed ones after, each in list order, the reverse
  // of ControlAt's search. Each child is drawn with its own clip and origin, and the canvas is
  // restored afterwards.
  for (bool windowedLayer : {false, true}) {
    for (const auto& child : children_) {
      Control& c = *child;
      if (c.IsWindowed() != windowedLayer || !c.Visible()) continue;
      if (c.BoundsRect().Intersect(clip).Empty()) continue;
      const Canvas::State saved = canvas.Save();
      canvas.IntersectClip(c.BoundsRect());
      canvas.Translate(c.Left(), c.Top());
      c.Paint(canvas);
      if (Container* inner = c.AsContainer()) inner->PaintChildren(canvas);
      canvas.Restore(saved);
    }
  }
}

}  // namespace ui
