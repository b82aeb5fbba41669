#include "app/MainWindowMenus.h"

#include "app/Globals.h"

namespace app {

namespace {

// A screen point relative to `control`.
ui::Point Inside(ui::Control& control, ui::Point screenPoint) {
  const ui::Point origin = screen::ScreenPoint(control, 0, 0);
  return {screenPoint.x - origin.x, screenPoint.y - origin.y};
}

}  // namespace

bool MainWindowMenus::IsFavorites(int slot) {
  screen::Sidebar& sidebar = screen_.GetSidebar();
  return sidebar.HasTab(slot) && sidebar.Tabs()[slot].name == Global().Texts.Favorites;
}

void MainWindowMenus::OpenTabMenu(ui::Point at) {
  menus_.OpenTabMenu(at, IsFavorites(screen_.GetSidebar().HoverTab));
}

void MainWindowMenus::OpenSidebarMenu(ui::Point at) {
  const ui::Rect background = screen_.GetSidebar().BackgroundRect();
  const ui::Point origin = screen::ScreenPoint(screen_.GetSidebar(), background.left, background.top);
  menus_.OpenSidebarMenu({at.x - origin.x, at.y - origin.y});
}

void MainWindowMenus::OpenBackgroundMenu(ui::Point at) {
  menus_.OpenBackgroundMenu(Inside(screen_.Context().Background, at), IsFavorites(screen_.GetSidebar().CurrentTab));
}

void MainWindowMenus::OpenItemMenu(ui::Point at, const std::string& itemName) {
  menus_.OpenItemMenu(at, itemName, IsFavorites(screen_.GetSidebar().CurrentTab));
}

void MainWindowMenus::OpenGroupMenu(ui::Point at) {
  // The group under the pointer is the focused node by now. A tab without sections shows one
  // group, the tab itself: a top-level node, which has nowhere to move within its tab.
  const catalogue::ItemTree* tree = screen_.Context().Tree();
  bool topLevel = true;
  if (tree) {
    const catalogue::Node group = tree->FocusedNode();
    topLevel = !group || tree->GetNodeLevel(group) == 0;
  }
  menus_.OpenGroupMenu(at, IsFavorites(screen_.GetSidebar().HoverTab), topLevel);
}

}  // namespace app
