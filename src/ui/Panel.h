#pragma once
// A windowed container: it stacks above windowless siblings and holds its own controls.
#include <optional>

#include "ui/Control.h"

namespace ui {

class Panel : public Container {
 public:
  using Container::Container;

  bool IsWindowed() const override { return true; }
  Color GetColor() const { return color_; }
  void SetColor(Color color);
  // A panel without a background shows what lies beneath it.
  bool ParentBackground() const { return parentBackground_; }
  void SetParentBackground(bool parentBackground);

  void Paint(Canvas& canvas) override;

 private:
  Color color_ = Rgb(240, 240, 240);
  bool parentBackground_ = false;
};

}  // namespace ui
