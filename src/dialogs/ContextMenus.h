#pragma once
// The context menus of the launcher screen and the top panel: the tab menu `TPopupMenu1`, the
// top-panel menu `TPopupMenu2` with its submenu `TPopupMenu21`, the sidebar menu `TPopupMenu3`,
// the background menu `TPopupMenu4`, the item menu `TPopupMenu5` and the sub-section menu
// `TPopupMenu6`. Each is its layout table and, where it has them, the steps of its own showing.
#include "dialogs/PopupMenuForm.h"

namespace dialogs {

// Tab menu: properties, delete, move up and down, new tab, and "Вид" (submenu TPopupMenu31).
class TPopupMenu1 final : public PopupMenuForm {
 public:
  static constexpr int kView = 6;
  TPopupMenu1();
};

// Top-panel menu: task manager, and "Вид" (submenu TPopupMenu21).
class TPopupMenu2 final : public PopupMenuForm {
 public:
  static constexpr int kView = 2;
  TPopupMenu2();
};

// Top-panel look: colour (entries 1–3), size (4, 5) and window-button captions (6, 7), each
// group with one radio mark set.
class TPopupMenu21 final : public PopupMenuForm {
 public:
  TPopupMenu21();

 protected:
  void FormShow() override;
};

// Sidebar menu: new tab, and "Вид" (submenu TPopupMenu31).
class TPopupMenu3 final : public PopupMenuForm {
 public:
  static constexpr int kView = 2;
  TPopupMenu3();
};

// Background menu: new sub-section, and "Вид" (submenu TPopupMenu41).
class TPopupMenu4 final : public PopupMenuForm {
 public:
  static constexpr int kView = 2;
  TPopupMenu4();
};

// Item menu: properties, add to favourites, delete, move up and down. `lblSender` (never
// shown) carries the name of the item it was opened on.
class TPopupMenu5 final : public PopupMenuForm {
 public:
  TPopupMenu5();
  ui::Label* lblSender = nullptr;

 protected:
  // Entry 2 reads `AddTo`, a blank and the favourites tab's name in double quotes.
  void FormShow() override;
};

// Sub-section menu: properties, delete, new link, move up and down; `lblSender` as above.
class TPopupMenu6 final : public PopupMenuForm {
 public:
  TPopupMenu6();
  ui::Label* lblSender = nullptr;
};

// The text of the item menu's second entry.
std::string AddToFavoritesText(const app::TranslationTexts& texts);

}  // namespace dialogs
