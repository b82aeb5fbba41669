#pragma once
// The launcher screen of the main window: the sidebar, the icon view and what the pointer does
// on them, wired together and to the window's background. The main window owns one and calls
// it from its start-up, its first showing and its paint and resize.
#include <functional>
#include <memory>

#include "screen/IconView.h"
#include "screen/ScreenContext.h"
#include "screen/ScreenMenus.h"
#include "screen/ScreenPictures.h"
#include "screen/Sidebar.h"
#include "screen/TabAndIconInteraction.h"
#include "screen/ViewSlider.h"

namespace screen {

class LauncherScreen {
 public:
  // Makes the screen's controls on `form` (above `background`, below the top panel).
  LauncherScreen(app::GlobalState& state, platform::Services& services, ui::Form& form, ui::Image& background,
                 const ErrorPictures& errorPictures,
                 panel::TopPanel& panel, const std::unique_ptr<catalogue::Catalogue>& items,
                 std::function<void()> trimWorkingSet);

  Sidebar& GetSidebar() { return *sidebar_; }
  IconView& GetIconView() { return *iconView_; }
  ViewSlider& Slider() { return slider_; }
  TabAndIconInteraction& Interaction() { return interaction_; }
  ScreenPictures& Pictures() { return pictures_; }
  ScaledPictures& Scaled() { return scaled_; }
  NodePictures& CataloguePictures() { return nodePictures_; }
  ScreenContext& Context() { return context_; }
  // The menu call points; the menu windows replace them with their own.
  void SetMenus(std::unique_ptr<ScreenMenus> menus);
  ScreenMenus& Menus() { return *menus_; }

  // Start-up: the sidebar with its arrows, once the panel and the slider are laid out.
  void DrawAtStartUp();
  // First showing: the first tab selected.
  void SelectFirstTab();
  // Lays everything out anew when the screen changed its size (either side).
  void FollowScreenSize();

 private:
  void Wire();

  std::unique_ptr<ScreenMenus> menus_;
  ScreenPictures pictures_;
  ScaledPictures scaled_;
  NodePictures nodePictures_;
  ScreenContext context_;
  Sidebar* sidebar_;    // owned by the form
  IconView* iconView_;  // owned by the form
  ViewSlider slider_;
  TabAndIconInteraction interaction_;
};

}  // namespace screen
