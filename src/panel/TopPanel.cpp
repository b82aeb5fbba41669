#include "panel/TopPanel.h"

#include "app/Globals.h"
#include "screen/SourcePicture.h"

namespace panel {

TopPanel::TopPanel(ui::Form& form) : form_(form) {
  imgBlack = screen::AddSourcePicture(form, "imgBlack");
  imgGradient = screen::AddSourcePicture(form, "imgGradient");
  imgTransparent = screen::AddSourcePicture(form, "imgTransparent");
  PanelTop = form.Add<ui::Image>("PanelTop");
  PanelTop->SetStretch(true);
  PanelTop->SetBounds(0, 0, 0, kSmallHeight);
}

void TopPanel::DrawPanelIcons() {
  const app::SettingsCache& cache = app::Global().Config->Cache();
  const ui::Image* source = cache.TopPanelColor == app::TTopPanelColorType::BLACK      ? imgBlack
                            : cache.TopPanelColor == app::TTopPanelColorType::GRADIENT ? imgGradient
                                                                                       : imgTransparent;
  PanelTop->SetPicture(source->Picture());
  PanelTop->SetBounds(0, 0, app::Global().ScreenWidth, cache.BigTopPanel ? kBigHeight : kSmallHeight);
}

void TopPanel::PanelTop2Front() { PanelTop->BringToFront(); }

}  // namespace panel
