#pragma once
// Where the launcher screen opens and closes the menu windows and the hint window. The menus
// come with the menu windows; until then every call point here does nothing, so the screen
// works without them. The menu subsystem overrides these.
#include <string>

#include "ui/Geometry.h"

namespace screen {

class ScreenMenus {
 public:
  virtual ~ScreenMenus() = default;

  // Closes the main menu and hides every menu window (`HideForms`).
  virtual void HideForms() {}
  // The main menu counts as closed (`MenuFormOpen` := false).
  virtual void ClearMenuFormOpen() {}
  // Hides the hint window `TfrmHint`.
  virtual void HideHint() {}
  // Tab menu `TPopupMenu1` (with its submenu `TPopupMenu31`) at a screen point.
  virtual void OpenTabMenu(ui::Point at) {}
  // Sidebar menu `TPopupMenu3` (with `TPopupMenu31`).
  virtual void OpenSidebarMenu(ui::Point at) {}
  // Background menu `TPopupMenu4` (with `TPopupMenu41`).
  virtual void OpenBackgroundMenu(ui::Point at) {}
  // Item menu `TPopupMenu5` for the item named `itemName`.
  virtual void OpenItemMenu(ui::Point at, const std::string& itemName) {}
  virtual void HideItemMenu() {}
  // Group menu `TPopupMenu6`.
  virtual void OpenGroupMenu(ui::Point at) {}
};

}  // namespace screen
