#pragma once
// Where each menu window opens: its left and top on the screen. `main` is the main window's
// rectangle on the screen. The tab, item and group menus open at the pointer (`cursor`, on the
// screen); the sidebar, background and top-panel menus at the click relative to the control
// that was clicked (`click`), added to the main window's corner as it is.
#include "ui/Geometry.h"

namespace dialogs {

// `TPopupMenu1`: right of the pointer; flush with the main window's bottom when it would reach it.
ui::Point PlaceTabMenu(ui::Point cursor, ui::Size menu, const ui::Rect& main);
// `TPopupMenu5`: as the tab menu, and 55 pixels inside the right edge when it would come
// within 50 pixels of it.
ui::Point PlaceItemMenu(ui::Point cursor, ui::Size menu, const ui::Rect& main);
// `TPopupMenu6`: as the item menu across; 10 pixels above the bottom when it would reach it.
ui::Point PlaceGroupMenu(ui::Point cursor, ui::Size menu, const ui::Rect& main);
// `TPopupMenu3`, which leaves room below for its submenu `TPopupMenu31`.
ui::Point PlaceSidebarMenu(ui::Point click, ui::Size menu, ui::Size submenu, const ui::Rect& main);
// `TPopupMenu4`, which leaves room right and below for its submenu `TPopupMenu41`.
ui::Point PlaceBackgroundMenu(ui::Point click, ui::Size menu, ui::Size submenu, const ui::Rect& main);
// `TPopupMenu2`: across as the background menu (with `TPopupMenu21`); down at the click.
ui::Point PlacePanelMenu(ui::Point click, ui::Size menu, ui::Size submenu, const ui::Rect& main);
// `TMenuForm`: under the top panel at the main window's left edge, over the panel's last row.
ui::Point PlaceMainMenu(const ui::Rect& main, int panelHeight);
// A submenu beside its parent, 5 pixels over it, level with the parent's "Вид" bar less 5.
ui::Point PlaceSubmenu(const ui::Rect& parent, int viewBarTop);

}  // namespace dialogs
