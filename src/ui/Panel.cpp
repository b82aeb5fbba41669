/*
 * Keeps a panel's colour and background mode, repainting on change, and fills its whole area only
 * when not showing the background beneath.
 */
#include "ui/Panel.h"

#include "ui/Application.h"

namespace ui {

void Panel::SetColor(Color color) {
  color_ = color;
  Invalidate();
}

void Panel::SetParentBackground(bool parentBackground) {
  parentBackground_ = parentBackground;
  Invalidate();
}

void Panel::Paint(Canvas& canvas) {
  if (!parentBackground_) canvas.FillRect({0, 0, Width(), Height()}, App().GetHost().ResolveColor(color_));
}

}  // namespace ui
