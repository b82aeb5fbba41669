#pragma once
// The launcher screen's menu call points, answered by the menu windows and the hint window: the
// screen says where the pointer was, this works out what the menus grey and where they open.
#include "dialogs/MenuWindows.h"
#include "dialogs/TfrmHint.h"
#include "screen/LauncherScreen.h"
#include "screen/ScreenMenus.h"

namespace app {

class MainWindowMenus final : public screen::ScreenMenus {
 public:
  MainWindowMenus(dialogs::MenuWindows& menus, dialogs::TfrmHint& hint, screen::LauncherScreen& screen)
      : menus_(menus), hint_(hint), screen_(screen) {}

  void HideForms() override { menus_.HideForms(); }
  void ClearMenuFormOpen() override { menus_.ClearMenuFormOpen(); }
  void HideHint() override { hint_.Hide(); }
  void OpenTabMenu(ui::Point at) override;
  void OpenSidebarMenu(ui::Point at) override;
  void OpenBackgroundMenu(ui::Point at) override;
  void OpenItemMenu(ui::Point at, const std::string& itemName) override;
  void HideItemMenu() override { menus_.HideItemMenu(); }
  void OpenGroupMenu(ui::Point at) override;

 private:
  // True when the tab of `slot` is the favourites tab (named by the translation table).
  bool IsFavorites(int slot);

  dialogs::MenuWindows& menus_;
  dialogs::TfrmHint& hint_;
  screen::LauncherScreen& screen_;
};

}  // namespace app
