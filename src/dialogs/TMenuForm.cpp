/*
 * Describes the main menu as a layout table and builds it through PopupMenuForm. Each entry can
 * carry an icon picture numbered after MenuForm_Image, and everything lies on a 209 by 309 panel.
 */
#include "dialogs/TMenuForm.h"

namespace dialogs {

namespace {

using T = app::TranslationTexts;

// The icon sits at the left end of the bar; the text follows at 35.
EntryLayout Entry(int barTop, std::string caption, TextKey key, BarReaction bar, int icon, bool iconClicks = true) {
  EntryLayout entry;
  entry.barTop = barTop;
  entry.caption = std::move(caption);
  entry.key = key;
  entry.bar = bar;
  // An icon number of 0 gives the entry no picture. Otherwise the icon sits at (6, barTop + 4), so
  // a bar at 40 puts it at (6, 44).
  if (icon) {
    entry.picture = EntryPicture::Icon;
    entry.pictureAt = {6, barTop + 4};
    entry.pictureName = "MenuForm_Image" + std::to_string(icon);
    entry.pictureControl = "Image" + std::to_string(icon);
    entry.pictureClicks = iconClicks;
  }
  return entry;
}

MenuLayout MainMenu() {
  constexpr BarReaction kBoth = BarReaction::HoverAndClick, kHover = BarReaction::Hover, kNone = BarReaction::None;
  // In order: the name, the 208 by 306 client area, bar left 4, bar width 201 and text left 35.
  return {"TMenuForm", {208, 306}, 4, 201, 35,
          {Entry(4, "Настройка...", &T::Settings, kBoth, 1), Entry(40, "Выполнить...", &T::RunProgram, kBoth, 2),
           Entry(83, "О программе...", &T::About, kBoth, 0), Entry(127, "Перезагрузка", &T::Reboot, kHover, 4),
           Entry(163, "Спящий режим", &T::Hibernate, kNone, 5),
           Entry(199, "Завершить сессию", &T::Logoff, kNone, 6, false),
           Entry(235, "Блокировать", &T::Lock, kNone, 7, false), Entry(271, "Выход", &T::Close, kNone, 8)},
          {{"Image3", 74}, {"Image_divider", 114}},
          ui::Size{209, 309}};
}

}  // namespace

// The base constructor has already built the panel, so pnlMenu is never null here.
TMenuForm::TMenuForm() : PopupMenuForm(MainMenu()) { pnlMenu = MenuPanel(); }

}  // namespace dialogs
