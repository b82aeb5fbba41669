#pragma once
// The top panel: the strip across the top of the main window. For now it is its background
// picture alone; the indicators, window buttons and their handlers join it here.
#include "ui/Form.h"
#include "ui/Image.h"

namespace panel {

class TopPanel {
 public:
  // Small and big panel heights.
  static constexpr int kSmallHeight = 24;
  static constexpr int kBigHeight = 50;

  explicit TopPanel(ui::Form& form);

  // The panel background, stretched over the panel.
  ui::Image* PanelTop = nullptr;
  // Background sources by `TopPanelColor`.
  ui::Image* imgBlack = nullptr;
  ui::Image* imgGradient = nullptr;
  ui::Image* imgTransparent = nullptr;

  // Lays the panel out for the current settings: width of the screen, background by
  // `TopPanelColor`, height by `BigTopPanel`.
  void DrawPanelIcons();
  // Raises the panel above whatever the sidebar or the icon view has moved under it.
  void PanelTop2Front();

  int Height() const { return PanelTop->Height(); }

 private:
  ui::Form& form_;
};

}  // namespace panel
