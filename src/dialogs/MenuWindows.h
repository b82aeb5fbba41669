#pragma once
// The menu windows of the main window, in one place: it makes each when it is first needed
// (three of them at start-up, in the window creation order), opens them at the pointer in the
// colour of the top panel's corner, opens and hides the submenus beside their parents, and
// closes them all (`HideForms`). The actions of the entries are slots filled by the parts that
// own them; they survive the windows that are freed on closing and made again.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "dialogs/AppearanceMenus.h"
#include "dialogs/ContextMenus.h"
#include "dialogs/TMenuForm.h"
#include "ui/Form.h"

namespace dialogs {

enum class MenuId {
  PopupMenu1,
  PopupMenu2,
  PopupMenu21,
  PopupMenu3,
  PopupMenu31,
  PopupMenu4,
  PopupMenu41,
  PopupMenu5,
  PopupMenu6,
  MenuForm,
};

class MenuWindows {
 public:
  explicit MenuWindows(ui::Form& mainWindow);
  ~MenuWindows();
  MenuWindows(const MenuWindows&) = delete;
  MenuWindows& operator=(const MenuWindows&) = delete;

  // Start-up: `TPopupMenu1`, `TPopupMenu5` and `TPopupMenu6`, in this order (they come after
  // `TfrmBrightness` and before `TfrmKeyboard`). The others are made by their openers.
  void CreateAtStartUp();

  // What a click on entry `entry` (numbered from 1) of a menu does, now and in every window of
  // that menu made later. An empty action does nothing.
  void SetAction(MenuId menu, int entry, std::function<void()> action);

  // The windows, or null while they do not exist.
  PopupMenuForm* Find(MenuId menu) const { return forms_[Index(menu)].get(); }
  TPopupMenu1* PopupMenu1() const { return As<TPopupMenu1>(MenuId::PopupMenu1); }
  TPopupMenu2* PopupMenu2() const { return As<TPopupMenu2>(MenuId::PopupMenu2); }
  TPopupMenu21* PopupMenu21() const { return As<TPopupMenu21>(MenuId::PopupMenu21); }
  TPopupMenu3* PopupMenu3() const { return As<TPopupMenu3>(MenuId::PopupMenu3); }
  TPopupMenu31* PopupMenu31() const { return As<TPopupMenu31>(MenuId::PopupMenu31); }
  TPopupMenu4* PopupMenu4() const { return As<TPopupMenu4>(MenuId::PopupMenu4); }
  TPopupMenu41* PopupMenu41() const { return As<TPopupMenu41>(MenuId::PopupMenu41); }
  TPopupMenu5* PopupMenu5() const { return As<TPopupMenu5>(MenuId::PopupMenu5); }
  TPopupMenu6* PopupMenu6() const { return As<TPopupMenu6>(MenuId::PopupMenu6); }
  TMenuForm* MenuForm() const { return As<TMenuForm>(MenuId::MenuForm); }

  // The menu colour: the screen pixel at the main window's corner + (2, 2), read now.
  ui::Color ReadMenuColor() const;

  // --- Openers, called by the main window's mouse handlers ---
  // Right button on a tab (`TabMouseDown`), at the pointer on the screen. "Удалить" is greyed
  // when the pointed tab is the favourites tab.
  void OpenTabMenu(ui::Point cursor, bool deleteGreyed);
  // Right button on the sidebar picture outside the tabs (`imgSidebarMouseDown`), at the click
  // relative to that picture.
  void OpenSidebarMenu(ui::Point clickInSidebar);
  // Right button on the background (`imgBackgroundMouseDown`), at the click relative to it.
  // "Добавить подраздел..." is greyed when the current tab is the favourites tab.
  void OpenBackgroundMenu(ui::Point clickInBackground, bool addSubsectionGreyed);
  // Right button on the top panel without Alt (`PanelTopMouseDown`), at the click relative to it.
  void OpenPanelMenu(ui::Point clickInPanel);
  // Right button on an item's picture or caption (`IconMouseDown`), at the pointer on the
  // screen, for the item named `itemName`. The favourites entry is greyed when the current tab
  // is the favourites tab.
  void OpenItemMenu(ui::Point cursor, const std::string& itemName, bool addToFavoritesGreyed);
  // Right button on a sub-section's frame (`IconViewMouseDown`), at the pointer on the screen.
  // "Удалить" is greyed when the pointed tab is the favourites tab; the two moves when the
  // sub-section's node lies at the top level of the tree.
  void OpenGroupMenu(ui::Point cursor, bool deleteGreyed, bool moveGreyed);
  // Any button on the system button (`imgSystemMouseDown`): opens the main menu under the top
  // panel (`panelTopHeight` high), or closes it when it is open.
  void imgSystemMouseDown(int panelTopHeight);

  // --- Closing ---
  // Closes the main menu when it is open and hides every other menu that exists, in the order
  // 1, 2, 21, 3, 31, 4, 41, 5, 6.
  void HideForms();
  void HideItemMenu();
  // Closes (and frees) the main menu when it is open.
  void CloseMainMenu();
  // True from the making of the main menu until it closes.
  bool MenuFormOpen() const { return menuFormOpen_; }
  // The flag alone. The system button looks at the window itself, so a cleared flag never
  // lets a second main menu open over the first.
  void ClearMenuFormOpen() { menuFormOpen_ = false; }

 private:
  static constexpr std::size_t kMenuCount = 10;
  static std::size_t Index(MenuId menu) { return static_cast<std::size_t>(menu); }
  template <class T>
  T* As(MenuId menu) const {
    return static_cast<T*>(forms_[Index(menu)].get());
  }

  PopupMenuForm& Ensure(MenuId menu);
  std::unique_ptr<PopupMenuForm> Make(MenuId menu);
  // Gives a new window its owner, its actions, its submenu and its closing.
  void Adopt(PopupMenuForm& form, MenuId menu);
  void FormClose(MenuId menu, ui::CloseAction& action);
  // Colour, place and show: the last steps of every opening (the greyed looks come between).
  void Colour(PopupMenuForm& menu);
  void ShowAt(PopupMenuForm& menu, ui::Point at);
  // The entry `number` of `parent` was pointed at: its submenu opens beside it, or hides.
  void ParentHover(MenuId parent, int number);
  void ShowSubmenu(MenuId submenu, MenuId parent, int viewEntry);
  void Hide(MenuId menu);
  void WhiteSender(ui::Label& sender);

  ui::Form& main_;
  std::array<std::unique_ptr<PopupMenuForm>, kMenuCount> forms_;
  std::map<std::pair<MenuId, int>, std::function<void()>> actions_;
  // Which parent each submenu was last opened beside.
  std::map<MenuId, MenuId> submenuParent_;
  bool menuFormOpen_ = false;
};

}  // namespace dialogs
