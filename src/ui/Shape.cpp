/*
 * Keeps a shape's kind, fill and outline, repaints on each change, and paints the chosen figure
 * with the host's resolved colours.
 */
#include "ui/Shape.h"

#include <algorithm>

#include "ui/Application.h"

namespace ui {

void Shape::SetShape(ShapeType shape) {
  shape_ = shape;
  Invalidate();
}

void Shape::SetBrush(std::optional<Color> color) {
  brush_ = color;
  Invalidate();
}

void Shape::SetPen(std::optional<Color> color) {
  pen_ = color;
  Invalidate();
}

void Shape::Paint(Canvas& canvas) {
  Rect r{0, 0, Width(), Height()};
  const bool square = shape_ == ShapeType::Square || shape_ == ShapeType::RoundSquare ||
                      shape_ == ShapeType::Circle;
  if (square) {
    // Squares and circles take the shorter side, centred.
    const int side = std::min(Width(), Height());
    // Example: a 100x60 control gives side 60, left (100-60)/2 = 20, top 0, and a corner of 60/4 =
    // 15 for a round square.
    r = Rect::FromBounds((Width() - side) / 2, (Height() - side) / 2, side, side);
  }
  // Corners of rounded shapes: a quarter of the shorter side, as the form library draws them.
  const int corner = std::min(r.Width(), r.Height()) / 4;
  Host& host = App().GetHost();
  switch (shape_) {
    case ShapeType::Rectangle:
    case ShapeType::Square:
      // The fill comes first so the outline is drawn on top of it; a clear brush or pen skips that
      // step.
      if (brush_) canvas.FillRect(r, host.ResolveColor(*brush_));
      if (pen_) canvas.FrameRect(r, host.ResolveColor(*pen_));
      break;
    case ShapeType::RoundRect:
    case ShapeType::RoundSquare:
      if (brush_) canvas.FillRoundRect(r, corner, corner, host.ResolveColor(*brush_));
      if (pen_) canvas.FrameRoundRect(r, corner, corner, host.ResolveColor(*pen_));
      break;
    case ShapeType::Ellipse:
    case ShapeType::Circle:
      if (brush_) canvas.FillEllipse(r, host.ResolveColor(*brush_));
      if (pen_) canvas.FrameEllipse(r, host.ResolveColor(*pen_));
      break;
  }
}

}  // namespace ui
