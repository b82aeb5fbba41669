#pragma once
// What the parts of the launcher screen share: the main window and its background, the
// catalogue, the source pictures, the top panel and the menu call points.
#include <functional>
#include <memory>

#include "app/Globals.h"
#include "app/Settings.h"
#include "catalogue/Catalogue.h"
#include "panel/TopPanel.h"
#include "screen/NodePictures.h"
#include "screen/ScaledPictures.h"
#include "screen/ScreenMenus.h"
#include "screen/ScreenPictures.h"
#include "ui/Form.h"
#include "ui/Image.h"

namespace screen {

// The resource library's error pictures, filled at start-up (none without the library).
struct ErrorPictures {
  ui::PictureRef flat;       // 48 × 48: tabs and the items of a tab without sections
  ui::PictureRef sectioned;  // 64 × 64: the items of a sectioned tab
};

struct ScreenContext {
  // The program's state (settings, screen size, texts) and the system's services.
  app::GlobalState& state;
  platform::Services& services;
  ui::Form& form;
  // The wallpaper over the client area; its height is the client height.
  ui::Image& Background;
  const ErrorPictures& errorPictures;
  panel::TopPanel& panel;
  ScreenPictures& pictures;
  // Pictures at the sizes shown, shared by every rebuild.
  ScaledPictures& scaled;
  // The catalogue's own pictures, read as they are first shown.
  NodePictures& nodePictures;
  ScreenMenus* menus;  // never null
  // The main window's catalogue; it is made during start-up, after the screen's controls.
  const std::unique_ptr<catalogue::Catalogue>& items;
  // The main window's working-set trim, run at the end of every tab selection.
  std::function<void()> trimWorkingSet;

  catalogue::ItemTree* Tree() const { return items ? &items->VST : nullptr; }
  // The settings cache, or the defaults before the settings exist.
  const app::SettingsCache& Cache() const;
  // True when the orientation's sidebar style is read from `Album View` (a landscape screen);
  // otherwise `Portrait View`.
  bool Landscape() const { return state.ScreenWidth > state.ScreenHeight; }
  const app::OrientationSettings& SidebarView() const;
};

// Adds a control that starts hidden, so that setting it up asks for no painting: the screen is
// built hidden and shown in one go, one repaint request per control.
template <class T, class... Args>
T* AddHidden(ui::Container& owner, Args&&... args) {
  auto control = std::make_unique<T>(std::forward<Args>(args)...);
  control->Hide();
  T* raw = control.get();
  owner.Adopt(std::move(control));
  return raw;
}

// A point of a control, in screen coordinates.
ui::Point ScreenPoint(ui::Control& control, int x, int y);
// The font of a settings font entry at `size` points.
ui::Font FontOf(const app::FontSetting& setting, int size);
// A node's picture made to fit width × height, or null where its file is missing or is no
// picture (a sub-section's marker included).
ui::PictureRef NodePicture(const ScreenContext& context, catalogue::Node node, int width, int height,
                           PictureFit fit);

}  // namespace screen
