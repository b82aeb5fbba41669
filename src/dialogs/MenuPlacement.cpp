/*
 * Computes each menu's top-left so the menu, and for parents its submenu, stays inside the main
 * window where it can. Each rule keeps the plain spot beside the pointer or click unless the far
 * edge would be reached, then pulls the menu back by a fixed margin.
 */
#include "dialogs/MenuPlacement.h"

namespace dialogs {

namespace {

int TabMenuTop(int cursorY, ui::Size menu, const ui::Rect& main) {
  // Example: pointer at y 700, menu 219 high, window bottom 800: 919 reaches 800, so the top is
  // 581.
  return cursorY + menu.height >= main.bottom ? main.bottom - menu.height : cursorY;
}

int ItemMenuLeft(int cursorX, ui::Size menu, const ui::Rect& main) {
  // Example: x 900, width 244, right edge 1024: 1194 passes 1024, so the left is 725; otherwise 10
  // right of the pointer.
  return cursorX + menu.width + 50 >= main.right ? main.right - menu.width - 55 : cursorX + 10;
}

int BackgroundMenuLeft(int clickX, ui::Size menu, ui::Size submenu, const ui::Rect& main) {
  // Room is checked for menu and submenu side by side, since PlaceSubmenu opens the submenu at the
  // parent's right.
  return clickX + main.left + menu.width + submenu.width >= main.right ? main.right - menu.width - submenu.width - 5
                                                                       : main.left + clickX + 10;
}

}  // namespace

ui::Point PlaceTabMenu(ui::Point cursor, ui::Size menu, const ui::Rect& main) {
  // Across, the tab menu is never pulled back.
  return {cursor.x + 10, TabMenuTop(cursor.y, menu, main)};
}

ui::Point PlaceItemMenu(ui::Point cursor, ui::Size menu, const ui::Rect& main) {
  return {ItemMenuLeft(cursor.x, menu, main), TabMenuTop(cursor.y, menu, main)};
}

ui::Point PlaceGroupMenu(ui::Point cursor, ui::Size menu, const ui::Rect& main) {
  const int top = cursor.y + menu.height >= main.bottom ? main.bottom - menu.height - 10 : cursor.y;
  return {ItemMenuLeft(cursor.x, menu, main), top};
}

ui::Point PlaceSidebarMenu(ui::Point click, ui::Size menu, ui::Size submenu, const ui::Rect& main) {
  const int left = click.x + main.left + menu.width + 50 >= main.right ? main.right - menu.width - 55
                                                                       : main.left + click.x + 10;
  // Down, only the submenu's height is weighed, with a 50-pixel test and a 45-pixel margin.
  const int top = click.y + main.top + submenu.height + 50 >= main.bottom ? main.bottom - submenu.height - 45
                                                                          : main.top + click.y;
  return {left, top};
}

ui::Point PlaceBackgroundMenu(ui::Point click, ui::Size menu, ui::Size submenu, const ui::Rect& main) {
  const int top = click.y + main.top + menu.height + submenu.height >= main.bottom
                      ? main.bottom - menu.height - submenu.height - 5
                      : main.top + click.y;
  return {BackgroundMenuLeft(click.x, menu, submenu, main), top};
}

ui::Point PlacePanelMenu(ui::Point click, ui::Size menu, ui::Size submenu, const ui::Rect& main) {
  // The top is never pulled back.
  return {BackgroundMenuLeft(click.x, menu, submenu, main), main.top + click.y};
}

ui::Point PlaceMainMenu(const ui::Rect& main, int panelHeight) { return {main.left, main.top + panelHeight - 1}; }

ui::Point PlaceSubmenu(const ui::Rect& parent, int viewBarTop) {
  return {parent.right - 5, parent.top + viewBarTop - 5};
}

}  // namespace dialogs
