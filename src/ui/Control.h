#pragma once
// Windowless controls and the containers that own them, in the manner of a classic form
// library: each control has a place in its parent, a z-order, a hint and a tag, and mouse events
// with button, shift state and control-relative coordinates.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/Canvas.h"
#include "ui/Geometry.h"

namespace ui {

enum class MouseButton { Left, Right, Middle };

// Shift state flags as the form library reports them with mouse events.
using ShiftState = unsigned;
inline constexpr ShiftState ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16,
                            ssMiddle = 32, ssDouble = 64;

class Container;
class Form;

class Control {
 public:
  using NotifyEvent = std::function<void(Control& sender)>;
  using MouseEvent = std::function<void(Control& sender, MouseButton, ShiftState, int x, int y)>;
  using MouseMoveEvent = std::function<void(Control& sender, ShiftState, int x, int y)>;

  explicit Control(std::string name = {});
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& Name() const { return name_; }

  int Left() const { return bounds_.left; }
  int Top() const { return bounds_.top; }
  int Width() const { return bounds_.Width(); }
  int Height() const { return bounds_.Height(); }
  // Bounds in the parent's client coordinates.
  const Rect& BoundsRect() const { return bounds_; }
  void SetBounds(int left, int top, int width, int height);
  void SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
  void SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
  void SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
  void SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }

  bool Visible() const { return visible_; }
  virtual void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  const std::string& Hint() const { return hint_; }
  void SetHint(std::string hint) { hint_ = std::move(hint); }
  int Tag() const { return tag_; }
  void SetTag(int tag) { tag_ = tag; }

  Container* Parent() const { return parent_; }
  // The form this control lies on (itself for a form); null while detached.
  virtual Form* OwnerForm();
  // True while the control sits in a tree of controls under a form.
  bool Attached() { return OwnerForm() != nullptr; }
  // Top-left corner of the control in its form's client coordinates.
  Point FormOrigin() const;
  void BringToFront();
  void SendToBack();
  // Windowed controls (panels) stack above every windowless sibling, as native child windows do.
  virtual bool IsWindowed() const { return false; }
  virtual Container* AsContainer() { return nullptr; }

  // Marks the control's area, or a part of it (local coordinates), for repainting.
  void Invalidate() { InvalidateArea({0, 0, Width(), Height()}); }
  void InvalidateArea(const Rect& local);
  // A point of the control in screen coordinates.
  Point ToScreen(Point local);

  NotifyEvent OnClick;
  NotifyEvent OnDblClick;
  MouseEvent OnMouseDown;
  MouseEvent OnMouseUp;
  MouseMoveEvent OnMouseMove;
  // The pointer came over the control, or left it (moved off, the control was hidden or
  // disabled, or the pointer left the window).
  NotifyEvent OnMouseEnter;
  NotifyEvent OnMouseLeave;

  // Event delivery, called by the form's input dispatch. Handlers may destroy this control: the
  // handler is copied before the call and the object itself lives until the dispatch ends.
  // Controls with a look of their own (pressed, pointed) override these and call the base.
  void Click();
  void DblClick();
  virtual void MouseDown(MouseButton button, ShiftState shift, int x, int y);
  virtual void MouseUp(MouseButton button, ShiftState shift, int x, int y);
  virtual void MouseMove(ShiftState shift, int x, int y);
  virtual void MouseEnter();
  virtual void MouseLeave();

  // Clicks as the form delivers them, with the release point in local coordinates; a control
  // made of several parts overrides these to tell which part was clicked.
  virtual void ClickAt(Point local) { Click(); }
  virtual void DblClickAt(Point local) { DblClick(); }

  // Whether the control takes the pointer at a local point inside its bounds. A control that
  // draws only parts of its area answers false elsewhere, so what lies beneath gets the input.
  virtual bool HitTest(Point local) const { return true; }

  // Paints the control in local coordinates; the canvas is clipped to the control.
  virtual void Paint(Canvas& canvas) {}

 protected:
  // Called after the bounds changed (position, size or both).
  virtual void BoundsChanged(bool resized) {}

 private:
  friend class Container;

  std::string name_;
  Rect bounds_;
  bool visible_ = true;
  bool enabled_ = true;
  std::string hint_;
  int tag_ = 0;
  Container* parent_ = nullptr;
};

class Container : public Control {
 public:
  using Control::Control;
  ~Container() override;

  Container* AsContainer() override { return this; }

  // Makes a child owned by this container, placed on top of its siblings.
  template <class T, class... Args>
  T* Add(Args&&... args) {
    auto child = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = child.get();
    Adopt(std::move(child));
    return raw;
  }
  void Adopt(std::unique_ptr<Control> child);
  // Detaches and destroys a child. Destruction waits until the current event has been handled,
  // so a handler may destroy the control it was called for.
  void Destroy(Control* child);
  // Children in z-order, bottom first.
  const std::vector<std::unique_ptr<Control>>& Children() const { return children_; }
  Control* FindChild(const std::string& name) const;

  // The deepest visible, enabled control at a point in this container's client coordinates,
  // or the container itself when no child is there.
  Control* ControlAt(Point local);
  // Paints this container's children, windowless ones first, then windowed ones.
  void PaintChildren(Canvas& canvas);

 private:
  friend class Control;
  void Restack(Control* child, bool toFront);

  std::vector<std::unique_ptr<Control>> children_;
};

}  // namespace ui
