#pragma once
// A filled and outlined geometric shape.
#include <optional>

#include "ui/Control.h"

namespace ui {

enum class ShapeType { Rectangle, Square, RoundRect, RoundSquare, Ellipse, Circle };

class Shape : public Control {
 public:
  using Control::Control;

  void SetShape(ShapeType shape);
  ShapeType GetShape() const { return shape_; }
  // Fill; nothing when the brush is clear.
  void SetBrush(std::optional<Color> color);
  // Outline; nothing when the pen is clear.
  void SetPen(std::optional<Color> color);

  void Paint(Canvas& canvas) override;

 private:
  ShapeType shape_ = ShapeType::Rectangle;
  std::optional<Color> brush_ = colors::White;
  std::optional<Color> pen_ = colors::Black;
};

}  // namespace ui
